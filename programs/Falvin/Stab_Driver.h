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

  HRESULT ExecuteDialog(com::IStream* Document, std::int16_t* Changed) override;
  HRESULT LoadFromStream(com::IStream* Stream) override;
  HRESULT SetString(std::int32_t Kind, const std::string& Text) override;
  HRESULT GetFlag(std::int32_t Kind, std::int16_t* Flag) override;

  // Writes the document's report into FileName: the report document's class id, then its data.
  void WriteOutputFile(const std::string& FileName);

 protected:
  ~TVeltStab4() override;
  void CreateMainForm() override;
  void DestroyMainForm() override;

 private:
  enum class TOutcome { Confirmed, Cancelled, Failed };

  TForm_Main* Form() const;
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
