// The terrain program from its start to the report, as a new user goes: the program's driver
// makes the window, a text list of surveyed points brings in a flat terrain at 100 m, a second
// surface is added and two boreholes entered through their dialog, "Výpočet" generates the model
// and its surface shows in the scene, the terrain goes over to the volumes through their panel, a
// structure is cut into it with the volume macro's panel and dialog, the volumes are computed,
// listed and printed (the report writes volumes in the volume unit's format, one decimal), the
// modified terrain is exported as a drawing and read back by an outside reader, and the data file
// is saved, opened and saved again to the same bytes.
//
// The structure: a square pit of 10 x 10 m whose outline lies on the terrain at 100 m, its bottom
// at 99 m and its slopes ending 1 m inside the outline, so that the bottom is the 8 x 8 m square;
// the interface under the terrain lies 3 m down at both boreholes, below the bottom. Every
// surface is piecewise linear, so the excavated volume is exactly the frustum between the areas
// A1 = 10 · 10 = 100 m² at 100 m and A2 = 8 · 8 = 64 m² at 99 m, h = 1 m:
//   V = h/3 · (A1 + A2 + √(A1 · A2)) = 1/3 · (100 + 64 + 80) = 244/3 = 81.333 m³.
// As a check in pieces: the bottom's prism 8 · 8 · 1 = 64, four slope wedges 8 · (1 · 1 / 2) = 4
// each, four corner pyramids 1 · 1 · 1 / 3 each: 64 + 16 + 4/3 = 81.333 m³. Nothing is filled.

#include "../WholePathSupport.h"
#include "../../support/CompanionReportTexts.h"
#include "DxfReadBack.h"
#include "RudokEngineWindow.h"
#include "UserInput.h"

#include "QL_FileSide.h"
#include "RCEdits.h"
#include "ReportUi.h"
#include "RiruzZ_Dlg_1Vrt.h"
#include "RiruzZ_Dlg_3D_Bod.h"
#include "RiruzZ_Dlg_DXFExport.h"
#include "RiruzZ_Dlg_Stavby.h"
#include "RiruzZ_Dlg_ImportASCII.h"
#include "RiruzZ_SubForm_BodyKubatury.h"
#include "RiruzZ_SubForm_BodyTerenu.h"
#include "RiruzZ_SubForm_Generace.h"
#include "RiruzZ_SubForm_GeneraceKubatur.h"
#include "RiruzZ_SubForm_Stavby.h"
#include "RiruzZ_SubForm_Vrty.h"
#include "RiruzZ_SubForm_Zakl_Data.h"
#include "Schema3DView.h"
#include "VeltGB.h"
#include "World3D.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <regex>
#include <string>

