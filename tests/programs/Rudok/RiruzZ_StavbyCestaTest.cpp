// A new user's way through the structures of the terrain window, over the built terrain engine:
// every step by clicks and keys on the window's own buttons, edits and the dialogs they open. The
// terrain is the plane Z = 100 + 0.3 X + 0.2 Y with its one interface 3 m below, so that every
// height a dialog shows is worked out by hand; a second analysing program is installed so that
// the program choice means something.

#include "../WholePathSupport.h"
#include "RudokEngineWindow.h"
#include "UserInput.h"

#include "KVConnect.h"
#include "QL_FileSide.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "RiruzZ_Dlg_1LiniovaStavba.h"
#include "RiruzZ_Dlg_1RariruNaLinii.h"
#include "RiruzZ_Dlg_1RariruStavba.h"
#include "RiruzZ_Dlg_BodLinie.h"
#include "RiruzZ_Dlg_VztaznyVrt.h"
#include "RiruzZ_SubForm_BodoveStavby.h"
#include "RiruzZ_SubForm_Generace.h"
#include "RiruzZ_SubForm_LinioveStavby.h"
#include "RiruzZ_SubForm_Spousteni.h"
#include "Riruz_Linie.h"
#include "Schema3DView.h"
#include "World3D.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velt;
using namespace velt::riruz;
using namespace rudoktest;

double Plane(double X, double Y) { return 100 + 0.3 * X + 0.2 * Y; }

constexpr char kSecondProgram[] = "{8E21B7C4-5A93-4D0F-A6B2-71C9E3F04D58}";
constexpr char kSecondName[] = "Piloty";

constexpr char kTestName[] = "Profil";

// The test program's entry named (the test executable has no name of its own), and a second
// installed program that analyses point structures, as its own setup would enter it.
void InstallPrograms() {
  const std::string category = std::string("\\SOFTWARE\\Velt\\") + ConnectCategoryName(2) + "\\0\\";
  {
    registry::Registry reg(registry::RootKey::LocalMachine);
    reg.OpenKey(category + test::kTestProgram, false);
    reg.WriteString("AppName", kTestName);
  }
  registry::Registry reg(registry::RootKey::LocalMachine);
  reg.OpenKey(category + kSecondProgram, true);
  for (auto [name, value] : {std::pair{"ProductName", kSecondName}, std::pair{"AppName", kSecondName},
                             std::pair{"Installed", "1"}, std::pair{"Rariru", "1"}})
    reg.WriteString(name, value);
}

// Points of the upper boundary of every layer polygon of the developed section, as (station, elevation).
std::vector<TXYPt> Elevations(const TRezLinioveStavby& Rez) {
  std::vector<TXYPt> all;
  for (const auto& segment : Rez.RezVrstvy)
    for (const auto& polygon : segment) all.insert(all.end(), polygon.Body.begin(), polygon.Body.end());
  return all;
}

