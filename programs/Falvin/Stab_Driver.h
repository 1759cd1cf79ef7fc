#pragma once
// The slope-stability program's driver. Started by its launcher it runs the program (Initialize,
// Run, Finish). Created by another program it runs the main window as a modal dialog in the
// caller's process, in one of two ways:
// - by stream: ExecuteDialog reads the slope-stability document from the caller's stream, shows
//   it, and on OK writes the edited document back into the same stream from position 0;
// - by files: SetString names the data file (kind 0), the output file (kind 1) and the caption
//   (kind 2), LoadFromStream may hand a ground profile over, and ExecuteDialog without a stream
//   shows the file's document (or a new one); on OK the data file is saved and the report written
//   into the output file. GetFlag answers whether the profile was taken over completely (kind 0)
//   and whether the data file was opened (kind 1).
// A failure to read the stream, to save the data file or to write the output file is shown and
// answered with changed 0 and S_FALSE.
//
// A caller may also hand the window a document by itself (LoadDocument) and show the window
// modally without taking anything back (ShowDialog).
//
// One driver serves one run on the main thread; it owns the profile handed over until it is
// released.

#include "KVDriver.h"

#include <cstdint>
#include <memory>
#include <string>

class TQLProfilConnect;

namespace velt::stab {

class TForm_Main;

class TVeltStab4 final : public TAppDlgDriver {
 public:
  TVeltStab4();

  // Shows the window modally as it stands; its modal result is not used. A failure is shown and
  // answered with S_OK.
  HRESULT ShowDialog() override;
  // The window shows the slope-stability document read from Stream, in the interface mode. A
  // stream without one answers E_UNEXPECTED and leaves the window's document as it was.
  HRESULT LoadDocument(com::IStream* Stream) override;
  HRESULT ExecuteDialog(com::IStream* Document, std::int16_t* Changed) override;
  HRESULT LoadFromStream(com::IStream* Stream) override;
  HRESULT SetString(std::int32_t Kind, const std::string& Text) override;
  HRESULT GetFlag(std::int32_t Kind, std::int16_t* Flag) override;

  // Writes the document's report into FileName: the report document's class id, then its data.
  // A file that cannot be written raises "Chyba při zápisu do souboru <FileName>!" and is not
  // left behind.
  void WriteOutputFile(const std::string& FileName);

 protected:
  ~TVeltStab4() override;
  void CreateMainForm() override;
  void DestroyMainForm() override;

 private:
  enum class TOutcome { Confirmed, Cancelled, Failed };

  TForm_Main* Form() const;
  // Reads the slope-stability document from Stream into the window, in the interface mode.
  void ShowDocumentOf(com::IStream* Stream);
  TOutcome ExecuteWithStream(com::IStream* Stream);
  TOutcome ExecuteWithFiles();
  int RunModal();

  std::string FOutputFileName;
  std::string FDataFileName;
  std::string FCaptionText;
  std::unique_ptr<TQLProfilConnect> FTransfer;
  bool FTransferFlag = false;
  bool FDataFileFlag = false;
};

}  // namespace velt::stab
