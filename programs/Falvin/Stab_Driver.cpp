/*
 * Runs the slope-stability window on behalf of a calling program and turns what happens there into
 * result codes. SetString and LoadFromStream store the file names, the caption and the ground
 * profile in the driver, so they have to be called before an ExecuteDialog without a stream, which
 * uses them. The private steps throw on failure, and the interface methods catch this, either
 * through Guarded or by showing the text themselves. The two flags answered by GetFlag are set
 * along the way and describe the last file opened and the last profile transfer.
 */
#include "Stab_Driver.h"

#include "ComStreams.h"
#include "ComUtils.h"
#include "Falvin_Main.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "MemVystup.h"
#include "QLZ_Dlg_Clipboard.h"
#include "QL_Driver.h"
#include "QL_ProfilConnect.h"
#include "RtlStreams.h"
#include "Stab_Base.h"

#include <QLayout>
#include <QPushButton>

#include <exception>
#include <filesystem>

namespace velt::stab {

namespace {

using com::S_FALSE;
using com::S_OK;

void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

}  // namespace

TVeltStab4::TVeltStab4() = default;
TVeltStab4::~TVeltStab4() = default;

// The cast holds because CreateMainForm installs a TForm_Main; before that and after
// DestroyMainForm the result is null.
TForm_Main* TVeltStab4::Form() const { return static_cast<TForm_Main*>(MainWindow()); }

void TVeltStab4::CreateMainForm() { SetMainWindow(new TForm_Main); }

void TVeltStab4::DestroyMainForm() {
  QWidget* window = MainWindow();
  // The driver forgets the window before deleting it, so code that runs during the destruction
  // finds no window through Form.
  SetMainWindow(nullptr);
  delete window;
}

int TVeltStab4::RunModal() {
  // The dialog buttons stand in the right-hand panel's layout, at its bottom.
  if (QLayout* layout = Form()->layout()) layout->activate();
  Form()->BB_OK->show();
  Form()->BB_Storno->show();
  return ShowModal(Form());
}

void TVeltStab4::ShowDocumentOf(com::IStream* Stream) {
  std::unique_ptr<TStabBase> document;
  {
    TIStreamReader reader(Stream);
    document = ReadObjectAs<TStabBase>(reader, 0);
  }
  if (!document) throw EReadError("Stream read error: no slope-stability document was handed over");
  // Loaded runs before the window receives the document, so frames and layers never see it in its
  // raw state.
  document->Loaded();
  Form()->SetDocument(std::move(document));
  Form()->SelectMode(kModeRozhrani);
}

HRESULT TVeltStab4::ShowDialog() {
  if (!Form()) return S_OK;
  try {
    RunModal();
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
  return S_OK;
}

HRESULT TVeltStab4::LoadDocument(com::IStream* Stream) {
  if (!Stream) return com::E_POINTER;
  // Without a window there is nothing to show the document in.
  if (!Form()) return com::E_UNEXPECTED;
  return com::Guarded([&] { ShowDocumentOf(Stream); });
}

TVeltStab4::TOutcome TVeltStab4::ExecuteWithStream(com::IStream* Stream) {
  ShowDocumentOf(Stream);
  // A cancelled dialog returns before anything is written, which leaves the caller's stream as it
  // was.
  if (RunModal() != kModalResultOK) return TOutcome::Cancelled;
  // The document is first written to memory, so an error while writing it out does not leave half
  // a document in the caller's stream.
  TMemoryStream written;
  WriteObject(written, Form()->GetDocument(), 0);
  ReplaceIStreamContent(Stream, written);
  return TOutcome::Confirmed;
}

TVeltStab4::TOutcome TVeltStab4::ExecuteWithFiles() {
  // The flag starts as false and becomes true only when the whole profile was applied or there was
  // none to apply. Declining the dialog below therefore leaves it false.
  FTransferFlag = false;
  // No mode is active while the document is created or changed by the profile; the interface mode
  // is selected again further down.
  Form()->SelectMode(kModeNone);
  if (!Form()->GetDocument()) {
    // A new document spans the world the window gives its own new documents, unless the
    // transferred profile brings its own.
    auto document = std::make_unique<TStabBase>();
    document->SetWorldRange(-15, 15);
    if (FTransfer) document->ApplyProfilConnect(*FTransfer, true, true, true);
    // A new document counts as unchanged, even when the profile has just been applied to it.
    document->SetModified(false);
    Form()->SetDocument(std::move(document));
    FTransferFlag = true;
  } else if (FTransfer) {
    TQLClipboardOptions options;
    options.ZeminyChecked = options.ZeminyEnabled = true;
    options.RozhraniChecked = options.RozhraniEnabled = true;
    options.PrirazeniChecked = options.PrirazeniEnabled = true;
    if (ExecuteDlgClipboard(options)) {
      // An assignment refers to both interfaces and soils, so it is taken only when all three are
      // ticked. With interfaces and soils ticked but not the assignment, those two are applied and
      // the flag stays false.
      const bool assignment = options.PrirazeniChecked && options.RozhraniChecked && options.ZeminyChecked;
      Form()->GetDocument()->ApplyProfilConnect(*FTransfer, options.RozhraniChecked, assignment,
                                                options.ZeminyChecked);
      FTransferFlag = options.RozhraniChecked && options.ZeminyChecked && assignment;
    }
  } else {
    FTransferFlag = true;
  }
  TStabBase* document = Form()->GetDocument();
  document->JobName = FCaptionText;
  Form()->SelectMode(kModeRozhrani);
  if (RunModal() != kModalResultOK) return TOutcome::Cancelled;
  // The pointer is fetched again because a document installed during the modal run would leave the
  // earlier one dangling.
  document = Form()->GetDocument();
  // The first stage is made active before saving, whichever stage the user left open.
  document->SetAktFaze(document->GetStabFaze(document->GetFazeList().GetBaseIndex()));
  // The caller takes the files back only when both were written; the window has shown the
  // saving error itself.
  if (!Form()->SaveToFile(FDataFileName)) return TOutcome::Failed;
  // The data file is already saved at this point; an error in the report is thrown to
  // ExecuteDialog, which shows it and answers S_FALSE.
  WriteOutputFile(FOutputFileName);
  return TOutcome::Confirmed;
}

HRESULT TVeltStab4::ExecuteDialog(com::IStream* Document, std::int16_t* Changed) {
  if (!Changed) return com::E_POINTER;
  *Changed = 0;
  // Changed is already 0 here, so the paths without a confirmation need not set it. Confirmation
  // is reported as -1, the 16-bit COM value for true.
  if (!Form()) return S_OK;
  try {
    switch (Document ? ExecuteWithStream(Document) : ExecuteWithFiles()) {
      case TOutcome::Confirmed:
        *Changed = -1;
        return S_OK;
      case TOutcome::Cancelled:
        return S_OK;
      case TOutcome::Failed:
        break;
    }
    return S_FALSE;
  } catch (const std::exception& e) {
    ShowError(e.what());
    return S_FALSE;
  }
}

HRESULT TVeltStab4::LoadFromStream(com::IStream* Stream) {
  try {
    if (!Stream) throw com::ComError(com::E_POINTER);
    TIStreamReader reader(Stream);
    std::unique_ptr<TQLProfilConnect> transfer = ReadObjectAs<TQLProfilConnect>(reader, 0);
    if (!transfer) throw EReadError("Stream read error: no ground profile was handed over");
    FTransfer = std::move(transfer);
  } catch (const std::exception& e) {
    // A failed reading also discards a profile handed over earlier, so that ExecuteWithFiles does
    // not apply the old one. The caller still gets S_OK, as the error is shown here.
    FTransfer.reset();
    ShowError(e.what());
  }
  return S_OK;
}

HRESULT TVeltStab4::SetString(std::int32_t Kind, const std::string& Text) {
  return com::Guarded([&] {
    switch (Kind) {
      case 0: {
        FDataFileFlag = false;
        std::error_code ec;
        // A missing file is no error: the flag stays false, the name is kept below, and on OK the
        // document is saved under it. The error code argument keeps the file test from throwing.
        if (Form() && !Text.empty() && std::filesystem::is_regular_file(Text, ec))
          FDataFileFlag = Form()->LoadFromFile(Text);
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
        // Stored even without a window, because ExecuteWithFiles writes it into the document as
        // the job name.
        FCaptionText = Text;
        break;
      default:
        RaiseInternalError("Stab_Driver", 1);
    }
  });
}

HRESULT TVeltStab4::GetFlag(std::int32_t Kind, std::int16_t* Flag) {
  if (!Flag) return com::E_POINTER;
  if (Kind == 0)
    *Flag = FTransferFlag ? -1 : 0;
  else if (Kind == 1)
    *Flag = FDataFileFlag ? -1 : 0;
  return S_OK;
}

void TVeltStab4::WriteOutputFile(const std::string& FileName) {
  TStabBase* document = Form() ? Form()->GetDocument() : nullptr;
  if (!document) throw Exception(WriteErrorText(FileName));
  // PrepareOutput is paired with FinishOutputFazes on the normal path and on the error path, so a
  // failed report does not leave the document in its output state.
  document->PrepareOutput();
  try {
    com::ComPtr<report::IVeltMemVystup> output = report::CoVeltMemVystup::Create();
    WriteReportTreeOf(static_cast<report::IReportItem*>(document), output.Get());
    com::ComPtr<com::IStream> bytes = com::CreateMemoryStream();
    WritePersistIntf(bytes.Get(), output.Get());
    // The report is complete in memory before the file is opened, so an error while building it
    // does not touch the file.
    const std::vector<std::uint8_t> content = com::MemoryStreamBytes(bytes.Get());
    try {
      SaveFileSafely(FileName, [&](TStream& Stream) {
        if (!content.empty()) Stream.WriteBuffer(content.data(), static_cast<std::int64_t>(content.size()));
      });
    } catch (const std::exception&) {
      throw Exception(WriteErrorText(FileName));
    }
  } catch (...) {
    document->FinishOutputFazes();
    throw;
  }
  document->FinishOutputFazes();
}

}  // namespace velt::stab
