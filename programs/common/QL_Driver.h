#pragma once
// The driver of the geotechnical programs. Besides being run by its launcher, such a program can
// be run by another program as a modal dialog on files: the caller hands it a task document in a
// stream (LoadFromStream), the data file to open and save, the output file for the report and a
// caption (SetString kinds 0, 1, 2), runs the main window modally (ExecuteDialog) and reads back
// whether the user confirmed and whether the data file could be opened (GetFlag kinds 0, 1). On
// confirmation the driver saves the data file and writes the program's report into the output
// file.
//
// Each geotechnical program derives one small class from TQLDriver that binds the abstract hooks
// to its main window and document class. A driver serves one run on the main thread; it owns the
// task for its own lifetime.

#include "FClasses.h"
#include "KVDriver.h"
#include "RtlStreams.h"
#include "VeltVystup.h"

#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class QWidget;
class TQLBase;
class TVeltObject;

namespace velt {

// Places the two dialog buttons at the bottom of the right-hand panel, above the status bar:
// OK at panel height - status-bar height - 2 x button height - 16, Storno (captioned "Storno")
// at panel height - status-bar height - button height - 8. Both are shown.
void PlaceDialogButtons(QWidget* TD_Right, QWidget* SB_Main, QWidget* BB_OK, QWidget* BB_Storno);

// A program's own stream over a caller's IStream, from its current position; it does not own the
// IStream and writes nothing (the caller's bytes are replaced with ReplaceIStreamContent).
class TIStreamReader final : public TStream {
 public:
  explicit TIStreamReader(com::IStream* Stream);
  std::int64_t Read(void* Buffer, std::int64_t Count) override;
  std::int64_t Write(const void*, std::int64_t) override { return 0; }
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
  void SetSize(std::int64_t) override;

 private:
  com::IStream* stream_;
};

// Replaces what the caller's stream holds by Content, from position 0 (the stream shrinks or
// grows to its size), and leaves the stream at position 0.
void ReplaceIStreamContent(com::IStream* Stream, TMemoryStream& Content);

}  // namespace velt

class TQLDriver : public velt::TAppDlgDriver {
 public:
  TQLDriver();

  velt::HRESULT Run() override;
  velt::HRESULT LoadFromStream(velt::com::IStream* Stream) override;
  velt::HRESULT SetString(std::int32_t Kind, const std::string& Text) override;
  velt::HRESULT GetFlag(std::int32_t Kind, std::int16_t* Flag) override;
  // The stream argument is not used: the task comes from LoadFromStream. Confirmed answers -1
  // only when the user confirmed and the data file and the report were both written; a failure
  // of either is shown and answered with Confirmed 0 and S_FALSE.
  velt::HRESULT ExecuteDialog(velt::com::IStream* Document, std::int16_t* Confirmed) override;

  const std::string& GetOutputFileName() const { return FOutputFileName; }
  const std::string& GetDataFileName() const { return FDataFileName; }
  const std::string& GetTitleText() const { return FTitleText; }
  const TVeltObject* GetTask() const { return FTask.get(); }

 protected:
  ~TQLDriver() override;

  // What each program's class supplies.
  // Opens a data file of the program in the main window; true on success.
  virtual bool OpenDataFile(const std::string& FileName) = 0;
  // Saves the current document to FileName; raises when it cannot.
  virtual void SaveDataFile(const std::string& FileName) = 0;
  virtual std::unique_ptr<TQLBase> NewDocument() = 0;
  // The main window's current document, or nullptr.
  virtual TQLBase* GetDocument() = 0;
  // The main window shows and owns Document from now on.
  virtual void SetDocument(std::unique_ptr<TQLBase> Document) = 0;
  virtual void SetFileName(const std::string& FileName) = 0;
  // Puts the main window into its dialog-mode layout (input view, dialog buttons).
  virtual void PrepareDialogMode() = 0;
  // Shows the main window modally and answers its modal result.
  virtual int ShowMainFormModal();

  // Computes the current document, writes its report into the output file (the report
  // document's class id, then its data) and lets the stages finish their output.
  void WriteReportToFile(const std::string& FileName);

  // The sheeting-check program still runs an older build of these operations: its
  // LoadFromStream answers reading errors as E_UNEXPECTED instead of showing them, and its Run
  // lets errors that leave the message loop come back as E_UNEXPECTED.
  void UseOlderBuild() { FOlderBuild = true; }

 private:
  void ReadTask(velt::com::IStream* Stream);
  // Answers whether the window was confirmed and its data written.
  bool Execute();

  std::string FOutputFileName;
  std::string FDataFileName;
  std::string FTitleText;
  std::unique_ptr<TVeltObject> FTask;
  bool FConfirmed = false;
  bool FDataFileOpened = false;
  bool FOlderBuild = false;
};

namespace velt {

// Writes the report tree below Root into Output, depth first: an object that answers the
// report-provider interface and says it has output writes itself (when it is a report writer)
// and then its children (when it has any). A tree deeper than 64 levels (one that contains
// itself) raises.
void WriteReportTreeOf(com::IUnknown* Root, report::IVeltVystup* Output);

}  // namespace velt

// The driver of a program whose main window is its own (Form, on the program-window skeleton):
// the window makes, opens and saves the program's Document, takes no other document, and in
// dialog mode opens DialogMode with the dialog buttons shown; OK and Storno end dialog mode
// through the window itself.
template <class Form, class Document>
class TQLWindowDriver : public TQLDriver {
 protected:
  explicit TQLWindowDriver(std::int32_t DialogMode) : FDialogMode(DialogMode) {}

  Form* GetForm() const { return static_cast<Form*>(MainWindow()); }

  void CreateMainForm() override { SetMainWindow(new Form); }
  void DestroyMainForm() override {
    QWidget* window = MainWindow();
    SetMainWindow(nullptr);
    delete window;
  }
  bool OpenDataFile(const std::string& FileName) override { return GetForm() && GetForm()->LoadFromFile(FileName); }
  void SaveDataFile(const std::string& FileName) override {
    std::string error = velt::WriteErrorText(FileName);
    if (!GetForm() || !GetForm()->SaveToFile(FileName, &error)) throw velt::EDataFileError(error);
  }
  std::unique_ptr<TQLBase> NewDocument() override { return std::make_unique<Document>(); }
  TQLBase* GetDocument() override { return GetForm() ? GetForm()->GetDocument() : nullptr; }
  void SetDocument(std::unique_ptr<TQLBase> Given) override {
    auto* own = dynamic_cast<Document*>(Given.get());
    if (!own) throw Exception("Okno programu přijímá jen vlastní dokument.");
    Given.release();
    GetForm()->SetDocument(std::unique_ptr<Document>(own));
  }
  void SetFileName(const std::string& FileName) override { GetForm()->SetFileName(FileName); }
  void PrepareDialogMode() override {
    Form* form = GetForm();
    if (form->CurrentMode() != FDialogMode) form->ModeClick(FDialogMode);
    form->BB_Storno->setText(QStringLiteral("Storno"));
    form->BB_OK->show();
    form->BB_Storno->show();
  }

 private:
  std::int32_t FDialogMode;
};