namespace {

using namespace velt;
using namespace velt::riruz;
using namespace rudoktest;

constexpr double kGround = 100;  // the flat terrain [m]
constexpr double kBottom = 99;   // the pit's bottom [m]
constexpr double kOffset = 1;    // the slopes' reach inside the outline [m]
constexpr double kLayer = 3;     // the first layer's thickness at the boreholes [m]
// The outline's corners: a 10 x 10 m square away from the survey grid's points.
constexpr double kFrom = 12.5, kTo = 22.5;
constexpr double kFrustum = 244.0 / 3;  // m³, worked out above

// The survey: a 7 x 7 grid of step 5 m over 0 to 30 m, one labelled point a line, CR LF ends.
std::string Survey() {
  std::string text;
  int n = 0;
  for (int i = 0; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j)
      text += "P" + std::to_string(++n) + " " + std::to_string(5 * i) + " " + std::to_string(5 * j) + " 100.00\r\n";
  return text;
}

QAction* Command(TForm_Main& Form, const char* Name) {
  auto* action = Form.findChild<QAction*>(QLatin1String(Name));
  EXPECT_TRUE(action) << Name;
  return action;
}

// Pixels of the scene that are clearly green: the generated surface's fill.
int GreenPixels(const QImage& Canvas) {
  int green = 0;
  for (int y = 0; y < Canvas.height(); y += 2)
    for (int x = 0; x < Canvas.width(); x += 2) {
      const QColor c = Canvas.pixelColor(x, y);
      if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++green;
    }
  return green;
}

// The scene drawn afresh, fitted to the window, kept as a PNG when VELT_SCREENSHOT_DIR names a
// folder for it.
const QImage& Scene(EngineWindow& W, const char* Shot) {
  W.Form->Schema3DView->World().ZoomAll();
  W.Form->Schema3DView->Render();
  W.Form->Schema3DView->Render();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    W.Form->grab().save(QString::fromLocal8Bit(keep) + "/" + QString::fromLatin1(Shot));
  return W.Form->Schema3DView->Canvas();
}

// Every file dialog from here on answered with File, as the user picks it.
void AnswerFileDialogs(const std::string& File) {
  SetFileDialogAnswerer([File](TFileDialog& D) {
    D.FileName = File;
    return true;
  });
}

// A file dialog the path does not expect fails the test instead of waiting for a user.
bool NoFileDialog(TFileDialog& D) {
  ADD_FAILURE() << "a file dialog asked for " << D.Filter;
  return false;
}

std::string Last(const EngineWindow& W) { return W.Messages.empty() ? "" : W.Messages.back(); }

TEST(RudokWholePath, AFlatTerrainWithAPitCutIntoItGivesTheFrustumsVolumeInTheReport) {
  EngineWindow w({}, true);
  ASSERT_TRUE(w.Started);
  ASSERT_TRUE(w.Form) << "the driver made no terrain window";
  ASSERT_EQ(w.Halts, 0) << Last(w);
  TForm_Main& form = *w.Form;
  EXPECT_TRUE(form.windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]"))) << S(form.windowTitle());

  // ---- "Formát ASCII": the survey through the import dialog ------------------------------------
  const std::string survey = (w.Dir.path() + "/mereni.txt").toStdString();
  std::ofstream(survey, std::ios::binary) << Survey();
  AnswerFileDialogs(survey);
  OpenAndDrive<TTR_Dlg_ImportASCII>(
      [&] { Command(form, "MI_Soubor_Import_ASCII")->trigger(); },
      [&](TTR_Dlg_ImportASCII* d) {
        EXPECT_FALSE(d->BB_OK->isEnabled());
        d->B_Otevrit->click();
        EXPECT_EQ(S(d->TE_ImportFajl->text()), survey);
        EXPECT_TRUE(d->CB_CisloBodu->isChecked());
        d->BB_OK->click();
      },
      QStringLiteral("Formát ASCII"));
  SetFileDialogAnswerer(NoFileDialog);
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  ASSERT_EQ(form.Data->Body->GetCount() - [&] {
    std::int32_t generated = 0;
    for (std::int32_t i = form.Data->Body->GetBaseIndex(); i <= form.Data->Body->GetLastIndex(); ++i)
      generated += static_cast<TTRBodTerenu*>(form.Data->Body->GetItem(i))->Generovany;
    return generated;
  }(), 49);
  // The survey's box 0..30 with 1.5 m of room, out to whole metres.
  EXPECT_EQ(form.Data->PracovniOknoMin.X, -2);
  EXPECT_EQ(form.Data->PracovniOknoMax.Y, 32);
  EXPECT_EQ(form.CurrentMode(), kModeBody);

  // ---- A second surface in the basic data, then the boreholes' mode opens -----------------------
  auto* basic = w.ModeFrame<TSubForm_ZaklData>(kModeZakladniData);
  ASSERT_TRUE(basic);
  EXPECT_FALSE(form.ModeButtons[kModeVrty]->isEnabled());  // one surface: no boreholes
  basic->BB_Pridat->click();
  ASSERT_EQ(form.Data->PocetVrstev(), 2);
  ASSERT_TRUE(form.ModeButtons[kModeVrty]->isEnabled());

  // ---- Two boreholes through their dialog ------------------------------------------------------
  auto* boreholes = w.ModeFrame<TSubForm_Vrty>(kModeVrty);
  ASSERT_TRUE(boreholes);
  ClickAndDrive<TDlg_1Vrt>(boreholes->BB_Pridat, [&](TDlg_1Vrt* d) {
    EXPECT_EQ(d->IE_CisloVrtu->Value(), 1);
    ASSERT_EQ(d->CG_Vrstvy->Rows().Count(), 1);
    for (auto [name, x, y] : {std::tuple{"V1", 2.5, 27.5}, std::tuple{"V2", 27.5, 2.5}}) {
      Type(d->TE_Nazev, QString::fromLatin1(name));
      Type(d->FE_X, QString::number(x));
      Type(d->FE_Y, QString::number(y));
      Type(d->FE_Z, QStringLiteral("100"));
      Type(d->FE_Hloubka, QStringLiteral("10"));
      EnterCell(d->CG_Vrstvy, 0, 0, QStringLiteral("3"));
      d->Buttons.Pridej->click();
    }
    EXPECT_EQ(d->IE_CisloVrtu->Value(), 3);
    d->Buttons.Storno->click();
  });
  std::int32_t entered = 0;
  for (std::int32_t i = form.Data->Vrty->GetBaseIndex(); i <= form.Data->Vrty->GetLastIndex(); ++i) {
    const auto* v = static_cast<const TTRVrt*>(form.Data->Vrty->GetItem(i));
    if (v->Cislo > 2) continue;
    ++entered;
    EXPECT_EQ(v->Nazev, "V" + std::to_string(v->Cislo));
    EXPECT_EQ(v->Bod.X, v->Cislo == 1 ? 2.5 : 27.5);
    EXPECT_EQ(v->Bod.Z, kGround) << v->Cislo;
    EXPECT_EQ(v->Hloubka, 10) << v->Cislo;
    EXPECT_EQ(Mocnost(*v->Mocnosti, 1), kLayer) << v->Cislo;
  }
  ASSERT_EQ(entered, 2) << Last(w);

  // ---- "Výpočet": saved first, then generated, and the surface shows ---------------------------
  const std::string file = (w.Dir.path() + "/jama.qtr").toStdString();
  AnswerFileDialogs(file);
  auto* generation = w.ModeFrame<TSubForm_Generace>(kModeGenerace);
  ASSERT_TRUE(generation);
  EXPECT_TRUE(generation->CB_UlozitPredGeneraci->isChecked());
  generation->BB_Generuj->click();
  ASSERT_TRUE(form.Data->ModelVygenerovan) << Last(w);
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(form.Flags.ZadavaniTerenu);
  // Every triangle of the terrain lies at 100 m, every one of the interface 3 m below.
  ASSERT_GE(form.Data->Trojuhelniky.size(), 2u);
  ASSERT_FALSE(form.Data->Trojuhelniky[0].empty());
  for (std::size_t s = 0; s < 2; ++s)
    for (const auto& t : form.Data->Trojuhelniky[s])
      for (const TXYZPt& p : t.P) ASSERT_NEAR(p.Z, s == 0 ? kGround : kGround - kLayer, 1e-9) << s;
  const int green = GreenPixels(Scene(w, "rudok_teren.png"));
  EXPECT_GT(green, 2000);

  // ---- The volumes: the terrain taken over and the pit cut into it -----------------------------
  ASSERT_TRUE(form.ModeButtons[kModeKubaturyBody]->isEnabled());
  auto* points = w.ModeFrame<TSubForm_BodyKubatury>(kModeKubaturyBody);
  ASSERT_TRUE(points);
  EXPECT_EQ(points->CG_3D_Body->Rows().Count(), 0);
  points->BB_PrenestPuvodniRiruz->click();
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  // The surveyed points and the borehole heads (each the first free number above 100 + its own
  // number), the boundary band left to the generation.
  ASSERT_EQ(form.KubaturyData->Body->GetCount(), 49 + 2);
  EXPECT_EQ(points->CG_3D_Body->Rows().Count(), 51);
  for (std::int32_t i = 1; i <= 51; ++i) {
    const auto* p = static_cast<const TTRBodTerenu*>(form.KubaturyData->Body->GetItem(i));
    EXPECT_EQ(p->Cislo, i <= 49 ? i : 101 + i - 49);
    EXPECT_EQ(p->Bod.Z, kGround) << p->Cislo;
  }
  EXPECT_TRUE(form.KubaturyData->ModelVygenerovan);
  EXPECT_TRUE(std::filesystem::exists(TempDir() + "velt_kub.vic"));

  // ---- The volume macro: the outline entered through its dialog and cut in ---------------------
  auto* macro = w.ModeFrame<TSubForm_StavbyKubatur>(kModeKubaturyStavby);
  ASSERT_TRUE(macro);
  const std::int32_t terrainPoints = form.Data->Body->GetCount();
  const double corners[4][2] = {{kFrom, kFrom}, {kTo, kFrom}, {kTo, kTo}, {kFrom, kTo}};
  ClickAndDrive<TDlg_TR_Stavby>(macro->BB_Pridat, [&](TDlg_TR_Stavby* d) {
    for (const auto& c : corners) {
      Type(d->FE_X, QString::number(c[0]));
      Type(d->FE_Y, QString::number(c[1]));
      d->Buttons.Pridej->click();
    }
    d->Buttons.Storno->click();
  });
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  ASSERT_EQ(macro->CG_3D_Body->Rows().Count(), 4);
  // The outline stands on the modified terrain, as its model gives the heights.
  for (std::int32_t i = 1; i <= 4; ++i)
    EXPECT_NEAR(static_cast<const TTRBodTerenu*>(macro->Stavba()->BodyStavby->GetItem(i))->Bod.Z, kGround, 1e-9) << i;
  Type(macro->FE_NadmorskaVyska, QString::number(kBottom));
  Type(macro->FE_Offset, QString::number(kOffset));
  EXPECT_FALSE(macro->CB_PridejDoPT->isChecked());  // the base terrain stays as generated
  ASSERT_TRUE(macro->BB_Proved->isEnabled());
  macro->BB_Proved->click();
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  // The four points inside went, the outline's four corners and the bottom's four came, with the
  // outline, the bottom and the joint of each bottom corner to its outline corner.
  ASSERT_EQ(form.KubaturyData->Body->GetCount(), 51 - 4 + 8);
  ASSERT_EQ(form.KubaturyData->Hrany->GetCount(), 12);
  const double lo = kFrom + kOffset, hi = kTo - kOffset;
  std::multiset<std::vector<double>> inside;
  for (std::int32_t i = 1; i <= form.KubaturyData->Body->GetCount(); ++i) {
    const TXYZPt& p = static_cast<const TTRBodTerenu*>(form.KubaturyData->Body->GetItem(i))->Bod;
    if (p.X > kFrom && p.X < kTo && p.Y > kFrom && p.Y < kTo) inside.insert({p.X, p.Y, p.Z});
  }
  EXPECT_EQ(inside, (std::multiset<std::vector<double>>{
                        {lo, lo, kBottom}, {hi, lo, kBottom}, {hi, hi, kBottom}, {lo, hi, kBottom}}));
  EXPECT_EQ(form.Data->Body->GetCount(), terrainPoints);
  EXPECT_TRUE(form.Data->ModelVygenerovan);
  // The modified terrain's points as its mode shows them: the taken-over ones in the volume
  // colour, the macro's eight blue, joined by its edges.
  w.ModeFrame<QWidget>(kModeKubaturyBody);
  Scene(w, "rudok_kubatury_body.png");

  // Zoom to all fits the model in the volume modes as in the terrain's, whatever view came before
  // (the labels beside the points keep their size on the screen and must not lead the fit).
  {
    scene3d::TWorld3D& world = form.Schema3DView->World();
    for (std::int32_t mode : {kModeBody, kModeKubaturyBody, kModeKubaturyHrany, kModeKubaturyStavby})
      for (double zoom : {1.0, 10.0, 0.1}) {
        w.ModeFrame<QWidget>(mode);
        world.SetView(world.GetCenter(), world.GetRotationOrder(), world.GetUpright(), world.GetRotation(),
                      world.GetTranslation().Z, world.GetScale() * zoom);
        form.Schema3DView->Render();
        world.ZoomAll();
        form.Schema3DView->Render();
        int x1 = 1 << 30, y1 = 1 << 30, x2 = -x1, y2 = -y1;
        for (std::int32_t i = 1; i <= form.KubaturyData->Body->GetCount(); ++i) {
          const auto q = world.ProjectToPoint(static_cast<const TTRBodTerenu*>(form.KubaturyData->Body->GetItem(i))->Bod);
          x1 = std::min(x1, q.X), y1 = std::min(y1, q.Y), x2 = std::max(x2, q.X), y2 = std::max(y2, q.Y);
        }
        const auto& v = world.Viewport();
        EXPECT_TRUE(x1 >= 0 && y1 >= 0 && x2 <= v[2] && y2 <= v[3] &&
                    std::max(double(x2 - x1) / v[2], double(y2 - y1) / v[3]) > 0.5)
            << "mode " << mode << " after zoom " << zoom << ": the points span " << x1 << " " << y1 << " - " << x2
            << " " << y2 << " in " << v[2] << " x " << v[3];
      }
  }
  form.AktualizujOvladani();
  ASSERT_TRUE(form.ModeButtons[kModeGeneraceKubatur]->isEnabled());
  auto* volumes = w.ModeFrame<TSubForm_GeneraceKubatur>(kModeGeneraceKubatur);
  ASSERT_TRUE(volumes);
  volumes->BB_Generuj->click();
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  ASSERT_TRUE(form.KubaturyData->ModelVygenerovan);
  ASSERT_GE(form.KubaturyData->Vrstvy->GetCount(), 1);
  const auto* first = static_cast<const TTRKubaturyVrstva*>(form.KubaturyData->Vrstvy->GetItem(1));
  EXPECT_NEAR(-first->Vytezeno, kFrustum, 1e-6);
  EXPECT_NEAR(first->Nasypano, 0, 1e-6);
  for (std::int32_t j = 2; j <= form.KubaturyData->Vrstvy->GetLastIndex(); ++j)
    EXPECT_NEAR(static_cast<const TTRKubaturyVrstva*>(form.KubaturyData->Vrstvy->GetItem(j))->Vytezeno, 0, 1e-6) << j;
  const std::string listing = S(volumes->M_Vysledky->toPlainText());
  EXPECT_NE(listing.find("Celkově vytěženo: 81.33 m3"), std::string::npos) << listing;
  EXPECT_NE(listing.find("Celkově nasypáno: 0.00 m3"), std::string::npos) << listing;
  // The modified surface's grid and contours follow the pit, not the base terrain: a grid line
  // over the bottom lies at 99 m there, and the contour at 99.5 m runs halfway down the slopes,
  // on the square 4.5 m from the pit's centre (each slope falls 1 m over 1 m).
  const double centre = (kFrom + kTo) / 2;
  int gridOnBottom = 0;
  for (const TPole3DBodu& line : form.KubaturyData->SitPovrchu)
    for (const TXYZPt& p : line)
      if (p.X > lo && p.X < hi && p.Y > lo && p.Y < hi) {
        ++gridOnBottom;
        EXPECT_NEAR(p.Z, kBottom, 1e-9) << p.X << " " << p.Y;
      }
  EXPECT_GT(gridOnBottom, 0);
  int halfway = 0;
  for (const TTRPolygonVrstevnice& line : form.KubaturyData->Vrstevnice)
    for (const TXYZPt& p : line.Body)
      if (std::abs(p.Z - (kGround + kBottom) / 2) < 1e-9) {
        ++halfway;
        EXPECT_NEAR(std::max(std::abs(p.X - centre), std::abs(p.Y - centre)), 4.5, 1e-9) << p.X << " " << p.Y;
      }
  EXPECT_GT(halfway, 0);
  Scene(w, "rudok_kubatury.png");

  // ---- The report printed to PDF, with the texts the program's companions carry ---------------
  const std::vector<std::string> missing = companiontest::InstallCompanionTexts(VELT_BIN_DIR, "Rudokmod");
  ASSERT_TRUE(missing.empty()) << missing.front();
  const QString pdf = w.Dir.path() + "/vystup.pdf";
  int pages = 0;
  form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  Command(form, "TextovyTisk")->trigger();
  companiontest::RemoveCompanionTexts();
  ASSERT_GE(pages, 1);
  const std::string text = S(test::PdfText(pdf));
  EXPECT_EQ(text.find("(No Index text"), std::string::npos) << text.substr(0, 3000);
  // The volume table: the first layer's volume, the total and the fill, in the volume format of
  // the report (one decimal), each heading over its unit.
  for (const char* row : {R"(Kubatury vrstev)", R"(Objem\s+Součinitel(\s+nakypření)?\s+Nakypřený)",
                          R"(\[m3\]\s+\[-\]\s+\[m3\])", R"(\n\s*1 Zemina nepřiřazena\s+81\.3\s)",
                          R"(\n\s*2 Zemina nepřiřazena\s+0\.0\s)", R"(\n\s+81\.3\s+0\.0\s*\n)",
                          R"(Celkem násypu: 0\.0 m3)", R"(Body upraveného terénu)", R"(\n\s*1 V1\b|Vrt 1: V1)"})
    EXPECT_TRUE(std::regex_search(text, std::regex(row))) << row << "\n" << text;
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    QFile::remove(QString::fromLocal8Bit(keep) + "/rudok_vystup.pdf");
    QFile::copy(pdf, QString::fromLocal8Bit(keep) + "/rudok_vystup.pdf");
  }

