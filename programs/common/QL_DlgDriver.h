#pragma once
// The driver family of the cross-section programs that another program runs as a dialog on a
// stream or on files, generic over the program's main window (Form) and document (Document).
// Started by its launcher it runs the program (Initialize, Run, Finish). Created by another
// program it runs the main window as a modal dialog in the caller's process, in one of two ways:
// - by stream: ExecuteDialog reads the program's document from the caller's stream, shows it, and
//   on OK writes the edited document back into the same stream from position 0 (Storno leaves the
//   stream as it was);
// - by files: SetString names the data file (kind 0, opened at once when it exists), the output
//   file (kind 1) and the caption (kind 2); LoadFromStream may hand a ground profile over; and
//   ExecuteDialog without a stream shows the file's document (or a new one, which takes the whole
//   profile). A document that is there already takes the parts of the profile the user picks in
//   "Předání dat", the assignment only together with the interfaces and the soils. On OK the first
//   stage becomes the active one, the data file is saved and the report written into the output
//   file. GetFlag answers whether the profile was prepared in full (kind 0) and whether the data
//   file was opened (kind 1); another kind leaves the caller's value.
// A failure to read the stream, to save the data file or to write the output file is shown and
// answered with confirmed 0 and S_FALSE.
//
// Form provides LoadFromFile, SaveToFile, GetDocument, SetDocument(std::unique_ptr<Document>),
// ModeClick and the dialog buttons BB_OK and BB_Storno; Document the cross-section document's
// ApplyProfilConnect, SetWorldRange and report tree. One driver serves one run on the main thread;
// it owns the profile handed over for its lifetime.

#include "ComStreams.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "KVDriver.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "QLZ_Dlg_Clipboard.h"
#include "QL_Base.h"
#include "QL_Driver.h"
#include "QL_ProfilConnect.h"
#include "RtlStreams.h"

#include <QLayout>
#include <QPushButton>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

namespace velt {

// Writes Document's report (its tree from Root) into FileName: the report document's class id,
// then its data. The document prepares its output first and finishes it last, also after a
// failure. A file that cannot be written raises "Chyba při zápisu do souboru <FileName>!" and is
// not left behind.
void WriteDocumentReport(TQLBase& Document, com::IUnknown* Root, const std::string& FileName);

template <class Form, class Document>
class TQLProfileDriver : public TAppDlgDriver {
 public:
  // Shows the window modally as it stands; its modal result is not used. A failure is shown and
  // answered with S_OK.
  HRESULT ShowDialog() override {
    if (!GetForm()) return com::S_OK;
    try {
      RunModal();
    } catch (const std::exception& e) {
      ShowError(e.what());
    }
    return com::S_OK;
  }
  // The window shows the document read from Stream, in the dialog's mode. A stream without one
  // answers E_UNEXPECTED and leaves the window's document as it was.
  HRESULT LoadDocument(com::IStream* Stream) override {
    if (!Stream) return com::E_POINTER;
    if (!GetForm()) return com::E_UNEXPECTED;
    return com::Guarded([&] { ShowDocumentOf(Stream); });
  }
  HRESULT ExecuteDialog(com::IStream* Stream, std::int16_t* Confirmed) override {
    if (!Confirmed) return com::E_POINTER;
    *Confirmed = 0;
    if (!GetForm()) return com::S_OK;
    try {
      switch (Stream ? ExecuteWithStream(Stream) : ExecuteWithFiles()) {
        case TOutcome::Confirmed:
          *Confirmed = -1;
          return com::S_OK;
        case TOutcome::Cancelled:
          return com::S_OK;
        case TOutcome::Failed:
          break;
      }
      return com::S_FALSE;
    } catch (const std::exception& e) {
      ShowError(e.what());
      return com::S_FALSE;
    }
  }
  HRESULT LoadFromStream(com::IStream* Stream) override {
    try {
      if (!Stream) throw com::ComError(com::E_POINTER);
      TIStreamReader reader(Stream);
      std::unique_ptr<TQLProfilConnect> transfer = ReadObjectAs<TQLProfilConnect>(reader, 0);
      if (!transfer) throw EReadError("Chyba čtení: nebyl předán žádný geologický profil");
      FTransfer = std::move(transfer);
    } catch (const std::exception& e) {
      FTransfer.reset();
      ShowError(e.what());
    }
    return com::S_OK;
  }
  HRESULT SetString(std::int32_t Kind, const std::string& Text) override {
    return com::Guarded([&] {
      switch (Kind) {
        case 0: {
          FDataFileFlag = false;
          std::error_code ec;
          if (GetForm() && !Text.empty() && std::filesystem::is_regular_file(Text, ec))
            FDataFileFlag = GetForm()->LoadFromFile(Text);
          FDataFileName = Text;
          break;
        }
        case 1:
          FOutputFileName = Text;
          break;
        case 2:
          if (QWidget* window = MainWindow())
            window->setWindowTitle(
                QString::fromStdString(GetAppTitle() + " - " + GetProductTitleText() + " [" + Text + "]"));
          FCaptionText = Text;
          break;
        default:
          RaiseInternalError(FUnit, 1);
      }
    });
  }
  HRESULT GetFlag(std::int32_t Kind, std::int16_t* Flag) override {
    if (!Flag) return com::E_POINTER;
    if (Kind == 0)
      *Flag = FTransferFlag ? -1 : 0;
    else if (Kind == 1)
      *Flag = FDataFileFlag ? -1 : 0;
    return com::S_OK;
  }

