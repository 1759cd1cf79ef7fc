// The terrain window's road through the engine, with the built terrain engine loaded from its
// folder: a 40-point document with two boreholes and two layers saved and generated from the
// generation frame, its surfaces and contours in the scene's pixels, its points in the printed
// text report, the volumes computed and listed, a point structure launched in a test program
// from the launching frame, and structures placed on the model, drawn and saved.

#include "../WholePathSupport.h"
#include "RudokEngineWindow.h"

#include "Atlas_Support.h"
#include "FileDialogs.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "KVSysUtils.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "Registry.h"
#include "ReportUi.h"
#include "RiruzZ_Main.h"
#include "RiruzZ_Dlg_1RariruNaLinii.h"
#include "RiruzZ_Dlg_1RariruStavba.h"
#include "RiruzZ_SubForm_BodoveStavby.h"
#include "RiruzZ_SubForm_Generace.h"
#include "RiruzZ_SubForm_GeneraceKubatur.h"
#include "RiruzZ_SubForm_Spousteni.h"
#include "RiruzZ_SubForm_Stavby.h"
#include "RiruzZ_Dlg_Stavby.h"
#include "RiruzZ_Util.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Riruz_Connect.h"
#include "Riruz_Linie.h"
#include "Riruz_Texts.h"
#include "Riruz_TextVystup.h"
#include "Riruz_Vystupy.h"
#include "Schema3D.h"
#include "Schema3DView.h"
#include "TerrainTestProgram.h"
#include "EngineFolder.h"
#include "World3D.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace velt;
using namespace velt::riruz;
using rudoktest::EngineWindow;

double Ground(double X, double Y) { return 100 + 0.3 * X + 0.1 * Y * Y; }