  // ---- "Formát DXF": the modified terrain as a drawing, read back by an outside reader ---------
  const std::string dxf = (w.Dir.path() + "/jama.dxf").toStdString();
  AnswerFileDialogs(dxf);
  OpenAndDrive<TDlg_DXFExport>(
      [&] { Command(form, "MI_Soubor_Export_DXF")->trigger(); },
      [&](TDlg_DXFExport* d) {
        QRadioButton* modified = nullptr;
        for (QRadioButton* b : d->FRG_KubaturyData->findChildren<QRadioButton*>())
          if (b->text() == QString::fromUtf8("Upravený terén")) modified = b;
        ASSERT_TRUE(modified && modified->isVisible());
        modified->click();
        for (QCheckBox* box : {d->CB_Body, d->CB_Hrany, d->CB_Vrstevnice, d->CB_Sit, d->CB_Plochy})
          EXPECT_TRUE(box->isEnabled() && box->isChecked()) << S(box->text());
        d->BB_OK->click();
      },
      QStringLiteral("Formát DXF"));
  SetFileDialogAnswerer(NoFileDialog);
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  const test::DxfReadBack read = test::ReadDxfBack(dxf);
  ASSERT_EQ(read.exit_code, 0) << read.output;
  std::vector<std::string> header;
  for (const auto& h : read.Of("HEADER")) header.push_back(h.at(0) + " " + h.at(1));
  EXPECT_NE(std::find(header.begin(), header.end(), "$PDMODE 3"), header.end()) << read.output;
  EXPECT_NE(std::find(header.begin(), header.end(), "$PDSIZE 0.1"), header.end()) << read.output;
  // Every volume point, the pit's corners among them; none left inside the outline but the bottom.
  const auto drawn = read.On("POINT", "QTR_BODY");
  EXPECT_EQ(drawn.size(), 55u);  // 51 taken over, 4 inside removed, 8 corners added
  std::multiset<std::vector<double>> pit;
  for (const auto& p : drawn) {
    const std::vector<double> xyz{std::stod(p.at(0)), std::stod(p.at(1)), std::stod(p.at(2))};
    if (xyz[0] > kFrom && xyz[0] < kTo && xyz[1] > kFrom && xyz[1] < kTo) pit.insert(xyz);
  }
  EXPECT_EQ(pit, (std::multiset<std::vector<double>>{
                         {lo, lo, kBottom}, {hi, lo, kBottom}, {hi, hi, kBottom}, {lo, hi, kBottom}}));
  // The pit's twelve edges as lines: the outline, the bottom and the corners' joints.
  // Each line by its two ends in either order.
  auto ends = [](const std::vector<double>& V) {
    std::vector<double> a(V.begin(), V.begin() + 3), b(V.begin() + 3, V.end());
    if (b < a) std::swap(a, b);
    return std::pair{a, b};
  };
  std::set<std::pair<std::vector<double>, std::vector<double>>> lines;
  for (const auto& l : read.On("LINE", "QTR_HRANY")) {
    std::vector<double> v;
    for (std::size_t k = 0; k < 6; ++k) v.push_back(std::stod(l.at(k)));
    lines.insert(ends(v));
  }
  const auto& c = corners;
  const double b[4][2] = {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
  for (int k = 0; k < 4; ++k) {
    const int n = (k + 1) % 4;
    for (const std::vector<double>& edge :
         {std::vector<double>{c[k][0], c[k][1], kGround, c[n][0], c[n][1], kGround},
          std::vector<double>{b[k][0], b[k][1], kBottom, b[n][0], b[n][1], kBottom},
          std::vector<double>{b[k][0], b[k][1], kBottom, c[k][0], c[k][1], kGround}})
      EXPECT_EQ(lines.count(ends(edge)), 1u) << edge[0] << " " << edge[1] << " " << edge[2] << " - " << edge[3] << " "
                                       << edge[4] << " " << edge[5] << "\n" << read.output;
  }

  // ---- Saved, opened again and saved again: the same bytes --------------------------------------
  AnswerFileDialogs(file);
  form.FileSide->ActSave->trigger();
  ASSERT_FALSE(form.Data->GetModified()) << Last(w);
  const std::string saved = test::ReadAll(file);
  form.FileSide->ActOpen->trigger();
  ASSERT_TRUE(form.Data->ModelVygenerovan);
  ASSERT_TRUE(form.KubaturyData->ModelVygenerovan);
  EXPECT_NEAR(-static_cast<const TTRKubaturyVrstva*>(form.KubaturyData->Vrstvy->GetItem(1))->Vytezeno, kFrustum, 1e-6);
  std::filesystem::remove(file);
  form.FileSide->ActSaveAs->trigger();
  const std::string again = test::ReadAll(file);
  EXPECT_GT(saved.size(), 1000u);
  EXPECT_TRUE(saved == again) << saved.size() << " bytes, then " << again.size();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / "rudok_jama.qtr",
                               std::filesystem::copy_options::overwrite_existing);
  SetFileDialogAnswerer(nullptr);
}