  // The document's report into FileName (see WriteDocumentReport).
  void WriteOutputFile(const std::string& FileName) {
    Document* document = GetForm() ? GetForm()->GetDocument() : nullptr;
    if (!document) throw Exception(WriteErrorText(FileName));
    WriteDocumentReport(*document, static_cast<report::IReportItem*>(document), FileName);
  }

  const TQLProfilConnect* GetTransfer() const { return FTransfer.get(); }

 protected:
  // Unit: the source of the internal errors; DialogMode: the mode the dialog opens in.
  TQLProfileDriver(const char* Unit, std::int32_t DialogMode) : FUnit(Unit), FDialogMode(DialogMode) {}
  ~TQLProfileDriver() override = default;

  Form* GetForm() const { return static_cast<Form*>(MainWindow()); }
  void CreateMainForm() override { SetMainWindow(new Form); }
  void DestroyMainForm() override {
    QWidget* window = MainWindow();
    SetMainWindow(nullptr);
    delete window;
  }

 private:
  enum class TOutcome { Confirmed, Cancelled, Failed };

  static void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

  int RunModal() {
    // The dialog buttons stand in the right-hand panel's layout, at its bottom.
    if (QLayout* layout = GetForm()->layout()) layout->activate();
    GetForm()->BB_OK->show();
    GetForm()->BB_Storno->show();
    return ShowModal(GetForm());
  }

  void ShowDocumentOf(com::IStream* Stream) {
    std::unique_ptr<Document> document;
    {
      TIStreamReader reader(Stream);
      document = ReadObjectAs<Document>(reader, 0);
    }
    if (!document) throw EReadError("Chyba čtení: nebyl předán žádný dokument programu");
    document->Loaded();
    GetForm()->SetDocument(std::move(document));
    GetForm()->ModeClick(FDialogMode);
  }

  TOutcome ExecuteWithStream(com::IStream* Stream) {
    ShowDocumentOf(Stream);
    if (RunModal() != kModalResultOK) return TOutcome::Cancelled;
    TMemoryStream written;
    WriteObject(written, GetForm()->GetDocument(), 0);
    ReplaceIStreamContent(Stream, written);
    return TOutcome::Confirmed;
  }

  TOutcome ExecuteWithFiles() {
    FTransferFlag = false;
    GetForm()->ModeClick(-1);
    if (!GetForm()->GetDocument()) {
      // A new document spans the world the window gives its own new documents, unless the
      // transferred profile brings its own.
      auto document = std::make_unique<Document>();
      document->SetWorldRange(-15, 15);
      if (FTransfer) document->ApplyProfilConnect(*FTransfer, true, true, true);
      document->SetModified(false);
      GetForm()->SetDocument(std::move(document));
      FTransferFlag = true;
    } else if (FTransfer) {
      TQLClipboardOptions options;
      options.ZeminyChecked = options.ZeminyEnabled = true;
      options.RozhraniChecked = options.RozhraniEnabled = true;
      options.PrirazeniChecked = options.PrirazeniEnabled = true;
      if (ExecuteDlgClipboard(options)) {
        const bool assignment = options.PrirazeniChecked && options.RozhraniChecked && options.ZeminyChecked;
        GetForm()->GetDocument()->ApplyProfilConnect(*FTransfer, options.RozhraniChecked, assignment,
                                                     options.ZeminyChecked);
        FTransferFlag = options.RozhraniChecked && options.ZeminyChecked && assignment;
      }
    } else {
      FTransferFlag = true;
    }
    Document* document = GetForm()->GetDocument();
    document->JobName = FCaptionText;
    GetForm()->ModeClick(FDialogMode);
    if (RunModal() != kModalResultOK) return TOutcome::Cancelled;
    document = GetForm()->GetDocument();
    document->AktFaze = document->GetFazeList().GetFaze(document->GetFazeList().GetBaseIndex());
    // The caller takes the files back only when both were written; the window has shown the
    // saving error itself.
    if (!GetForm()->SaveToFile(FDataFileName)) return TOutcome::Failed;
    WriteOutputFile(FOutputFileName);
    return TOutcome::Confirmed;
  }

  const char* FUnit;
  std::int32_t FDialogMode;
  std::string FOutputFileName;
  std::string FDataFileName;
  std::string FCaptionText;
  std::unique_ptr<TQLProfilConnect> FTransfer;
  bool FTransferFlag = false;
  bool FDataFileFlag = false;
};

}  // namespace velt