TEST(RiruzEngineRoad, GenerationSavesFirstAndTheSurfacesAndContoursShow) {
  EngineWindow w;
  ASSERT_EQ(w.Halts, 0) << (w.Messages.empty() ? "" : w.Messages.front());
  w.FillDocument(Ground);
  auto* frame = w.ModeFrame<TSubForm_Generace>(kModeGenerace);
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->CB_UlozitPredGeneraci->isChecked());
  const std::string file = (w.Dir.path() + "/teren.qtr").toStdString();
  SetFileDialogAnswerer([&](TFileDialog& D) {
    D.FileName = file;
    return true;
  });
  frame->BB_GenerujClick();
  EXPECT_TRUE(w.Messages.empty()) << w.Messages.front();
  EXPECT_TRUE(std::filesystem::exists(file));  // saved before the generation
  ASSERT_TRUE(w.Data().ModelVygenerovan);
  EXPECT_TRUE(w.Form->ModelGenerated());
  ASSERT_GE(w.Data().Trojuhelniky.size(), 2u);
  // 2n - h - 2: the 40 points and the two borehole tops, 22 of them on the hull.
  EXPECT_EQ(w.Data().Trojuhelniky[0].size(), 2u * 42 - 22 - 2);
  EXPECT_FALSE(w.Data().Trojuhelniky[1].empty());
  EXPECT_FALSE(w.Data().Vrstevnice.empty());
  EXPECT_FALSE(w.Form->Flags.ZadavaniTerenu);  // the generated model shown

  // The pixels: the terrain's green fill and its blue contours (shown by their toggle).
  w.Form->Config->Vrstevnice->Zobrazovat = true;
  w.Form->Schema3DView->World().ZoomAll();
  w.Form->Schema3DView->Render();
  w.Form->Schema3DView->Render();
  const QImage& canvas = w.Form->Schema3DView->Canvas();
  // For looking at it: VELT_SHOT names a PNG file for the scene, VELT_SHOT_WINDOW one for the window.
  if (const char* keep = std::getenv("VELT_SHOT")) canvas.save(QString::fromLocal8Bit(keep));
  if (const char* keep = std::getenv("VELT_SHOT_WINDOW")) w.Form->grab().save(QString::fromLocal8Bit(keep));
  int green = 0, contour = 0;
  for (int y = 0; y < canvas.height(); y += 2)
    for (int x = 0; x < canvas.width(); x += 2) {
      const QColor c = canvas.pixelColor(x, y);
      if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++green;
      if (c.blue() > 180 && c.red() < 80 && c.green() < 80) ++contour;
    }
  EXPECT_GT(green, 500);
  EXPECT_GT(contour, 20);

  // "Formát BMP": the scene as a bitmap file.
  const std::string bmp = (w.Dir.path() + "/teren.bmp").toStdString();
  SetFileDialogAnswerer([&](TFileDialog& D) {
    D.FileName = bmp;
    return true;
  });
  w.Form->ExportBMPClick();
  ASSERT_TRUE(std::filesystem::exists(bmp));
  EXPECT_EQ(test::ReadAll(bmp).substr(0, 2), "BM");
  // "Kopírovat obrázek" outside the soil assignment: the scene as a picture on the clipboard.
  QApplication::clipboard()->clear();
  w.Form->CopyImageExecute();
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());
  // The clipboard's colour belongs to the soil assignment: its item is enabled in that mode only.
  QAction* colour = w.Form->MI_Nastaveni_Schranka_Barvy;
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->text().toStdString(), "&Kopírovat přiřazení zemin barevně");
  auto* schranka = qobject_cast<QMenu*>(colour->parent());
  ASSERT_TRUE(schranka);
  emit schranka->aboutToShow();
  EXPECT_FALSE(colour->isEnabled());

  // A second generation after a settings change: the configuration holds the edits' values.
  frame->RB_StredClick();
  EXPECT_EQ(w.Form->Config->Vyhlazeni, 1);
  EXPECT_FALSE(w.Data().ModelVygenerovan);
  frame->CB_UlozitPredGeneraci->click();
  EXPECT_FALSE(w.Form->Config->UlozitPredGeneraci);
  frame->FE_KrokVrstevnic->SetValue(2);
  frame->FE_KrokVrstevnicChange();
  EXPECT_DOUBLE_EQ(w.Form->Config->Vrstevnice->Krok, 2);
  const auto saved = std::filesystem::last_write_time(file);
  frame->BB_GenerujClick();
  EXPECT_TRUE(w.Data().ModelVygenerovan);
  EXPECT_EQ(std::filesystem::last_write_time(file), saved);  // not saved this time
}

// The green pixels of the scene's canvas after two drawings, in the view the window has.
int GreenPixels(TForm_Main& Form) {
  Form.Schema3DView->Render();
  Form.Schema3DView->Render();
  const QImage& canvas = Form.Schema3DView->Canvas();
  int green = 0;
  for (int y = 0; y < canvas.height(); y += 2)
    for (int x = 0; x < canvas.width(); x += 2) {
      const QColor c = canvas.pixelColor(x, y);
      if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++green;
    }
  return green;
}