// The view as the user sees it: painted by the window as it shows it, no fit asked for.
QImage Seen(EngineWindow& W) {
  QApplication::processEvents();
  return W.Form->Schema3DView->grab().toImage();
}

// Pixels of the view that are not the black background: lines, points, axes, surfaces.
int LitPixels(const QImage& View) {
  int lit = 0;
  for (int y = 0; y < View.height(); ++y)
    for (int x = 0; x < View.width(); ++x)
      if (View.pixelColor(x, y).value() > 60) ++lit;
  return lit;
}

// A new terrain typed in point by point at heights about 100 m, inside the working window that a
// new document has: its range moves up without growing, and the view must follow it. The box
// shows after the first point, the count and the job's changed mark follow each point while the
// dialog stays open, and the generated surface's green fills the view without any fit.
TEST(RudokWholePath, ATerrainTypedInPointByPointStaysInViewAndItsSurfaceShows) {
  EngineWindow w;
  ASSERT_EQ(w.Halts, 0) << Last(w);
  TForm_Main& form = *w.Form;
  ASSERT_GT(LitPixels(Seen(w)), 400) << "an empty document shows its working window's box";
  auto* points = w.ModeFrame<TSubForm_BodyTerenu>(kModeBody);
  ASSERT_TRUE(points);
  const struct {
    double x, y, z;
  } typed[] = {{0, 0, 100}, {8, -5, 103}, {-6, 7, 98}, {5, 8, 101}, {-7, -6, 99}};
  ClickAndDrive<TDlg_TR_3D_Bod>(points->BB_Pridat, [&](TDlg_TR_3D_Bod* d) {
    int n = 0;
    for (const auto& p : typed) {
      Type(d->FE_X, QString::number(p.x));
      Type(d->FE_Y, QString::number(p.y));
      Type(d->FE_Z, QString::number(p.z));
      d->Buttons.Pridej->click();
      ++n;
      EXPECT_EQ(S(points->LA_Pocet->text()), "Počet : " + std::to_string(n));
      EXPECT_TRUE(form.Data->GetModified()) << "point " << n;
      if (n == 1) EXPECT_GT(LitPixels(Seen(w)), 400) << "the first point's scene is not in view";
    }
    d->Buttons.Storno->click();
  });
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  EXPECT_GT(LitPixels(Seen(w)), 400);

  auto* generation = w.ModeFrame<TSubForm_Generace>(kModeGenerace);
  ASSERT_TRUE(generation);
  SetFileDialogAnswerer(NoFileDialog);
  generation->CB_UlozitPredGeneraci->click();  // generated without saving first
  ASSERT_FALSE(generation->CB_UlozitPredGeneraci->isChecked());
  generation->BB_Generuj->click();
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  ASSERT_TRUE(form.Data->ModelVygenerovan);
  const QImage view = Seen(w);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    view.save(QString::fromLocal8Bit(keep) + "/typed-terrain.png");
  // The five points span 15 x 15 m of the 20 x 20 m window: their surface covers a good part of
  // the view, far more than a twentieth of it.
  EXPECT_GT(GreenPixels(view), view.width() * view.height() / 4 / 20);
}

