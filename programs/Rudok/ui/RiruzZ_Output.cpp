// The terrain window's output and exchange commands: the text report with the structures'
// results, the graphic print and the copy of the 3-D scene (of the 2-D soil assignment in its
// mode), the scene as a bitmap file and the imports of text point lists and of the engine's
// text files.

#include "GLSupport3D.h"
#include "KVMessage.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FileSide.h"
#include "RCHooks.h"
#include "RiruzZ_Dlg_ImportASCII.h"
#include "RiruzZ_Dlg_ImportATLAS.h"
#include "RiruzZ_Main.h"
#include "RiruzZ_Util.h"
#include "Riruz_Base.h"
#include "Riruz_TextVystup.h"
#include "Schema3D.h"
#include "Schema3DView.h"
#include "FileDialogs.h"

#include <QAction>
#include <QMenu>

#include <filesystem>

namespace velt::riruz {

namespace {

// The structure results of the report in their order: the point structures, then per linear
// structure its point structures on the line (a line with point structures) or its own result
// (a longitudinal one); only those with a result (state 1 or 2).
struct TKapitola {
  TTRStavbaInfo* Info;
  std::string Nazev;
};

std::vector<TKapitola> Kapitoly(const TTRData& D) {
  std::vector<TKapitola> list;
  auto add = [&](TTRStavbaInfo* Info, const std::string& Name) {
    if (Info && (Info->Stav == 1 || Info->Stav == 2)) list.push_back({Info, Name});
  };
  auto each = [](const TWRCollection* L, const std::function<void(TVeltObject*)>& F) {
    if (!L) return;
    for (std::int32_t i = L->GetBaseIndex(); i <= L->GetLastIndex(); ++i) F(L->GetItem(i));
  };
  each(D.BodoveStavby.get(), [&](TVeltObject* o) {
    if (auto* p = dynamic_cast<TTRRariruStavba*>(o)) add(p->Info.get(), p->Nazev);
  });
  each(D.LinioveStavby.get(), [&](TVeltObject* o) {
    auto* l = dynamic_cast<TTRLiniovaStavba*>(o);
    if (!l) return;
    if (l->Typ == 0)
      each(l->BodoveNaLinii.get(), [&](TVeltObject* p) {
        if (auto* s = dynamic_cast<TTRRariruStavba*>(p)) add(s->Info.get(), s->Nazev);
      });
    else
      add(l->Info.get(), l->Nazev);
  });
  return list;
}

void VyprazdniAdresar(const std::string& Folder) {
  std::error_code ec;
  if (Folder.empty()) return;
  for (const auto& e : std::filesystem::directory_iterator(Folder, ec)) std::filesystem::remove_all(e.path(), ec);
}

}  // namespace

void TForm_Main::TextovyTiskExecute() {
  if (!Data) return;
  TRiruzVystup output;
  output.AddRef();  // held here: the report component releases only what it took
  output.Tisknout = Data->VolbaTisku;
  output.Riruz = Data.get();
  output.Kubatury = KubaturyData.get();
  const std::vector<TKapitola> chapters = Kapitoly(*Data);
  std::vector<com::ComPtr<report::IVeltMemVystup>> read;
  for (const TKapitola& c : chapters) {
    com::ComPtr<report::IVeltMemVystup> chapter;
    try {
      chapter = c.Info->NactiVystup(c.Nazev);
    } catch (const std::exception& e) {
      AppMessageDlg(e.what(), mkError, mbOK, 0, -1);
    }
    // A missing report file leaves an empty entry in its place.
    output.DalsiVystupy.push_back(chapter.Get());
    read.push_back(chapter);
  }
  try {
    RunTextOutput(*Data, &output, OnShowOutput, {});
  } catch (const std::exception& e) {
    AppMessageDlg(e.what(), mkError, mbOK, 0, -1);
  }
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    if (!read[i]) continue;
    com::ComPtr<report::IReportItem> item;
    std::int16_t printed = 0;
    if (read[i]->QueryInterface(report::IReportItem::iid(), item.PutVoid()) == com::S_OK && item &&
        item->GetPrinted(&printed) == com::S_OK)
      chapters[i].Info->Tisknout = printed != 0;
  }
  Data->VolbaTisku = output.Tisknout;
}

void TForm_Main::PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) {
  BeginBusyCursor();
  try {
    if (CurrentMode() == kModePrirazeni) {
      TProgramWindow::PrintGraphic(Conversions, Margins);
    } else {
      scene3d::TVeltVglTisk_GL print;
      if (print.Setup()) {
        print.SetClient(Client3D);
        print.BeginDocument({0, 0, 0, 0}, "", false);
        const TRect area = print.GetDrawArea();
        scene3d::TWorld3DSettings view = Schema3DView->World().GetSettings();
        view.Upright = print.IsLandscape() ? 0 : 1;
        // Labels print black on the white paper.
        TNastaveniCommon* common = CommonSettings();
        const TColor labels = common ? common->BarvaPopisu : 0;
        if (common) common->BarvaPopisu = 0;
        try {
          print.PrintClient(*Schema3D, area, {5, 5, 5, 5}, view);
        } catch (...) {
          if (common) common->BarvaPopisu = labels;
          throw;
        }
        if (common) common->BarvaPopisu = labels;
        print.FinishPage();
        print.EndDocument();
      }
    }
  } catch (const std::exception& e) {
    EndBusyCursor();
    AppMessageDlg(std::string("Chyba při tisku:\n") + e.what(), mkError, mbOK, 0, -1);
    return;
  }
  EndBusyCursor();
}

void TForm_Main::CopyPicture(TColorConversions& Conversions) {
  if (CurrentMode() == kModePrirazeni) {
    TProgramWindow::CopyPicture(Conversions);
    return;
  }
  BeginBusyCursor();
  try {
    scene3d::ExportSceneBitmap(Schema3DView->World(), *Schema3D, true, "");
  } catch (const std::exception& e) {
    AppMessageDlg(e.what(), mkError, mbOK, 0, -1);
  }
  EndBusyCursor();
}

void TForm_Main::ExportBMPClick() {
  TFileDialog dialog;
  dialog.Save = true;
  dialog.Filter = "Soubory BMP (*.BMP)|*.BMP";
  dialog.DefaultExt = "bmp";
  if (!dialog.Execute(this)) return;
  BeginBusyCursor();
  try {
    scene3d::ExportSceneBitmap(Schema3DView->World(), *Schema3D, false, dialog.FileName);
  } catch (const std::exception& e) {
    AppMessageDlg(e.what(), mkError, mbOK, 0, -1);
  }
  EndBusyCursor();
}

void TForm_Main::PoImportu(bool Imported) {
  if (!Imported || !Data || Data->ModelVygenerovan) return;
  ModeClick(kModeBody);
  SynchronizujVrstvy();
  AktualizujOvladani();
  VyprazdniAdresar(TempDir());
  Schema3DView->World().ZoomAll();
}

void TForm_Main::ImportASCIIClick() {
  if (!FileSide || !FileSide->QuerySaveChanges()) return;
  PoImportu(ImportASCIIData(*this, this));
}

void TForm_Main::ImportAtlasClick() {
  if (!FileSide || !FileSide->QuerySaveChanges()) return;
  PoImportu(ImportAtlasData(*this, this));
}

}  // namespace velt::riruz