// A job generated and saved shows its surface when it is opened again, before any new generation:
// a new document first, so that neither the model in memory nor the engine files of the working
// folder survive from the run, only what the file holds. The generation frame saved the job before
// the run; the model is saved when the new document asks about the changes.
TEST(RiruzEngineRoad, AReopenedGeneratedJobShowsItsSurfaceAtOnce) {
  EngineWindow w;
  ASSERT_EQ(w.Halts, 0) << (w.Messages.empty() ? "" : w.Messages.front());
  w.FillDocument(Ground);
  const std::string file = (w.Dir.path() + "/znovu.qtr").toStdString();
  SetFileDialogAnswerer([&](TFileDialog& D) {
    D.FileName = file;
    return true;
  });
  w.ModeFrame<TSubForm_Generace>(kModeGenerace)->BB_GenerujClick();
  ASSERT_TRUE(w.Data().ModelVygenerovan) << (w.Messages.empty() ? "" : w.Messages.front());
  EXPECT_TRUE(w.Data().GetModified());  // the file holds the data without their model yet
  const auto generated = w.Data().Trojuhelniky;
  ASSERT_FALSE(generated.empty());
  ASSERT_EQ(generated[0].size(), 2u * 42 - 22 - 2);
  ASSERT_GT(GreenPixels(*w.Form), 500);

  w.Messages.clear();
  w.Form->FileSide->NewExecute();  // "save the changes?" answered with its first button, yes
  ASSERT_EQ(w.Messages.size(), 1u);
  EXPECT_NE(w.Messages[0].find("znovu"), std::string::npos) << w.Messages[0];
  ASSERT_TRUE(w.Data().Trojuhelniky.empty());
  EXPECT_LT(GreenPixels(*w.Form), 50);  // nothing green without a model

  w.Messages.clear();
  w.Form->FileSide->OpenExecute();  // the dialog answers with the file
  QApplication::processEvents();
  EXPECT_TRUE(w.Messages.empty()) << w.Messages.front();
  ASSERT_EQ(w.Data().Body->GetCount(), 40);
  EXPECT_TRUE(w.Data().ModelVygenerovan);
  EXPECT_TRUE(w.Form->ModelGenerated());
  EXPECT_FALSE(w.Data().GetModified());
  // The surfaces as generated, with their grids and contours.
  ASSERT_EQ(w.Data().Trojuhelniky.size(), generated.size());
  for (std::size_t i = 0; i < generated.size(); ++i)
    EXPECT_EQ(w.Data().Trojuhelniky[i].size(), generated[i].size()) << i;
  EXPECT_FALSE(w.Data().SitRozhrani.empty());
  EXPECT_FALSE(w.Data().Vrstevnice.empty());
  // The results' mode, which shows the model, not the entry.
  EXPECT_EQ(w.Form->CurrentMode(), kModeBodoveStavby);
  EXPECT_FALSE(w.Form->Flags.ZadavaniTerenu);
  EXPECT_TRUE(w.Form->ModeButtons[kModeBodoveStavby]->isEnabled());
  EXPECT_TRUE(w.Form->TB_Trojuhelniky->isEnabled());
  // The engine's model came back into the working folder: its height at the grid point (1, 0) is
  // the ground's 100 + 0.3 * 1 + 0.1 * 0^2.
  const THeightResult h = HeightFromModel(TempDir(), TModel::Teren, 1, 0);
  EXPECT_EQ(h.Outcome, THeightOutcome::Ok);
  EXPECT_NEAR(h.Z, 100.3, 1e-6);
  // And the scene draws it as it did after the run.
  EXPECT_GT(GreenPixels(*w.Form), 500);
}

// The same job opened by a new start of the program, named on its command line as the launcher
// hands it: the window's first drawing already shows the surface.
TEST(RiruzEngineRoad, AGeneratedJobOpenedAtStartShowsItsSurface) {
  QTemporaryDir keep;  // the job outlives the first window's folder
  ASSERT_TRUE(keep.isValid());
  const std::string file = (keep.path() + "/start.qtr").toStdString();
  std::size_t triangles = 0;
  {
    EngineWindow w;
    ASSERT_EQ(w.Halts, 0) << (w.Messages.empty() ? "" : w.Messages.front());
    w.FillDocument(Ground);
    SetFileDialogAnswerer([&](TFileDialog& D) {
      D.FileName = file;
      return true;
    });
    w.ModeFrame<TSubForm_Generace>(kModeGenerace)->BB_GenerujClick();
    ASSERT_TRUE(w.Data().ModelVygenerovan) << (w.Messages.empty() ? "" : w.Messages.front());
    w.Form->FileSide->SaveExecute();
    ASSERT_FALSE(w.Data().GetModified());
    triangles = w.Data().Trojuhelniky.at(0).size();
  }
  EngineWindow w({}, true, file);
  ASSERT_TRUE(w.Started);
  ASSERT_TRUE(w.Form);
  // The world is set up once the window has its size.
  QApplication::processEvents();
  EXPECT_TRUE(w.Messages.empty()) << w.Messages.front();
  ASSERT_EQ(w.Data().Body->GetCount(), 40);
  EXPECT_TRUE(w.Data().ModelVygenerovan);
  EXPECT_TRUE(w.Form->ModelGenerated());
  ASSERT_FALSE(w.Data().Trojuhelniky.empty());
  EXPECT_EQ(w.Data().Trojuhelniky[0].size(), triangles);
  EXPECT_EQ(w.Form->CurrentMode(), kModeBodoveStavby);
  EXPECT_FALSE(w.Form->Flags.ZadavaniTerenu);
  EXPECT_EQ(HeightFromModel(TempDir(), TModel::Teren, 1, 0).Outcome, THeightOutcome::Ok);
  EXPECT_GT(GreenPixels(*w.Form), 500);
}