// A height no terrain has is refused where it is typed; one that came in otherwise (a file of an
// older version) is refused by name when the generation is asked for, before the data are saved.
TEST(RudokWholePath, AHeightBeyondEveryTerrainIsRefusedAtEntryAndBeforeTheSave) {
  EngineWindow w;
  ASSERT_EQ(w.Halts, 0) << Last(w);
  TForm_Main& form = *w.Form;
  auto* points = w.ModeFrame<TSubForm_BodyTerenu>(kModeBody);
  ASSERT_TRUE(points);
  ClickAndDrive<TDlg_TR_3D_Bod>(points->BB_Pridat, [&](TDlg_TR_3D_Bod* d) {
    Type(d->FE_X, QStringLiteral("1"));
    Type(d->FE_Y, QStringLiteral("2"));
    Type(d->FE_Z, QStringLiteral("1e90"));
    d->Buttons.Pridej->click();
    EXPECT_EQ(form.Data->Body->GetCount(), 0) << "the height 1e90 was taken";
    EXPECT_FALSE(w.Messages.empty()) << "the refusal says nothing";
    d->Buttons.Storno->click();
  });
  w.FillDocument([](double, double) { return 100.0; });
  w.Messages.clear();
  auto* far = static_cast<TTRBodTerenu*>(form.Data->Body->GetItem(form.Data->Body->GetBaseIndex() + 2));
  far->Bod.Z = 1e90;
  auto* generation = w.ModeFrame<TSubForm_Generace>(kModeGenerace);
  ASSERT_TRUE(generation);
  ASSERT_TRUE(generation->CB_UlozitPredGeneraci->isChecked());
  SetFileDialogAnswerer(NoFileDialog);
  generation->BB_Generuj->click();
  SetFileDialogAnswerer(nullptr);
  ASSERT_EQ(w.Messages.size(), 1u);
  EXPECT_EQ(w.Messages[0], "Bod číslo " + std::to_string(far->Cislo) +
                               " leží mimo rozsah souřadnic ±10 000 000 m: terén nelze generovat.");
  EXPECT_FALSE(form.Data->ModelVygenerovan);
}

}  // namespace
