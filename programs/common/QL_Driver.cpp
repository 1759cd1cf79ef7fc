#include "QL_Driver.h"

#include "ComStreams.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "MemVystup.h"
#include "QLZ_Dlg_Clipboard.h"
#include "QL_Base.h"
#include "StreamAdapter.h"

#include <QVariant>
#include <QWidget>

#include <cstdio>
#include <exception>
#include <filesystem>

namespace velt {

namespace {

using com::E_UNEXPECTED;
using com::S_FALSE;
using com::S_OK;

void WriteNode(com::IUnknown* Object, report::IVeltVystup* Output, int Depth) {
  if (!Object) return;
  if (Depth > 64) throw Exception("Strom výstupu je vnořen příliš hluboko.");
  com::ComPtr<report::IReportProvider> provider;
  if (com::FAILED(Object->QueryInterface(report::IReportProvider::iid(), provider.PutVoid())) ||
      !provider)
    return;
  std::int16_t has_output = 0;
  com::OleCheck(provider->GetPrinted(&has_output));
  if (!has_output) return;
  com::ComPtr<report::IProvideVypis> writer;
  if (com::SUCCEEDED(Object->QueryInterface(report::IProvideVypis::iid(), writer.PutVoid())) &&
      writer)
    com::OleCheck(writer->WriteVypis(Output, 0));
  com::ComPtr<report::IReportChildren> children;
  if (com::SUCCEEDED(Object->QueryInterface(report::IReportChildren::iid(), children.PutVoid())) &&
      children) {
    std::int32_t count = 0;
    com::OleCheck(children->GetCount(&count));
    for (std::int32_t i = 0; i < count; ++i) {
      com::ComPtr<com::IUnknown> child;
      com::OleCheck(children->GetItem(i, child.Put()));
      WriteNode(child.Get(), Output, Depth + 1);
    }
  }
}

}  // namespace

TIStreamReader::TIStreamReader(com::IStream* Stream) : stream_(Stream) {}

std::int64_t TIStreamReader::Read(void* Buffer, std::int64_t Count) {
  if (Count <= 0) return 0;
  com::ULONG read = 0;
  if (com::FAILED(stream_->Read(Buffer, static_cast<com::ULONG>(Count), &read))) return 0;
  return read;
}

std::int64_t TIStreamReader::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  const com::SeekOrigin origin = Origin == soBeginning ? com::SeekOrigin::Set
                                 : Origin == soCurrent ? com::SeekOrigin::Current
                                                       : com::SeekOrigin::End;
  std::uint64_t position = 0;
  com::OleCheck(stream_->Seek(Offset, origin, &position));
  return static_cast<std::int64_t>(position);
}

void TIStreamReader::SetSize(std::int64_t) { throw EStreamError("Velikost proudu úlohy nelze změnit."); }

void ReplaceIStreamContent(com::IStream* Stream, TMemoryStream& Content) {
  com::OleCheck(Stream->Seek(0, com::SeekOrigin::Set, nullptr));
  const std::int64_t size = Content.GetSize();
  com::ULONG written = 0;
  if (size > 0) {
    com::OleCheck(Stream->Write(Content.Memory(), static_cast<com::ULONG>(size), &written));
    if (written != static_cast<com::ULONG>(size)) throw EStreamError("Chyba zápisu dat");
  }
  com::OleCheck(Stream->SetSize(static_cast<std::uint64_t>(size)));
  com::OleCheck(Stream->Seek(0, com::SeekOrigin::Set, nullptr));
}

void PlaceDialogButtons(QWidget* TD_Right, QWidget* SB_Main, QWidget* BB_OK, QWidget* BB_Storno) {
  const int status = SB_Main ? SB_Main->height() : 0;
  const int panel = TD_Right->height();
  BB_OK->move(BB_OK->x(), panel - status - 2 * BB_OK->height() - 16);
  BB_Storno->move(BB_Storno->x(), panel - status - BB_OK->height() - 8);
  BB_OK->show();
  BB_Storno->show();
}

void WriteReportTreeOf(com::IUnknown* Root, report::IVeltVystup* Output) {
  WriteNode(Root, Output, 0);
}

}  // namespace velt

// ---- TQLDriver
// -----------------------------------------------------------------------------------

using velt::HRESULT;
using velt::com::E_UNEXPECTED;
using velt::com::S_FALSE;
using velt::com::S_OK;

TQLDriver::TQLDriver() = default;
TQLDriver::~TQLDriver() = default;

HRESULT TQLDriver::Run() {
  if (!FOlderBuild) return TAppDlgDriver::Run();
  if (!Initialised()) return S_OK;
  try {
    QWidget* window = MainWindow();
    if (!window) return S_OK;
    if (!window->isVisible()) window->show();
    velt::WaitWhileShown(window);
    return S_OK;
  } catch (const std::exception&) {
    return E_UNEXPECTED;
  }
}