// A generated job, zoomed and saved, is saved again at once after it was opened in another run of
// the program, with a working folder of its own: the file holds no folder of the run that saved
// it, and the job comes back at the view it was saved with, without "*", whether it was named on
// the command line or reopened from "Znovu otevřít". Either way the save writes the bytes saved.
TEST(RiruzEngineRoad, AJobReopenedInAnotherRunSavesItsBytesEitherWay) {
  QTemporaryDir keep;  // the job outlives the windows' folders
  ASSERT_TRUE(keep.isValid());
  const std::string file = (keep.path() + "/znovu.qtr").toStdString();
  std::string saved;
  double scale = 0;
  // Each run is the program as the launcher starts it.
  {
    EngineWindow w({}, true);
    ASSERT_TRUE(w.Started && w.Form);
    ASSERT_EQ(w.Halts, 0) << (w.Messages.empty() ? "" : w.Messages.front());
    w.FillDocument(Ground);
    SetFileDialogAnswerer([&](TFileDialog& D) {
      D.FileName = file;
      return true;
    });
    w.ModeFrame<TSubForm_Generace>(kModeGenerace)->BB_GenerujClick();
    ASSERT_TRUE(w.Data().ModelVygenerovan) << (w.Messages.empty() ? "" : w.Messages.front());
    // The user's zoom: the view saved is not the one a fit would give.
    w.Form->Schema3DView->World().Zoom(0.5);
    w.Form->Schema3DView->Render();
    w.Form->FileSide->SaveExecute();
    ASSERT_FALSE(w.Data().GetModified());
    saved = test::ReadAll(file);
    scale = w.Form->Schema3DView->World().GetSettings().Scale;
  }
  auto savedAgain = [&](EngineWindow& W, const char* Way) {
    SCOPED_TRACE(Way);
    QApplication::processEvents();
    W.Form->Schema3DView->Render();
    EXPECT_TRUE(W.Messages.empty()) << W.Messages.front();
    EXPECT_TRUE(W.Data().ModelVygenerovan);
    EXPECT_FALSE(W.Form->windowTitle().contains(QLatin1Char('*')));
    EXPECT_NEAR(W.Form->Schema3DView->World().GetSettings().Scale, scale, 1e-9 * scale);
    W.Form->FileSide->SaveExecute();
    const std::string again = test::ReadAll(file);
    const auto diff = std::mismatch(saved.begin(), saved.end(), again.begin(), again.end());
    EXPECT_TRUE(diff.first == saved.end() && diff.second == again.end())
        << "sizes " << saved.size() << " and " << again.size() << ", first difference at " << (diff.first - saved.begin());
  };
  {
    EngineWindow w({}, true, file);
    ASSERT_TRUE(w.Started && w.Form);
    savedAgain(w, "named on the command line");
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << saved;
  {
    EngineWindow w({}, true);
    ASSERT_TRUE(w.Started && w.Form);
    w.Form->RecentFileClick(file);
    savedAgain(w, "reopened from the recent files");
  }
}

TEST(RiruzEngineRoad, TextReportVolumesAndALaunchedStructure) {
  EngineWindow w;
  ASSERT_EQ(w.Halts, 0);
  w.FillDocument(Ground);
  auto* generation = w.ModeFrame<TSubForm_Generace>(kModeGenerace);
  ASSERT_TRUE(generation);
  generation->CB_UlozitPredGeneraci->setChecked(false);
  w.Form->Config->UlozitPredGeneraci = false;
  generation->BB_GenerujClick();
  ASSERT_TRUE(w.Data().ModelVygenerovan) << (w.Messages.empty() ? "" : w.Messages.front());

  // The text report printed to a PDF lists the points.
  const QString pdf = w.Dir.path() + "/vystup.pdf";
  int pages = 0;
  w.Form->OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  w.Form->TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  const std::string text = test::PdfText(pdf).toStdString();
  // The corner (7, 4) lies at 100 + 2.1 + 1.6.
  for (const char* expected : {"103.70", "-7.00", "V2"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

  // The volume listing of two layers with cuts -10 and -5.5.
  w.Form->KubaturyData->Body->Add(new TTRBodTerenu(w.Form->KubaturyData.get()));
  w.Form->AktualizujOvladani();
  auto* volumes = w.ModeFrame<TSubForm_GeneraceKubatur>(kModeGeneraceKubatur);
  ASSERT_TRUE(volumes);
  EXPECT_EQ(volumes->M_Vysledky->toPlainText().toStdString(), "Kubatury nebyly spočteny.");
  for (auto [layer, cut] : {std::pair{1, -10.0}, std::pair{2, -5.5}}) {
    auto v = std::make_unique<TTRKubaturyVrstva>();
    v->Cislo = layer;
    v->Vytezeno = cut;
    w.Form->KubaturyData->Vrstvy->Add(std::move(v));
  }
  w.Form->KubaturyData->ModelVygenerovan = true;
  w.Form->VypisKubatur(w.Form->KubaturyData->Vrstvy.get());
  EXPECT_NE(volumes->M_Vysledky->toPlainText().toStdString().find("Celkově vytěženo: 15.50 m3"), std::string::npos);

  // The engine's own run: the terrain lowered by 1 m cuts 1 m over the 14 x 8 m of the hull.
  w.Form->KubaturyData->Body->Clear();
  std::int32_t n = 0;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 5; ++j) {
      auto* b = new TTRBodTerenu(w.Form->KubaturyData.get());
      b->Cislo = ++n;
      const double x = -7 + 2 * i, y = -4 + 2 * j;
      b->Bod = {x, y, Ground(x, y) - 1};
      w.Form->KubaturyData->Body->Add(b);
    }
  // The borehole tops too, so that both surfaces are linear over the same triangles.
  for (auto [x, y] : {std::pair{-3.0, -1.0}, std::pair{3.0, 1.0}}) {
    auto* b = new TTRBodTerenu(w.Form->KubaturyData.get());
    b->Cislo = ++n;
    b->Bod = {x, y, Ground(x, y) - 1};
    w.Form->KubaturyData->Body->Add(b);
  }
  volumes->BB_GenerujClick();
  EXPECT_TRUE(w.Messages.empty()) << w.Messages.front();
  EXPECT_NE(volumes->M_Vysledky->toPlainText().toStdString().find("Celkově vytěženo: 112.00 m3"), std::string::npos)
      << volumes->M_Vysledky->toPlainText().toStdString();

  // A computed structure whose report file is gone: an empty entry in its chapter's place, its
  // print flag as it was.
  {
    auto gone = std::make_unique<TTRRariruStavba>(&w.Data(), w.Data().PocetVrstev());
    gone->Cislo = 9;  // listed after the structure launched below
    gone->Nazev = "Bez výstupu";
    gone->Info->Stav = 1;
    gone->Info->Tisknout = true;
    gone->Info->SouborVystupu = (w.Dir.path() + "/smazany.out").toStdString();
    TTRStavbaInfo& info = *gone->Info;
    w.Data().BodoveStavby->Add(std::move(gone));
    std::int32_t count = 0;
    com::IUnknown* chapter = reinterpret_cast<com::IUnknown*>(1);
    w.Form->OnShowOutput = [&](report::IReportItem* Root) {
      com::ComPtr<report::IReportChildren> children;
      ASSERT_EQ(Root->QueryInterface(report::IReportChildren::iid(), children.PutVoid()), com::S_OK);
      children->GetCount(&count);
      children->GetItem(2, &chapter);
    };
    w.Form->TextovyTiskExecute();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(chapter, nullptr);
    EXPECT_TRUE(info.Tisknout);
  }

  // A point structure launched from the launching frame comes back computed.
  auto s = std::make_unique<TTRRariruStavba>(&w.Data(), w.Data().PocetVrstev());
  s->Cislo = 1;
  s->Nazev = "Patka P1";
  s->Bod = {1, 0, Ground(1, 0)};
  s->Info->Program = ProgramyRariru()[0];
  s->Info->NazevProgramu = ProgramyRariru()[0]->AppName;
  TTRRariruStavba& structure = *s;
  w.Data().BodoveStavby->Add(std::move(s));
  w.Form->AktualizujOvladani();
  auto* launch = w.ModeFrame<TSubForm_Spousteni>(kModeSpousteni);
  ASSERT_TRUE(launch);
  ASSERT_TRUE(launch->BB_Spust->isEnabled());
  EXPECT_EQ(TSubForm_Spousteni::TextBunky(&structure, 0).toStdString(), "Bodová stavba");
  EXPECT_EQ(TSubForm_Spousteni::TextBunky(&structure, 3).toStdString(), "Nespočteno");
  launch->SetFocusedRow(0);
  launch->BB_SpustClick();
  EXPECT_EQ(w.Run.Strings[2], "Patka P1");
  EXPECT_EQ(structure.Info->Stav, 1);
  EXPECT_EQ(TSubForm_Spousteni::TextBunky(&structure, 3).toStdString(), "Spočteno");
  EXPECT_TRUE(w.Data().GetModified());
}

}  // namespace

namespace {

TEST(RiruzEngineRoad, StructuresStandOnTheGeneratedTerrainAndTheFileSavesAgainTheSame) {
  EngineWindow w;
  ASSERT_EQ(w.Halts, 0) << (w.Messages.empty() ? "" : w.Messages.front());
  w.FillDocument(Ground);
  const std::string first = (w.Dir.path() + "/stavby.qtr").toStdString();
  SetFileDialogAnswerer([&](TFileDialog& D) {
    D.FileName = first;
    return true;
  });
  w.ModeFrame<TSubForm_Generace>(kModeGenerace)->BB_GenerujClick();
  ASSERT_TRUE(w.Data().ModelVygenerovan) << (w.Messages.empty() ? "" : w.Messages.front());

  // Two point structures through their dialog: the heights come from the generated model.
  auto* panel = w.ModeFrame<TSubForm_BodoveStavby>(kModeBodoveStavby);
  ASSERT_TRUE(panel);
  {
    TDlg_1RariruStavba d(w.Data(), panel);
    d.Inicializuj(1, TXYPt{0, 0});
    for (auto [name, x, y] : {std::tuple{"Opěra", -2.0, 0.5}, std::tuple{"Pilíř", 2.5, -1.0}}) {
      d.TE_Nazev->setText(QString::fromUtf8(name));
      d.FE_X->SetValue(x);
      d.FE_Y->SetValue(y);
      d.FE_XYChangedValue();
      ASSERT_TRUE(d.VyskyDefinovany);
      // The terrain as the engine's own height query gives it; the interface lies 3 m down at
      // both boreholes, so it does between them.
      EXPECT_NEAR(d.Stavba->Bod.Z, HeightFromModel(TempDir(), TModel::Teren, x, y).Z, 1e-9);
      EXPECT_NEAR(Mocnost(*d.Stavba->Mocnosti, 1), 3.0, 1e-6);
      d.BB_PridejClick();
    }
  }
  ASSERT_EQ(w.Data().BodoveStavby->GetCount(), 2) << (w.Messages.empty() ? "" : w.Messages.back());
  EXPECT_EQ(panel->CG_BodoveStavby->Rows().Count(), 2);
  panel->ObnovPocet();
  // A line with a point structure on it.
  auto* line = new TTRLiniovaStavba(&w.Data());
  line->Cislo = 1;
  line->Nazev = "Silnice";
  for (auto [n, x, y] : {std::tuple{1, -6.0, -3.0}, std::tuple{2, 6.0, 3.0}}) {
    auto* b = new TTRBodTerenu(&w.Data());
    b->Cislo = n;
    b->Bod = {x, y, Ground(x, y)};
    line->BodyLinie->Add(b);
  }
  w.Data().LinioveStavby->Add(line);
  // The section along the axis: the line's body follows the terrain.
  ASSERT_EQ(VyskyNaLinii(TempDir(), w.Data(), *line), kVyskyOk);
  ASSERT_FALSE(line->Rezy.empty());
  {
    TDlg_1RariruNaLinii d(w.Data(), *line, {});
    d.Inicializuj(1);
    d.TE_Nazev->setText("Propustek");
    d.FE_RelativeOffset->SetValue(std::hypot(12.0, 6.0) / 2);
    d.FE_RelativeOffsetChangedValue();
    // The distance edit keeps two decimals: the point lies within a centimetre of the middle.
    const TXYZPt p = d.Stavba->Bod;
    EXPECT_NEAR(p.X, 0, 0.01);
    EXPECT_NEAR(p.Y, 0.5 * p.X, 1e-9);
    EXPECT_NEAR(p.Z, HeightFromModel(TempDir(), TModel::Teren, p.X, p.Y).Z, 1e-9);
    d.BB_PridejClick();
  }
  ASSERT_EQ(line->BodoveNaLinii->GetCount(), 1);
  w.Data().SetModified(true);

  // In the linear structures' mode the line and its structure are blue, the point structures grey.
  w.ModeFrame<QWidget>(kModeLinioveStavby);
  w.Form->Schema3DView->World().ZoomAll();
  w.Form->Schema3DView->Render();
  w.Form->Schema3DView->Render();
  if (const char* keep = std::getenv("VELT_SHOT_LINES")) w.Form->grab().save(QString::fromLocal8Bit(keep));
  w.ModeFrame<QWidget>(kModeBodoveStavby);
  w.Form->Schema3DView->Render();
  w.Form->Schema3DView->Render();
  const QImage& canvas = w.Form->Schema3DView->Canvas();
  if (const char* keep = std::getenv("VELT_SHOT")) canvas.save(QString::fromLocal8Bit(keep));
  if (const char* keep = std::getenv("VELT_SHOT_WINDOW")) w.Form->grab().save(QString::fromLocal8Bit(keep));
  // The pictures of the three structures (the not-installed program's grey) stand in the scene.
  int grey = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const QColor c = canvas.pixelColor(x, y);
      grey += std::abs(c.red() - 192) < 20 && std::abs(c.green() - 192) < 20 && std::abs(c.blue() - 192) < 20;
    }
  EXPECT_GT(grey, 3 * 100);

  // Saved, opened again and saved again: the same bytes (the file's name is the job's name).
  w.Form->FileSide->SaveExecute();
  ASSERT_FALSE(w.Data().GetModified());
  const std::string a = test::ReadAll(first);
  w.Form->FileSide->OpenAnyFile(first);
  ASSERT_EQ(w.Data().BodoveStavby->GetCount(), 2);
  ASSERT_EQ(static_cast<TTRLiniovaStavba*>(w.Data().LinioveStavby->GetItem(1))->BodoveNaLinii->GetCount(), 1);
  std::filesystem::remove(first);
  w.Form->FileSide->SaveAsExecute();
  const std::string b = test::ReadAll(first);
  const auto diff = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  EXPECT_TRUE(diff.first == a.end() && diff.second == b.end())
      << "sizes " << a.size() << " and " << b.size() << ", first difference at " << (diff.first - a.begin());
  EXPECT_TRUE(w.Messages.empty()) << w.Messages.front();
}

// The structures macro on a generated terrain: the outline's points take the model's heights
// through the point dialog, and the execution cuts the structure in.
TEST(RiruzEngineRoad, StructureOutlineTakesTheModelsHeightsAndIsCutIn) {
  EngineWindow w;
  ASSERT_EQ(w.Halts, 0) << (w.Messages.empty() ? "" : w.Messages.front());
  w.FillDocument(Ground);
  SetFileDialogAnswerer([&](TFileDialog& D) {
    D.FileName = (w.Dir.path() + "/makro.qtr").toStdString();
    return true;
  });
  w.ModeFrame<TSubForm_Generace>(kModeGenerace)->BB_GenerujClick();
  ASSERT_TRUE(w.Form->ModelGenerated()) << (w.Messages.empty() ? "" : w.Messages.front());
  auto* panel = w.ModeFrame<TSubForm_Stavby>(kModeStavby);
  ASSERT_TRUE(panel);
  // Midway between grid points along the grid's rows, where the ground is linear in X and the
  // model exact: 100 + 0.3 X + 0.1 Y^2.
  const TXYPt corners[] = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
  {
    TDlg_TR_Stavby d(*panel);
    d.Inicializuj(1, {0, 0, 0}, 0);
    d.show();
    for (const TXYPt& c : corners) {
      d.FE_X->SetValue(c.X);
      d.FE_Y->SetValue(c.Y);
      d.BB_PridejClick();
    }
  }
  const TWRCollection& outline = *w.Data().Stavba->BodyStavby;
  ASSERT_EQ(outline.GetCount(), 4) << (w.Messages.empty() ? "" : w.Messages.back());
  for (std::int32_t k = 0; k < 4; ++k)
    EXPECT_NEAR(static_cast<const TTRBodTerenu*>(outline.GetItem(k + 1))->Bod.Z, Ground(corners[k].X, corners[k].Y), 1e-6);
  panel->NastavData(&w.Data());
  panel->FE_Offset->SetValue(0.5);
  panel->FE_NadmorskaVyska->SetValue(98);
  w.Messages.clear();
  panel->BB_ProvedClick();
  EXPECT_TRUE(w.Messages.empty()) << w.Messages.front();
  // The six grid points inside the square or on it went; four outline and four inner points came.
  std::int32_t own = 0, inner = 0;
  for (std::int32_t i = 1; i <= w.Data().Body->GetCount(); ++i) {
    const auto* p = static_cast<const TTRBodTerenu*>(w.Data().Body->GetItem(i));
    if (p->Generovany) continue;
    ++own;
    if (p->Bod.Z == 98) {
      ++inner;
      EXPECT_NEAR(std::fabs(p->Bod.X), 1.5, 1e-9);
      EXPECT_NEAR(std::fabs(p->Bod.Y), 1.5, 1e-9);
    }
  }
  EXPECT_EQ(own, 40 - 6 + 8);
  EXPECT_EQ(inner, 4);
  EXPECT_FALSE(w.Data().ModelVygenerovan);
  EXPECT_EQ(outline.GetCount(), 0);
}

}  // namespace