TEST(RiruzStructuresAsANewUser, PointAndLinearStructuresEnteredLaunchedSavedAndOpenedAgain) {
  EngineWindow w(InstallPrograms);
  ASSERT_EQ(w.Halts, 0) << (w.Messages.empty() ? "" : w.Messages.front());
  std::string tested;
  for (const TVeltProgram* p : ProgramyRariru())
    if (p->ClassID == com::MakeGuid(test::kTestProgram)) tested = p->AppName;
  ASSERT_EQ(tested, kTestName);
  ASSERT_EQ(ProgramyRariru().size(), 2u);
  const QString testedName = QString::fromStdString(tested);

  // The terrain generated from its frame, saved first.
  w.FillDocument(Plane);
  const std::string file = (w.Dir.path() + "/stavby.qtr").toStdString();
  SetFileDialogAnswerer([&](TFileDialog& D) {
    D.FileName = file;
    return true;
  });
  auto* generation = w.ModeFrame<TSubForm_Generace>(kModeGenerace);
  ASSERT_TRUE(generation);
  generation->BB_Generuj->click();
  ASSERT_TRUE(w.Data().ModelVygenerovan) << (w.Messages.empty() ? "" : w.Messages.front());
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();

  // ---- Point structures through their panel ----------------------------------------------------
  auto* points = w.ModeFrame<TSubForm_BodoveStavby>(kModeBodoveStavby);
  ASSERT_TRUE(points);
  ClickAndDrive<TDlg_1RariruStavba>(points->BB_Pridat, [&](TDlg_1RariruStavba* d) {
    EXPECT_EQ(d->IE_Cislo->Value(), 1);
    EXPECT_DOUBLE_EQ(d->FE_SrovnavaciVyska->Value(), 0);
    EXPECT_TRUE(d->CB_Typ->isEnabled());  // two programs to choose from
    struct Entry {
      const char* name;
      double x, y;
      QString program;
    };
    for (const Entry& e : {Entry{"Patka P1", 1.5, -0.5, testedName}, Entry{"Pilíř P2", -2, 1.5, kSecondName}}) {
      Type(d->TE_Nazev, QString::fromUtf8(e.name));
      Type(d->FE_X, QString::number(e.x));
      Type(d->FE_Y, QString::number(e.y));
      // The terrain's height and the interface 3 m below, as the plane gives them.
      EXPECT_TRUE(d->VyskyDefinovany) << e.name;
      EXPECT_NEAR(d->FE_Z->Value(), Plane(e.x, e.y), 0.005) << e.name;
      EXPECT_NEAR(d->Stavba->Bod.Z, Plane(e.x, e.y), 1e-6) << e.name;
      ASSERT_EQ(d->CG_Vrstvy->Rows().Count(), 1);
      EXPECT_NEAR(Mocnost(*d->Stavba->Mocnosti, 1), 3.0, 1e-6) << e.name;
      Choose(d->CB_Typ, e.program);
      if (e.program == testedName) Type(d->FE_SrovnavaciVyska, QStringLiteral("99"));
      d->Buttons.Pridej->click();
    }
    EXPECT_EQ(d->IE_Cislo->Value(), 3);
    EXPECT_EQ(w.Data().BodoveStavby->GetCount(), 2) << (w.Messages.empty() ? "" : w.Messages.back());
    d->Buttons.Storno->click();
  });
  ASSERT_EQ(w.Data().BodoveStavby->GetCount(), 2) << (w.Messages.empty() ? "" : w.Messages.back());
  EXPECT_TRUE(w.Messages.empty()) << w.Messages.front();
  TCellGrid* grid = points->CG_BodoveStavby;
  ASSERT_EQ(grid->Rows().Count(), 2);
  EXPECT_EQ(S(Shown(grid, 0, 0)), "Patka P1");
  EXPECT_EQ(S(Shown(grid, 1, 0)), "Pilíř P2");
  for (auto [row, column, text] : {std::tuple{0, 1, "1.50"}, std::tuple{0, 2, "-0.50"}, std::tuple{0, 3, "99.00"},
                                   std::tuple{0, 4, "100.35"}, std::tuple{1, 1, "-2.00"}, std::tuple{1, 2, "1.50"},
                                   std::tuple{1, 3, "99.00"}, std::tuple{1, 4, "99.70"}})
    EXPECT_EQ(S(Shown(grid, row, column)), text) << row << ", " << column;
  EXPECT_NE(S(points->LA_Pocet->text()).find('2'), std::string::npos);
  auto* patka = static_cast<TTRRariruStavba*>(w.Data().BodoveStavby->GetItem(1));
  EXPECT_EQ(patka->Info->NazevProgramu, tested);
  EXPECT_EQ(static_cast<TTRRariruStavba*>(w.Data().BodoveStavby->GetItem(2))->Info->NazevProgramu, kSecondName);

  // Launched from the launching frame, the first one comes back computed.
  auto* launch = w.ModeFrame<TSubForm_Spousteni>(kModeSpousteni);
  ASSERT_TRUE(launch);
  ASSERT_EQ(launch->CG_Stavby->Rows().Count(), 2);
  ClickRow(launch->CG_Stavby, 0);
  launch->BB_Spust->click();
  ASSERT_EQ(patka->Info->Stav, 1) << (w.Messages.empty() ? "" : w.Messages.back());
  const std::string output = patka->Info->SouborVystupu;
  ASSERT_TRUE(std::filesystem::exists(output));

  // Its name edited: the analysis stays; then its X: the analysis goes and the height follows.
  points = w.ModeFrame<TSubForm_BodoveStavby>(kModeBodoveStavby);
  ASSERT_TRUE(points);
  ClickRow(points->CG_BodoveStavby, 0);
  ClickAndDrive<TDlg_1RariruStavba>(points->BB_Editovat, [&](TDlg_1RariruStavba* d) {
    EXPECT_EQ(S(d->windowTitle()), "Editace bodové stavby");
    EXPECT_EQ(S(d->TE_Nazev->text()), "Patka P1");
    EXPECT_EQ(S(d->CB_Typ->currentText()), tested);
    Type(d->TE_Nazev, QStringLiteral("Patka P1a"));
    // Stored, and on to the next one, which the dialog shows with its own heights.
    ASSERT_TRUE(d->Buttons.OK_Next->isEnabled());
    d->Buttons.OK_Next->click();
    EXPECT_EQ(S(d->TE_Nazev->text()), "Pilíř P2");
    EXPECT_NEAR(d->FE_Z->Value(), Plane(-2, 1.5), 0.005);
    EXPECT_EQ(S(d->CB_Typ->currentText()), kSecondName);
    EXPECT_FALSE(d->Buttons.OK_Next->isEnabled());
    d->Buttons.Storno->click();
  });
  EXPECT_EQ(patka->Nazev, "Patka P1a");
  EXPECT_EQ(patka->Info->Stav, 1);
  EXPECT_TRUE(std::filesystem::exists(output));
  EXPECT_EQ(S(Shown(points->CG_BodoveStavby, 0, 0)), "Patka P1a");
  ClickRow(points->CG_BodoveStavby, 0);
  ClickAndDrive<TDlg_1RariruStavba>(points->BB_Editovat, [&](TDlg_1RariruStavba* d) {
    Type(d->FE_X, QStringLiteral("1"));
    EXPECT_NEAR(d->FE_Z->Value(), Plane(1, -0.5), 0.005);
    d->Buttons.OK->click();
  });
  EXPECT_EQ(patka->Info->Stav, 0);
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_NEAR(patka->Bod.Z, Plane(1, -0.5), 1e-6);
  EXPECT_EQ(S(Shown(points->CG_BodoveStavby, 0, 4)), "100.20");
  // One more, put in and taken out again: the others stay as they were.
  ClickAndDrive<TDlg_1RariruStavba>(points->BB_Pridat, [&](TDlg_1RariruStavba* d) {
    EXPECT_EQ(d->IE_Cislo->Value(), 3);
    Type(d->TE_Nazev, QStringLiteral("Navíc"));
    Type(d->FE_X, QStringLiteral("4"));
    Type(d->FE_Y, QStringLiteral("2"));
    d->Buttons.Pridej->click();
    d->Buttons.Storno->click();
  });
  ASSERT_EQ(points->CG_BodoveStavby->Rows().Count(), 3);
  ClickRow(points->CG_BodoveStavby, 2);
  const std::size_t before = w.Messages.size();
  points->BB_Odstranit->click();
  ASSERT_EQ(w.Messages.size(), before + 1);
  EXPECT_EQ(w.Messages.back(), "Opravdu odstranit bodovou stavbu?");
  ASSERT_EQ(w.Data().BodoveStavby->GetCount(), 2);
  EXPECT_EQ(points->CG_BodoveStavby->Rows().Count(), 2);
  EXPECT_EQ(S(Shown(points->CG_BodoveStavby, 1, 0)), "Pilíř P2");
  w.Messages.clear();

  // ---- Linear structures through their panel ---------------------------------------------------
  auto* lines = w.ModeFrame<TSubForm_LinioveStavby>(kModeLinioveStavby);
  ASSERT_TRUE(lines);
  const TXYPt a{-6, -3}, b{0, 0}, c{6, -2};
  const double l1 = std::hypot(b.X - a.X, b.Y - a.Y), l2 = std::hypot(c.X - b.X, c.Y - b.Y);
  // Axis points entered one dialog run at a time.
  auto axisPoints = [](TDlg_1LiniovaStavba* d, std::vector<TXYPt> Points) {
    ClickAndDrive<TDlg_TR_BodLinie>(d->BB_PridatBod, [Points](TDlg_TR_BodLinie* p) {
      for (const TXYPt& q : Points) {
        Type(p->FE_X, QString::number(q.X));
        Type(p->FE_Y, QString::number(q.Y));
        p->Buttons.Pridej->click();
      }
      p->Buttons.Storno->click();
    });
  };
  // A point structure on the line at distance D with the program of that name.
  auto onLine = [](TDlg_1LiniovaStavba* d, const char* Name, double D, QString Program, TXYPt At) {
    ClickAndDrive<TDlg_1RariruNaLinii>(d->BB_PridatBL, [=](TDlg_1RariruNaLinii* p) {
      Type(p->TE_Nazev, QString::fromUtf8(Name));
      Type(p->FE_RelativeOffset, QString::number(D));
      EXPECT_NEAR(p->FE_X->Value(), At.X, 0.005) << Name;
      EXPECT_NEAR(p->FE_Y->Value(), At.Y, 0.005) << Name;
      EXPECT_NEAR(p->FE_Z->Value(), Plane(At.X, At.Y), 0.005) << Name;
      EXPECT_NEAR(p->Stavba->Bod.Z, Plane(p->Stavba->Bod.X, p->Stavba->Bod.Y), 1e-6) << Name;
      EXPECT_NEAR(Mocnost(*p->Stavba->Mocnosti, 1), 3.0, 1e-6) << Name;
      Choose(p->CB_Typ, Program);
      p->Buttons.Pridej->click();
      p->Buttons.Storno->click();
    });
  };
  double factor = 0;
  ClickAndDrive<TDlg_1LiniovaStavba>(lines->BB_Pridat, [&](TDlg_1LiniovaStavba* d) {
    EXPECT_EQ(S(d->windowTitle()), "Nová liniová stavba");
    EXPECT_EQ(d->IE_CisloLinioveStavby->Value(), 1);
    Type(d->TE_Nazev, QStringLiteral("Silnice"));
    axisPoints(d, {a});
    ASSERT_EQ(d->Stavba->BodyLinie->GetCount(), 1);
    for (QPushButton* off : {d->Buttons.Pridej, d->Buttons.OK, d->BB_PridatBL}) EXPECT_FALSE(off->isEnabled());
    axisPoints(d, {b});
    EXPECT_TRUE(d->Buttons.Pridej->isEnabled());
    // A longitudinal structure while the axis has two points; the third makes it one with points.
    Choose(d->CB_Typ, QStringLiteral("Podélná liniová"));
    EXPECT_FALSE(d->GB_Stab->isHidden());
    axisPoints(d, {c});
    ASSERT_EQ(d->Stavba->BodyLinie->GetCount(), 3);
    EXPECT_EQ(d->Stavba->Typ, 0);
    EXPECT_EQ(d->CB_Typ->currentIndex(), 0);
    EXPECT_FALSE(d->CB_Typ->isEnabled());
    EXPECT_FALSE(d->GB_BodoveNaLinii->isHidden());
    EXPECT_TRUE(d->GB_Stab->isHidden());
    // The axis points' terrain heights in their grid.
    for (auto [row, p] : {std::pair{0, a}, std::pair{1, b}, std::pair{2, c}})
      EXPECT_EQ(S(Shown(d->CG_BodyLinie, row, 2)), S(QString::number(Plane(p.X, p.Y), 'f', 2)));

    // The section preview: station 0 at the middle point, the first segment at negative stations,
    // every upper boundary on the plane along its segment and the interface 3 m below.
    const TRezLinioveStavby& rez = d->Rez;
    ASSERT_EQ(rez.RezVrstvy.size(), 2u);
    ASSERT_FALSE(rez.RezVrstvy[0].empty());
    for (std::size_t k = 0; k < 2; ++k) {
      const TXYPt from = k == 0 ? a : b, to = k == 0 ? b : c;
      const double length = k == 0 ? l1 : l2, start = k == 0 ? -l1 : 0;
      for (std::size_t layer = 0; layer < rez.RezVrstvy[k].size(); ++layer) {
        const T2DPolygonLinioveStavby& polygon = rez.RezVrstvy[k][layer];
        for (std::int32_t j = 0; j <= polygon.Posledni && layer == 0; ++j) {
          const TXYPt q = polygon.Body[static_cast<std::size_t>(j)];
          EXPECT_GE(q.X, start - 1e-6);
          EXPECT_LE(q.X, start + length + 1e-6);
          const double t = (q.X - start) / length;
          EXPECT_NEAR(q.Y, Plane(from.X + t * (to.X - from.X), from.Y + t * (to.Y - from.Y)), 1e-6) << k << " " << j;
        }
      }
    }
    EXPECT_NEAR(rez.PrvniStanice, -l1, 1e-6);
    EXPECT_NEAR(rez.PosledniStanice, l2, 1e-6);
    EXPECT_LT(rez.RezVrstvy[0][0].Body.front().X, 0);

    // The vertical exaggeration ticked multiplies the elevations; unticked it gives them back.
    const std::vector<TXYPt> before = Elevations(d->Rez);
    factor = d->Rez.MeritkoSvisle;
    EXPECT_GT(std::abs(factor - 1), 1e-3);
    d->CB_Roztazeni->click();
    EXPECT_TRUE(d->CB_Roztazeni->isChecked());
    d->SV_LiniovaStavba->repaint();
    QApplication::processEvents();
    const std::vector<TXYPt> ticked = Elevations(d->Rez);
    ASSERT_EQ(ticked.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(ticked[i].Y, before[i].Y * factor, 1e-6) << i;
    d->CB_Roztazeni->click();
    d->SV_LiniovaStavba->repaint();
    QApplication::processEvents();
    const std::vector<TXYPt> unticked = Elevations(d->Rez);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(unticked[i].Y, before[i].Y, 1e-6) << i;

    // Two point structures on the line, one on each segment, of different programs.
    const double d1 = 3, d2 = 10;
    onLine(d, "Propustek", d1, testedName, {a.X + d1 / l1 * (b.X - a.X), a.Y + d1 / l1 * (b.Y - a.Y)});
    onLine(d, "Most", d2, kSecondName, {b.X + (d2 - l1) / l2 * (c.X - b.X), b.Y + (d2 - l1) / l2 * (c.Y - b.Y)});
    ASSERT_EQ(d->Stavba->BodoveNaLinii->GetCount(), 2) << (w.Messages.empty() ? "" : w.Messages.back());
    // The preview draws the section on its black paper.
    const QImage preview = d->SV_LiniovaStavba->grab().toImage();
    int drawn = 0;
    for (int y = 0; y < preview.height(); ++y)
      for (int x = 0; x < preview.width(); ++x) drawn += preview.pixelColor(x, y) != Qt::black;
    EXPECT_GT(drawn, preview.width() * preview.height() / 20);
    if (const char* keep = std::getenv("VELT_SHOT_DIALOG")) d->grab().save(QString::fromLocal8Bit(keep));
    EXPECT_EQ(d->CG_BodoveNaLinii->Rows().Count(), 2);
    EXPECT_EQ(S(Shown(d->CG_BodoveNaLinii, 0, 0)), "3.00");
    d->Buttons.Pridej->click();
    ASSERT_EQ(w.Data().LinioveStavby->GetCount(), 1) << (w.Messages.empty() ? "" : w.Messages.back());

    // The next one: a straight reference line of two points.
    EXPECT_EQ(d->IE_CisloLinioveStavby->Value(), 2);
    Type(d->TE_Nazev, QStringLiteral("Vztažná"));
    axisPoints(d, {{-6, -3}, {6, -3}});
    d->Buttons.Pridej->click();
    EXPECT_EQ(w.Data().LinioveStavby->GetCount(), 2) << (w.Messages.empty() ? "" : w.Messages.back());
    d->Buttons.Storno->click();
  });
  ASSERT_EQ(w.Data().LinioveStavby->GetCount(), 2) << (w.Messages.empty() ? "" : w.Messages.back());
  EXPECT_TRUE(w.Messages.empty()) << w.Messages.front();
  auto* silnice = static_cast<TTRLiniovaStavba*>(w.Data().LinioveStavby->GetItem(1));
  auto* vztazna = static_cast<TTRLiniovaStavba*>(w.Data().LinioveStavby->GetItem(2));
  ASSERT_EQ(silnice->BodoveNaLinii->GetCount(), 2);
  EXPECT_EQ(silnice->Typ, 0);
  TCellGrid* lineGrid = lines->CG_LinioveStavby;
  ASSERT_EQ(lineGrid->Rows().Count(), 2);
  EXPECT_EQ(S(Shown(lineGrid, 0, 0)), "Silnice");
  EXPECT_EQ(S(Shown(lineGrid, 0, 1)), "Různé");
  EXPECT_EQ(S(Shown(lineGrid, 1, 1)), "Žádné");
  // The first and last axis points with their heights.
  EXPECT_EQ(S(Shown(lineGrid, 0, 4)), "97.60");
  EXPECT_EQ(S(Shown(lineGrid, 0, 7)), "101.40");

  // The launching frame lists the point structures and those on the road.
  launch = w.ModeFrame<TSubForm_Spousteni>(kModeSpousteni);
  ASSERT_TRUE(launch);
  EXPECT_EQ(launch->CG_Stavby->Rows().Count(), 4);
  EXPECT_EQ(S(Shown(launch->CG_Stavby, 3, 2)), "Most");
  w.Form->Schema3DView->Render();
  lines = w.ModeFrame<TSubForm_LinioveStavby>(kModeLinioveStavby);
  ASSERT_TRUE(lines);
  lineGrid = lines->CG_LinioveStavby;

  // The second line as a reference line: the type list offers no such type, a stored document
  // holds it. Its dialog projects the boreholes (-3, -1) and (3, 1) onto it.
  vztazna->Typ = 2;
  ClickRow(lines->CG_LinioveStavby, 1);
  ClickAndDrive<TDlg_1LiniovaStavba>(lines->BB_Editovat, [&](TDlg_1LiniovaStavba* d) {
    EXPECT_FALSE(d->GB_VrtyNaVL->isHidden());
    EXPECT_TRUE(d->GB_BodoveNaLinii->isHidden());
    ClickAndDrive<TDlg_TR_VztaznyVrt>(d->BB_PridatVL, [](TDlg_TR_VztaznyVrt* v) {
      EXPECT_EQ(v->IE_CisloVrtu->Value(), 1);
      EXPECT_NEAR(v->FE_KolmaVzdalenost->Value(), 2, 1e-9);
      v->Buttons.Pridej->click();
      Type(v->IE_CisloVrtu, QStringLiteral("2"));
      EXPECT_NEAR(v->FE_KolmaVzdalenost->Value(), 4, 1e-9);
      EXPECT_NEAR(v->Projekce.Staniceni, 9, 1e-9);
      v->Buttons.Pridej->click();
      v->Buttons.Storno->click();
    });
    ASSERT_EQ(d->Stavba->VztazneVrty->GetCount(), 2);
    EXPECT_EQ(S(Shown(d->CG_VztazneVrty, 1, 1)), "4.00");
    EXPECT_EQ(d->Rez.PrvkyVrtu.size(), 2u);
    d->Buttons.OK->click();
  });
  vztazna = static_cast<TTRLiniovaStavba*>(w.Data().LinioveStavby->GetItem(2));
  ASSERT_EQ(vztazna->VztazneVrty->GetCount(), 2);
  EXPECT_EQ(vztazna->Typ, 2);

  // The road's second structure removed: the row shows the one program left.
  ClickRow(lines->CG_LinioveStavby, 0);
  const std::size_t asked = w.Messages.size();
  ClickAndDrive<TDlg_1LiniovaStavba>(lines->BB_Editovat, [&](TDlg_1LiniovaStavba* d) {
    // The road's end moved to (3, -1) first: 9.87 m long, it leaves "Most" at 10 m beyond its
    // end; asked once, "Ne" keeps the structure at the new end.
    ClickRow(d->CG_BodyLinie, 2);
    const TXYPt end{3, -1};
    const double length = l1 + std::hypot(end.X - b.X, end.Y - b.Y);
    std::vector<std::string> questions;
    SetMessageBoxAnswerer([&](const TMessageRequest& R) {
      questions.push_back(R.text);
      return static_cast<int>(mrNo);
    });
    ClickAndDrive<TDlg_TR_BodLinie>(d->BB_EditovatBod, [&](TDlg_TR_BodLinie* p) {
      EXPECT_EQ(S(p->windowTitle()), "Editace bodu");
      EXPECT_DOUBLE_EQ(p->FE_X->Value(), 6);
      Type(p->FE_X, QStringLiteral("3"));
      Type(p->FE_Y, QStringLiteral("-1"));
      p->Buttons.OK->click();
    });
    SetMessageBoxAnswerer([&](const TMessageRequest& R) {
      w.Messages.push_back(R.text);
      return DefaultMessageResult(R.buttons);
    });
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("zkrácení"), std::string::npos) << questions[0];
    ASSERT_EQ(d->Stavba->BodoveNaLinii->GetCount(), 2);
    auto* most = static_cast<TTRRariruNaLinii*>(d->Stavba->BodoveNaLinii->GetItem(2));
    EXPECT_NEAR(most->PosunNaLinii, length, 1e-9);
    EXPECT_EQ(S(Shown(d->CG_BodyLinie, 2, 2)), "100.70");
    ClickRow(d->CG_BodoveNaLinii, 1, 2);  // its program cell: the only one to enter
    d->BB_OdstranitBL->click();
    ASSERT_EQ(d->Stavba->BodoveNaLinii->GetCount(), 1);
    // The clicked row went, not the first one.
    auto* propustek = static_cast<TTRRariruNaLinii*>(d->Stavba->BodoveNaLinii->GetItem(1));
    EXPECT_EQ(propustek->Nazev, "Propustek");
    // Moved in its dialog and cancelled: it stays where it stood, with its height.
    const TXYZPt stood = propustek->Bod;
    ClickRow(d->CG_BodoveNaLinii, 0, 2);
    ClickAndDrive<TDlg_1RariruNaLinii>(d->BB_EditovatBL, [&](TDlg_1RariruNaLinii* p) {
      EXPECT_EQ(S(p->TE_Nazev->text()), "Propustek");
      Type(p->FE_RelativeOffset, QStringLiteral("5"));
      EXPECT_NEAR(p->FE_X->Value(), a.X + 5 / l1 * (b.X - a.X), 0.005);
      p->Buttons.Storno->click();
    });
    EXPECT_EQ(propustek->Bod.X, stood.X);
    EXPECT_EQ(propustek->Bod.Y, stood.Y);
    EXPECT_EQ(propustek->Bod.Z, stood.Z);
    d->Buttons.OK->click();
  });
  EXPECT_EQ(w.Messages.size(), asked + 1);  // the question before the delete
  silnice = static_cast<TTRLiniovaStavba*>(w.Data().LinioveStavby->GetItem(1));
  ASSERT_EQ(silnice->BodoveNaLinii->GetCount(), 1);
  EXPECT_EQ(S(Shown(lineGrid, 0, 1)), testedName.toStdString());

  // ---- The launching frame lists what an analysis can be run for -------------------------------
  launch = w.ModeFrame<TSubForm_Spousteni>(kModeSpousteni);
  ASSERT_TRUE(launch);
  ASSERT_EQ(launch->CG_Stavby->Rows().Count(), 3);
  for (auto [row, kind, name] : {std::tuple{0, "Bodová stavba", "Patka P1a"}, std::tuple{1, "Bodová stavba", "Pilíř P2"},
                                 std::tuple{2, "Bodová na linii", "Propustek"}}) {
    EXPECT_EQ(S(Shown(launch->CG_Stavby, row, 0)), kind) << row;
    EXPECT_EQ(S(Shown(launch->CG_Stavby, row, 2)), name) << row;
  }
  EXPECT_EQ(S(Shown(launch->CG_Stavby, 1, 1)), kSecondName);
  // The structure on the road launched in its turn.
  ClickRow(launch->CG_Stavby, 2);
  launch->BB_Spust->click();
  EXPECT_EQ(S(Shown(launch->CG_Stavby, 2, 3)), "Spočteno");
  EXPECT_EQ(w.Run.Strings[2], "Propustek");

  // The window as the user sees it, with the structures in the scene.
  lines = w.ModeFrame<TSubForm_LinioveStavby>(kModeLinioveStavby);
  w.Form->Schema3DView->World().ZoomAll();
  w.Form->Schema3DView->Render();
  w.Form->Schema3DView->Render();
  if (const char* keep = std::getenv("VELT_SHOT_WINDOW")) w.Form->grab().save(QString::fromLocal8Bit(keep));

  // ---- Saved, opened again and saved again: the same bytes --------------------------------------
  w.Form->FileSide->ActSave->trigger();
  ASSERT_FALSE(w.Data().GetModified());
  const std::string first = test::ReadAll(file);
  w.Form->FileSide->ActOpen->trigger();
  ASSERT_EQ(w.Data().BodoveStavby->GetCount(), 2);
  ASSERT_EQ(w.Data().LinioveStavby->GetCount(), 2);
  EXPECT_EQ(static_cast<TTRLiniovaStavba*>(w.Data().LinioveStavby->GetItem(1))->BodoveNaLinii->GetCount(), 1);
  EXPECT_EQ(static_cast<TTRLiniovaStavba*>(w.Data().LinioveStavby->GetItem(2))->VztazneVrty->GetCount(), 2);
  EXPECT_EQ(static_cast<TTRRariruStavba*>(w.Data().BodoveStavby->GetItem(2))->Info->NazevProgramu, kSecondName);
  // The reopened structures edit over the model as before.
  ASSERT_TRUE(w.Data().ModelVygenerovan);
  points = w.ModeFrame<TSubForm_BodoveStavby>(kModeBodoveStavby);
  ASSERT_TRUE(points);
  ClickRow(points->CG_BodoveStavby, 1);
  ClickAndDrive<TDlg_1RariruStavba>(points->BB_Editovat, [&](TDlg_1RariruStavba* d) {
    EXPECT_EQ(S(d->TE_Nazev->text()), "Pilíř P2");
    Type(d->FE_Y, QStringLiteral("1"));
    EXPECT_TRUE(d->VyskyDefinovany);
    EXPECT_NEAR(d->FE_Z->Value(), Plane(-2, 1), 0.005);
    d->Buttons.Storno->click();
  });
  // Cancelled: the structure stays where it was.
  {
    const auto* pilir = static_cast<const TTRRariruStavba*>(w.Data().BodoveStavby->GetItem(2));
    EXPECT_NEAR(pilir->Bod.Y, 1.5, 1e-12);
    EXPECT_NEAR(pilir->Bod.Z, Plane(-2, 1.5), 1e-6);
  }
  lines = w.ModeFrame<TSubForm_LinioveStavby>(kModeLinioveStavby);
  ASSERT_TRUE(lines);
  ClickRow(lines->CG_LinioveStavby, 0);
  ClickAndDrive<TDlg_1LiniovaStavba>(lines->BB_Editovat, [&](TDlg_1LiniovaStavba* d) {
    EXPECT_EQ(S(d->TE_Nazev->text()), "Silnice");
    EXPECT_EQ(d->CG_BodoveNaLinii->Rows().Count(), 1);
    EXPECT_FALSE(d->Rez.Prazdny());
    d->Buttons.Storno->click();
  });
  EXPECT_FALSE(w.Data().GetModified());
  std::filesystem::remove(file);
  w.Form->FileSide->ActSaveAs->trigger();
  const std::string again = test::ReadAll(file);
  EXPECT_EQ(first.size(), again.size());
  EXPECT_TRUE(first == again);
}

}  // namespace