void TQLDriver::ReadTask(velt::com::IStream* Stream) {
  if (!Stream) throw velt::com::ComError(velt::com::E_POINTER);
  velt::com::ComPtr<velt::com::IStream> stream;
  velt::com::OleCheck(Stream->QueryInterface(velt::com::IStream::iid(), stream.PutVoid()));
  velt::TIStreamReader reader(stream.Get());
  // What another program hands over is a document of the model (its profile is taken over).
  FTask = velt::ReadObjectAs<TQLBase>(reader, 0);
}

HRESULT TQLDriver::LoadFromStream(velt::com::IStream* Stream) {
  if (FOlderBuild) return velt::com::Guarded([&] { ReadTask(Stream); });
  try {
    ReadTask(Stream);
  } catch (const std::exception& e) {
    FTask.reset();
    velt::AppMessageDlg(e.what(), velt::mkError, velt::mbOK, 0, -1);
  }
  return S_OK;
}

HRESULT TQLDriver::SetString(std::int32_t Kind, const std::string& Text) {
  return velt::com::Guarded([&] {
    switch (Kind) {
      case 0: {
        FDataFileOpened = false;
        std::error_code ec;
        if (!Text.empty() && std::filesystem::is_regular_file(Text, ec))
          FDataFileOpened = OpenDataFile(Text);
        FDataFileName = Text;
        break;
      }
      case 1:
        FOutputFileName = Text;
        break;
      case 2: {
        const std::string caption =
            velt::GetAppTitle() + " - " + velt::GetProductTitleText() + " [" + Text + "]";
        if (QWidget* window = MainWindow()) window->setWindowTitle(QString::fromStdString(caption));
        FTitleText = Text;
        break;
      }
      default:
        RaiseInternalError("QL_Driver", 1);
    }
  });
}

HRESULT TQLDriver::GetFlag(std::int32_t Kind, std::int16_t* Flag) {
  if (!Flag) return velt::com::E_POINTER;
  return velt::com::Guarded([&] {
    if (Kind == 0)
      *Flag = FConfirmed ? -1 : 0;
    else if (Kind == 1)
      *Flag = FDataFileOpened ? -1 : 0;
  });
}

int TQLDriver::ShowMainFormModal() { return velt::ShowModal(MainWindow()); }

bool TQLDriver::Execute() {
  FConfirmed = false;
  // Without a main window (the display check refused it) there is nothing to run.
  if (!MainWindow()) return false;
  TQLBase* task = dynamic_cast<TQLBase*>(FTask.get());  // a task of another kind carries no profile
  TQLBase* document = GetDocument();
  if (!document) {
    std::unique_ptr<TQLBase> made = NewDocument();
    if (task) made->TakeOverProfile(*task, true, true, true);
    SetDocument(std::move(made));
    SetFileName("");
    FConfirmed = true;
  } else if (task) {
    TQLClipboardOptions options;
    options.ZeminyChecked = options.ZeminyEnabled = true;
    options.RozhraniChecked = options.RozhraniEnabled = true;
    options.PrirazeniChecked = options.PrirazeniEnabled = true;
    if (ExecuteDlgClipboard(options)) {
      const bool assignment =
          options.PrirazeniChecked && options.ZeminyChecked && options.RozhraniChecked;
      document->TakeOverProfile(*task, options.RozhraniChecked, assignment, options.ZeminyChecked);
      FConfirmed = options.ZeminyChecked && options.RozhraniChecked && assignment;
    }
  } else {
    FConfirmed = true;
  }
  document = GetDocument();
  if (document) document->JobName = FTitleText;
  PrepareDialogMode();
  if (ShowMainFormModal() != velt::kModalResultOK) return false;
  // The caller takes the files back only when both were written: a failure here is shown and
  // answered as not confirmed.
  SaveDataFile(FDataFileName);
  WriteReportToFile(FOutputFileName);
  return true;
}

HRESULT TQLDriver::ExecuteDialog(velt::com::IStream*, std::int16_t* Confirmed) {
  if (!Confirmed) return velt::com::E_POINTER;
  *Confirmed = 0;
  try {
    if (Execute()) *Confirmed = -1;
    return S_OK;
  } catch (const std::exception& e) {
    velt::AppMessageDlg(e.what(), velt::mkError, velt::mbOK, 0, -1);
    return S_FALSE;
  }
}

void TQLDriver::WriteReportToFile(const std::string& FileName) {
  TQLBase* document = GetDocument();
  if (!document) throw Exception("Chybí dokument pro výstup.");
  document->ComputeAllStages();
  {
    velt::com::ComPtr<velt::report::IVeltMemVystup> output =
        velt::report::CoVeltMemVystup::Create();
    velt::WriteReportTreeOf(document, output.Get());
    velt::com::ComPtr<velt::com::IStream> bytes = velt::com::CreateMemoryStream();
    WritePersistIntf(bytes.Get(), output.Get());
    const std::vector<std::uint8_t> content = velt::com::MemoryStreamBytes(bytes.Get());
    velt::SaveFileSafely(FileName, [&](TStream& Stream) {
      if (!content.empty())
        Stream.WriteBuffer(content.data(), static_cast<std::int64_t>(content.size()));
    });
  }
  document->FinishOutputFazes();
}
