// The micropile program's main window and its frames: the ten modes and the edit window's size,
// the checks that open only on complete input, the edits that refuse what their ranges refuse,
// the tube entered in its dialog, the section and root cases, and the ".qmp" data file.

#include "KelmorWindow.h"
#include "MaterialCatalogue.h"
#include "MPZ_Geometrie.h"
#include "MPZ_Vypocet.h"
#include "MPZ_Zatizeni.h"
#include "QLN_Radky.h"
#include "RCLabels.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "PrurView.h"
#include "RCEdits.h"
#include "ReportUi.h"
#include "RichEdit98X.h"
#include "SEDZ_Voda.h"
#include "VeltVystup.h"
#include "GridClicks.h"
#include "WindowOutputCheck.h"
#include "../../../support/DamagedField.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

namespace {

using namespace velt;
using namespace velt::mp;
using kelmortest::MessageLog;
using kelmortest::Window;

std::string ReadBytes(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Results(TSubForm_MP_Vyp& Frame) { return kelmortest::Text(Frame.RE_Posouzeni->GetVystup()); }

TEST(MicropileMainWindow, TenModesEachWithItsFrameInAnEditWindowOfTheLargestFrame) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  EXPECT_EQ(f.ModeCount(), kModeCount);
  EXPECT_EQ(f.CurrentMode(), kModeProfil);
  EXPECT_EQ(f.FrameWidth, 714);
  EXPECT_EQ(f.FrameHeight, 243);
  EXPECT_GE(f.TW_Edit->widget()->minimumWidth(), 714);
  EXPECT_GE(f.TW_Edit->widget()->minimumHeight(), 243);
  // The bold heading stands above the two checks.
  auto* heading = f.TD_Right->findChild<QLabel*>(QStringLiteral("LA_Posouzeni"));
  ASSERT_NE(heading, nullptr);
  EXPECT_TRUE(heading->font().bold());
  w.SandAndTube();
  // The soil column stands to the right of the micropile: from B.x + 2 = 6 sin 20° + 2 on.
  TXYPt band[4];
  ASSERT_TRUE(f.LayerPrirazeni->Band(0, band));
  EXPECT_NEAR(std::min(band[0].X, band[1].X), 6 * std::sin(20 * M_PI / 180) + 2, 1e-9);
  const struct {
    std::int32_t Mode;
    const char* Class;
  } modes[] = {{kModeDesktop, "TSubForm_NastaveniKresby"}, {kModeZeminy, "TSubForm_Zeminy"},
               {kModePrirazeni, "TSubForm_Prirazeni1D"},   {kModeGeometrie, "TSubForm_MP_Geometrie"},
               {kModeMaterial, "TSubForm_MP_Material"},    {kModeZatizeni, "TSubForm_MP_Zatizeni"},
               {kModeVoda, "TSubForm_SED_Voda"},           {kModeVypPrurez, "TSubForm_MP_VypPrurez"},
               {kModeVypKoren, "TSubForm_MP_VypKoren"},    {kModeProfil, "TSubForm_Profil1D"}};
  for (const auto& m : modes) {
    QWidget* frame = w.Enter<QWidget>(m.Mode);
    EXPECT_EQ(f.CurrentMode(), m.Mode);
    ASSERT_NE(frame, nullptr) << m.Class;
    EXPECT_TRUE(frame->inherits(m.Class)) << m.Class << " " << frame->metaObject()->className();
  }
  EXPECT_TRUE(log.Texts.empty());
  // The water frame of this program has no incompressible subsoil.
  auto* voda = w.Enter<TSubForm_SED_Voda>(kModeVoda);
  ASSERT_NE(voda, nullptr);
  EXPECT_FALSE(voda->CB_NP->isVisible());
  EXPECT_EQ(voda->CB_NP->text(), QString::fromUtf8("&Nestlačitelné podloží"));
}

TEST(MicropileMainWindow, TheDesktopHasAPageForEachLayerWithSettings) {
  Window w;
  MessageLog log;
  auto* desktop = w.Enter<TSubForm_NastaveniKresby>(kModeDesktop);
  ASSERT_NE(desktop, nullptr);
  QStringList pages;
  for (int i = 0; i < desktop->PC_Nastaveni->count(); ++i) pages << desktop->PC_Nastaveni->tabText(i);
  for (const char* page : {"Profil", "Geometrie", "HPV + podloží", "Výp. průřezu", "Výp. kořenu"})
    EXPECT_TRUE(pages.contains(QString::fromUtf8(page))) << page << ": " << pages.join(u'|').toStdString();
  // The geometry page's check boxes set only the low byte of their flags.
  TNastaveniMP_Geometrie& s = *w.Form->LayerGeometrie->Settings;
  TSubForm_NastaveniRadky* geometry = nullptr;
  // The page class has no meta-object of its own: the pages are found among the widgets.
  for (QWidget* child : desktop->findChildren<QWidget*>())
    if (auto* page = dynamic_cast<TSubForm_NastaveniRadky*>(child); page && page->Layer == w.Form->LayerGeometrie)
      geometry = page;
  ASSERT_NE(geometry, nullptr);
  geometry->LoadControls();
  ASSERT_NE(geometry->Checks[1], nullptr);
  geometry->Checks[1]->setChecked(false);
  geometry->StoreControls();
  EXPECT_EQ(s.CelkoveKoty, (TDrawFlags{false, true}));
}

TEST(MicropileMainWindow, AChecksModeWithoutATubeShowsTheCheckAndStays) {
  Window w;
  MessageLog log;
  w.Sand();
  w.Enter<QWidget>(kModeZatizeni);
  for (std::int32_t mode : {kModeVypPrurez, kModeVypKoren}) {
    log.Texts.clear();
    w.Enter<QWidget>(mode);
    EXPECT_EQ(w.Form->CurrentMode(), kModeZatizeni);
    ASSERT_EQ(log.Texts.size(), 1u);
    EXPECT_NE(log.Texts[0].find("Není zadán průřez mikrozivira"), std::string::npos) << log.Texts[0];
  }
  EXPECT_EQ(w.Stage().GetPrurezy().GetCount(), 0);
}

TEST(MicropileMainWindow, AnInvalidEditKeepsItsModeAndTheDocument) {
  Window w;
  MessageLog log;
  auto* g = w.Enter<TSubForm_MP_Geometrie>(kModeGeometrie);
  ASSERT_NE(g, nullptr);
  // A root of 0.05 m is below the edit's range; 2 m is within it.
  g->FE_DelkaKorene->setText(QStringLiteral("0.05"));
  w.Enter<QWidget>(kModeMaterial);
  EXPECT_EQ(w.Form->CurrentMode(), kModeGeometrie);
  EXPECT_EQ(w.Form->CurrentFrame(), g);
  EXPECT_DOUBLE_EQ(w.Doc().GetGeometrie().Lk, 1.0);
  g->FE_DelkaKorene->SetValue(1.0);
  g->FE_PrumerKorene->setText(QStringLiteral("2"));
  EXPECT_TRUE(g->FE_PrumerKorene->CheckValid());
  // The dimensions on the canvas take the fields' ranges, the root diameter within 1 m: the root
  // length from 0.1.
  TLayer_MP_Geometrie& layer = *w.Form->LayerGeometrie;
  EXPECT_FALSE(layer.IsDimensionEditable(0, 0));
  for (std::int32_t i = 1; i <= 4; ++i) EXPECT_TRUE(layer.IsDimensionEditable(0, i));
  const TFloatRangeAttr* lk = layer.GetDimensionRange(0, 2);
  EXPECT_DOUBLE_EQ(lk->Min(), 0.1);
  const TFloatRangeAttr* dk = layer.GetDimensionRange(0, 4);
  EXPECT_DOUBLE_EQ(dk->Max(), 1.0);
  layer.SetDimensionValue(0, 2, 0.15);
  EXPECT_DOUBLE_EQ(w.Doc().GetGeometrie().Lk, 0.15);
  EXPECT_EQ(g->FE_DelkaKorene->Value(), 0.15);
  EXPECT_TRUE(w.Doc().GetModified());
}

// The deepest layer has no thickness to give: after a click on its row (its thickness cell, then its
// soil cell) every Data button and every item of the menus leaves the assignment without a word.
TEST(MicropileMainWindow, AClickOnTheDeepestLayersRowHoldsNobodyInTheAssignment) {
  Window w;
  MessageLog log;
  w.SandAndTube();
  auto* lower = new TQLRozhrani1D;
  lower->Hloubka = 5;
  w.Stage().GetRozhrani().Add(lower);
  for (const bool menu : {false, true})
    for (std::int32_t mode = 0; mode < kModeCount; ++mode) {
      QAction* item = w.Form->ModeItems[static_cast<std::size_t>(mode)];
      if (mode == kModePrirazeni || (menu && !item)) continue;
      auto* frame = w.Enter<TSubForm_Prirazeni1D>(kModePrirazeni);
      ASSERT_NE(frame, nullptr);
      ASSERT_EQ(frame->CG_PrirazeniZemin->Rows().Count(), 2);
      velt::test::ClickCell(*frame->CG_PrirazeniZemin, 1, 0);
      if (mode % 2) velt::test::ClickCell(*frame->CG_PrirazeniZemin, 1, 1);
      if (menu)
        item->trigger();
      else
        w.Form->ModeButtons[static_cast<std::size_t>(mode)]->click();
      QApplication::processEvents();
      EXPECT_EQ(w.Form->CurrentMode(), mode) << (menu ? "menu " : "button ") << mode;
    }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The layer the user last picked in the assignment stays the job's while the profile's own mode
// shows (which draws no such mark): a job saved, reopened in that mode and saved at once keeps its
// bytes, and a look at another mode afterwards changes nothing.
TEST(MicropileMainWindow, AJobSavedInTheProfileModeReopensAndSavesToTheSameBytes) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.SandAndTube();
  auto* lower = new TQLRozhrani1D;
  lower->Hloubka = 2;
  lower->Zemina = w.Stage().GetRozhrani().GetRozhrani(0)->Zemina;
  w.Stage().GetRozhrani().Add(lower);
  auto* frame = w.Enter<TSubForm_Prirazeni1D>(kModePrirazeni);
  ASSERT_NE(frame, nullptr);
  velt::test::ClickCell(*frame->CG_PrirazeniZemin, 1, 0);
  ASSERT_EQ(lower->Flags & 1, 1);
  const std::string first = dir.filePath(QStringLiteral("first.qmp")).toStdString(),
                    second = dir.filePath(QStringLiteral("second.qmp")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(first));
  ASSERT_TRUE(w.Form->LoadFromFile(first));
  w.Enter<QWidget>(kModeProfil);
  ASSERT_TRUE(w.Form->SaveToFile(second));
  const std::string a = ReadBytes(first), b = ReadBytes(second);
  EXPECT_TRUE(a == b) << "the saves part at byte "
                      << std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
  w.Enter<QWidget>(kModeZeminy);
  EXPECT_FALSE(w.Doc().GetModified());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The user clicks into the edit, types Text over what it holds and, with Leave, presses Tab.
void TypeKeys(TFloatEdit* Edit, const char* Text, bool Leave) {
  QTest::mouseClick(Edit, Qt::LeftButton);
  Edit->selectAll();
  QTest::keyClicks(Edit, Text);
  if (Leave) QTest::keyClick(Edit, Qt::Key_Tab);
  QApplication::processEvents();
}

TEST(MicropileGeometryFrame, RefusedValuesStayOutAndTheCorrectedOnesAreTakenAtTheFirstEntry) {
  Window w;
  MessageLog log;
  w.SandAndTube();
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  auto* g = w.Enter<TSubForm_MP_Geometrie>(kModeGeometrie);
  ASSERT_NE(g, nullptr);
  const TMPGeometrie& geometry = w.Doc().GetGeometrie();
  const double lk = geometry.Lk, alfa = geometry.Alfa;
  const std::string root = "Délka kořene lk: Hodnota musí být v rozsahu <0.10, 100.00>.";
  const std::string angle = "Sklon mikrozivira α: Hodnota musí být v rozsahu <-60.00, 60.00>.";
  TypeKeys(g->FE_DelkaKorene, "0", true);
  EXPECT_EQ(log.Texts, std::vector<std::string>{root});
  EXPECT_TRUE(g->FE_DelkaKorene->hasFocus());
  // A click into the angle while the root holds 0: refused, and the focus stays on the root.
  TypeKeys(g->FE_DelkaKorene, "0", false);
  QTest::mouseClick(g->FE_Alfa, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(log.Texts, (std::vector<std::string>{root, root}));
  EXPECT_TRUE(g->FE_DelkaKorene->hasFocus());
  TypeKeys(g->FE_Alfa, "95", true);
  EXPECT_EQ(log.Texts, (std::vector<std::string>{root, root, angle}));
  EXPECT_EQ(geometry.Lk, lk);
  EXPECT_EQ(geometry.Alfa, alfa);
  // The root check cannot be entered while the angle holds 95.
  log.Texts.clear();
  TypeKeys(g->FE_Alfa, "95", false);
  w.Enter<QWidget>(kModeVypKoren);
  EXPECT_EQ(w.Form->CurrentMode(), kModeGeometrie);
  EXPECT_EQ(log.Texts, std::vector<std::string>{angle});
  EXPECT_EQ(geometry.Alfa, alfa);
  // Each corrected value is taken when typed once.
  log.Texts.clear();
  TypeKeys(g->FE_Alfa, "30", true);
  TypeKeys(g->FE_DelkaKorene, "2", true);
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_DOUBLE_EQ(geometry.Lk, 2.0);
  EXPECT_DOUBLE_EQ(geometry.Alfa, 30.0);
  ASSERT_NE(w.Enter<TSubForm_MP_VypKoren>(kModeVypKoren), nullptr);
}

TEST(MicropileGeometryFrame, ATubeEnteredInItsDialogIsDrawnAndReported) {
  Window w;
  MessageLog log;
  auto* g = w.Enter<TSubForm_MP_Geometrie>(kModeGeometrie);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->LA_PrurNazev->text(), QString::fromUtf8("průřez nezadán"));
  EXPECT_FALSE(g->BT_Edituj->isEnabled());
  EXPECT_FALSE(g->BT_Informace->isEnabled());
  EXPECT_EQ(g->FE_DelkaZivira->Value(), 5.0);
  EXPECT_EQ(g->FE_Alfa->Value(), 20.0);
  // A dialog closed without a tube changes nothing.
  g->OnAskTube = [](const QString&, double&, double&) { return false; };
  g->BT_Svarovany->click();
  EXPECT_FALSE(w.Doc().GetGeometrie().Trubka);
  EXPECT_FALSE(w.Doc().GetModified());
  QString caption;
  g->OnAskTube = [&](const QString& Caption, double& D, double& T) {
    caption = Caption;
    D = 108, T = 16;
    return true;
  };
  g->BT_Svarovany->click();
  EXPECT_EQ(caption, QString::fromUtf8("Zadej svařovaný"));
  ASSERT_TRUE(w.Doc().GetGeometrie().Trubka);
  EXPECT_TRUE(w.Doc().GetModified());
  EXPECT_NE(g->LA_PrurNazev->text(), QString::fromUtf8("průřez nezadán"));
  EXPECT_TRUE(g->BT_Edituj->isEnabled());
  EXPECT_TRUE(g->BT_Informace->isEnabled());
  // The section view draws the tube: dark pixels on its white paper.
  const QImage image = g->PV_1->grab().toImage();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(dark, 50);
  // As = pi/4 (108² - 76²) = 4624.4 mm², Is = pi/64 (108⁴ - 76⁴) = 5.0406e6 mm⁴.
  report::RegisterReportUiClasses();
  std::string info;
  g->OnShowPreview = [&](report::IVeltVystupPreview* Preview, const char* Caption) {
    EXPECT_STREQ(Caption, "Průřezové charakteristiky");
    com::ComPtr<report::IVeltVystup> out;
    Preview->GetVystup(out.Put());
    out->GetText(&info);
  };
  g->BT_Informace->click();
  EXPECT_NE(info.find("As = 4624.4 mm²"), std::string::npos) << info;
  EXPECT_NE(info.find("Is = 5.0406e+06 mm⁴"), std::string::npos) << info;
}

TEST(MicropileGeometryFrame, AnEditedPileLeavesNothingOfItsFormerShapeOnTheCanvas) {
  Window w;
  w.SandAndTube();
  MessageLog log;
  auto* g = w.Enter<TSubForm_MP_Geometrie>(kModeGeometrie);
  ASSERT_NE(g, nullptr);
  velt::test::RepaintedCanvas(*w.Form);
  // Shorter, steeper, set back: each edit shrinks or moves the drawing of the last.
  const std::vector<std::pair<TFloatEdit*, const char*>> edits{
      {g->FE_DelkaZivira, "2"}, {g->FE_DelkaKorene, "1"}, {g->FE_Alfa, "60"}, {g->FE_Vysazeni, "0.5"},
      {g->FE_PrumerKorene, "0.1"}};
  for (const auto& [edit, text] : edits) {
    edit->setText(QString::fromUtf8(text));
    edit->OnChangedValue(edit);
    EXPECT_EQ(velt::test::PixelsLeftBehind(*w.Form), 0) << edit->objectName().toStdString();
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The view follows the pile: longer, with a longer root, flatter, set back further, each shows the
// whole pile and the scale's numbers inside the canvas, as a fresh fit does.
TEST(MicropileGeometryFrame, EveryChangeOfThePileKeepsItWholeInTheView) {
  Window w;
  w.SandAndTube();
  MessageLog log;
  auto* g = w.Enter<TSubForm_MP_Geometrie>(kModeGeometrie);
  ASSERT_NE(g, nullptr);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(velt::test::EdgesTheDrawingReaches(*w.Form, "kelmor_first"), "");
  const std::vector<std::pair<TFloatEdit*, const char*>> edits{
      {g->FE_DelkaZivira, "12"}, {g->FE_DelkaKorene, "15"}, {g->FE_Alfa, "20"}, {g->FE_Vysazeni, "3"},
      {g->FE_DelkaZivira, "1"}};
  for (const auto& [edit, text] : edits) {
    edit->setText(QString::fromUtf8(text));
    edit->OnChangedValue(edit);
    velt::test::AfterTheWindowsTicks(*w.Form);
    EXPECT_EQ(velt::test::EdgesTheDrawingReaches(*w.Form, "kelmor_changed"), "")
        << edit->objectName().toStdString() << " " << text;
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(MicropileGeometryFrame, TheTubeDialogTakesOnlyATubeThatCanExist) {
  MessageLog log;
  // A wall thicker than half the diameter, then a full bar (t = D/2), which is a tube without a core.
  TDlg_MP_Trubka dialog(nullptr, QStringLiteral("Zadej svařovaný"), 100, 60);
  dialog.show();
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.LA_Chyba->text().isEmpty());
  EXPECT_TRUE(dialog.isVisible());
  dialog.FE_T->SetValue(50);
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.D(), 100.0);
  EXPECT_EQ(dialog.T(), 50.0);
}

TEST(MicropileInputFrames, MaterialsShowTheirValuesAndTheLoadItsForces) {
  Window w;
  MessageLog log;
  w.Doc().GetMPMaterial().Beton = kelmortest::Grout(11.5);
  w.Doc().GetMPMaterial().Ocel = kelmortest::Steel(210);
  auto* m = w.Enter<TSubForm_MP_Material>(kModeMaterial);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->LA_BetonNazev->text(), QString::fromUtf8("Zálivka"));
  EXPECT_EQ(m->LA_OcelNazev->text(), QStringLiteral("Ocel"));
  EXPECT_TRUE(m->LA_Value[0]->text().startsWith(QStringLiteral("11.50"))) << m->LA_Value[0]->text().toStdString();
  EXPECT_TRUE(m->LA_Value[3]->text().startsWith(QStringLiteral("210.00"))) << m->LA_Value[3]->text().toStdString();
  EXPECT_TRUE(m->LA_Value[4]->text().startsWith(QStringLiteral("210000.00"))) << m->LA_Value[4]->text().toStdString();
  // The catalogue group by the country: the concrete's and the steel's.
  const struct {
    std::int32_t Country, Beton, Ocel;
  } groups[] = {{2852, 1, 1}, {15819, 4, 4}, {21056, 1, 3}, {8611, 1, 3}};
  for (const auto& g : groups) {
    EXPECT_EQ(MPCatalogueGroups(g.Country).Beton, g.Beton) << g.Country;
    EXPECT_EQ(MPCatalogueGroups(g.Country).Ocel, g.Ocel) << g.Country;
  }

  auto* z = w.Enter<TSubForm_MP_Zatizeni>(kModeZatizeni);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->FE_N->Value(), 100.0);
  EXPECT_EQ(z->FE_M->Value(), 0.0);
  EXPECT_FALSE(w.Doc().GetModified());
  z->FE_N->SetValue(-50);
  z->FE_N->OnChangedValue(z->FE_N);
  EXPECT_EQ(w.Doc().GetZatizeni().N, -50.0);
  EXPECT_TRUE(w.Doc().GetModified());
}

// The user at a modal dialog of that title: Answer runs on it once it shows, and the test knows
// whether it showed.
class DialogAnswer {
 public:
  DialogAnswer(const char* Title, std::function<void(QDialog&)> Answer) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, Title = QString::fromUtf8(Title), Answer] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->windowTitle() != Title) return;
      timer_.stop();
      Shown = true;
      Answer(*dialog);
    });
    timer_.start();
  }
  bool Shown = false;

 private:
  QTimer timer_;
};

// The process's catalogue as a fresh start has it: no frame has given it its dialogs yet.
struct FreshCatalogue {
  FreshCatalogue() { velt::materials::SetCatalogueDialogs(nullptr, nullptr); }
  ~FreshCatalogue() { velt::materials::SetCatalogueDialogs(nullptr, nullptr); }
};

TEST(MicropileMaterialFrame, TheCatalogueAndTheOwnMaterialReplaceTheConcreteAndTheSteel) {
  FreshCatalogue fresh;
  Window w;
  MessageLog log;
  auto* m = w.Enter<TSubForm_MP_Material>(kModeMaterial);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->LA_BetonNazev->text(), QStringLiteral("B 20"));
  EXPECT_EQ(m->LA_OcelNazev->text(), QStringLiteral("S 235"));
  {
    // The concrete catalogue of the home standard lists B 15 to B 50; B 30 has R_bd 17 MPa and
    // E_b 32 500 MPa (ČSN 73 1201 tables).
    DialogAnswer answer("Katalog materiálů", [](QDialog& D) {
      auto* list = D.findChild<QListWidget*>();
      const QList<QListWidgetItem*> items = list->findItems(QStringLiteral("B 30"), Qt::MatchExactly);
      ASSERT_EQ(items.size(), 1);
      list->setCurrentItem(items[0]);
      D.accept();
    });
    m->BT_BetonKatalog->click();
    EXPECT_TRUE(answer.Shown) << "the concrete's catalogue opened no dialog";
  }
  EXPECT_EQ(m->LA_BetonNazev->text(), QStringLiteral("B 30"));
  EXPECT_TRUE(m->LA_Value[0]->text().startsWith(QStringLiteral("17.00"))) << m->LA_Value[0]->text().toStdString();
  EXPECT_TRUE(m->LA_Value[2]->text().startsWith(QStringLiteral("32500.00"))) << m->LA_Value[2]->text().toStdString();
  EXPECT_TRUE(w.Doc().GetModified());
  {
    DialogAnswer answer("Vlastní materiál", [](QDialog& D) {
      for (QLineEdit* e : D.findChildren<QLineEdit*>())
        if (!qobject_cast<TFloatEdit*>(e)) e->setText(QStringLiteral("Trubka S 355"));
      // The first value is the steel's design strength R_sd.
      D.findChildren<TFloatEdit*>().front()->setText(QStringLiteral("300"));
      for (QPushButton* b : D.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("OK")) b->click();
    });
    m->BT_OcelVlastni->click();
    EXPECT_TRUE(answer.Shown) << "the steel's own material opened no dialog";
  }
  EXPECT_EQ(m->LA_OcelNazev->text(), QStringLiteral("Trubka S 355"));
  EXPECT_TRUE(m->LA_Value[3]->text().startsWith(QStringLiteral("300.00"))) << m->LA_Value[3]->text().toStdString();
  EXPECT_EQ(velt::materials::ValuesOf(w.Doc().GetMPMaterial().Ocel.Get()).tensile, 300.0);
  // Storno leaves the material as it is.
  w.Doc().SetModified(false);
  {
    DialogAnswer answer("Katalog materiálů", [](QDialog& D) { D.reject(); });
    m->BT_OcelKatalog->click();
    EXPECT_TRUE(answer.Shown) << "the steel's catalogue opened no dialog";
  }
  EXPECT_EQ(m->LA_OcelNazev->text(), QStringLiteral("Trubka S 355"));
  EXPECT_FALSE(w.Doc().GetModified());
}

TEST(MicropileMaterialFrame, TheCharacteristicsReadWithTheirIndices) {
  Window w;
  auto* m = w.Enter<TSubForm_MP_Material>(kModeMaterial);
  ASSERT_NE(m, nullptr);
  for (const QLabel* label : m->findChildren<QLabel*>())
    EXPECT_FALSE(label->text().contains(QLatin1Char('\\'))) << "raw markup shown: " << label->text().toStdString();
  // Each caption reads its symbol on the line and its index below it, as the B 20 and the S 235 of
  // a new job name them.
  const struct {
    const char* Symbol;
    const char* Index;
  } expected[] = {{"R", "bd"}, {"R", "btd"}, {"E", "b"}, {"R", "sd"}, {"E", "s"}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    ASSERT_NE(m->LA_Caption[i], nullptr);
    const std::vector<TIndexTextRun> runs = IndexTextRuns(m->LA_Caption[i]->Caption());
    ASSERT_GE(runs.size(), 3u) << m->LA_Caption[i]->Caption().toStdString();
    EXPECT_EQ(runs[0].Text, QString::fromUtf8(expected[i].Symbol));
    EXPECT_EQ(runs[0].Level, 0);
    EXPECT_EQ(runs[1].Text, QString::fromUtf8(expected[i].Index));
    EXPECT_EQ(runs[1].Level, -1);
    EXPECT_EQ(runs[2].Text, QStringLiteral(" :"));
    EXPECT_EQ(runs[2].Level, 0);
  }
}

TEST(MicropileSectionFrame, EnteringCreatesTheFirstCaseAndAChangeOfKRecomputes) {
  Window w;
  MessageLog log;
  w.SandAndTube();
  w.Doc().SetModified(false);
  auto* p = w.Enter<TSubForm_MP_VypPrurez>(kModeVypPrurez);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(w.Stage().GetPrurezy().GetCount(), 1);
  EXPECT_EQ(p->TC_Posouzeni->count(), 1);
  EXPECT_EQ(p->TC_Posouzeni->tabText(0), QStringLiteral("[1]"));
  EXPECT_EQ(p->FE_ModulK->Value(), 100.0);
  EXPECT_EQ(p->CX_OkrajPodm->currentText(), QStringLiteral("kloub - kloub"));
  EXPECT_TRUE(w.Doc().GetModified());
  const std::string first = Results(*p);
  EXPECT_NE(first.find("Ncr"), std::string::npos) << first;
  w.Doc().SetModified(false);
  EXPECT_EQ(w.Form->windowTitle().indexOf(u'*'), -1);
  p->FE_ModulK->SetValue(10);
  p->FE_ModulK->OnChangedValue(p->FE_ModulK);
  EXPECT_DOUBLE_EQ(w.Stage().GetPrurezy().GetPrurez(1)->k, 10.0);
  EXPECT_NE(Results(*p), first);
  EXPECT_NE(w.Form->windowTitle().indexOf(QStringLiteral("*]")), -1) << w.Form->windowTitle().toStdString();
}

TEST(MicropileSectionFrame, AddingCopiesTheSelectedCaseAndDeletingSelectsItsNeighbour) {
  Window w;
  MessageLog log;
  w.SandAndTube();
  auto* p = w.Enter<TSubForm_MP_VypPrurez>(kModeVypPrurez);
  ASSERT_NE(p, nullptr);
  p->BT_PridatClick();
  p->SelectCase(2);
  p->FE_ModulK->SetValue(50);
  p->FE_ModulK->OnChangedValue(p->FE_ModulK);
  p->BT_PridatClick();
  TMPVypPrurezList& cases = w.Stage().GetPrurezy();
  ASSERT_EQ(cases.GetCount(), 3);
  EXPECT_EQ(p->SelectedIndex(), 3);
  EXPECT_DOUBLE_EQ(cases.GetPrurez(3)->k, 50.0);
  p->BT_OdstranitClick();
  EXPECT_EQ(p->SelectedIndex(), 2);
  p->SelectCase(1);
  p->BT_OdstranitClick();
  EXPECT_EQ(p->SelectedIndex(), 1);
  EXPECT_DOUBLE_EQ(cases.GetPrurez(1)->k, 50.0);
  p->BT_OdstranitClick();
  EXPECT_EQ(cases.GetCount(), 0);
  EXPECT_EQ(p->SelectedIndex(), 0);
  EXPECT_FALSE(p->FE_ModulK->isEnabled());
  EXPECT_FALSE(p->BT_Odstranit->isEnabled());
  EXPECT_TRUE(Results(*p).empty());
}

TEST(MicropileRootFrame, EachMethodShowsItsOwnRows) {
  Window w;
  MessageLog log;
  w.SandAndTube();
  auto* k = w.Enter<TSubForm_MP_VypKoren>(kModeVypKoren);
  ASSERT_NE(k, nullptr);
  ASSERT_EQ(k->CX_MetodaVypoctu->count(), 5);
  const struct {
    std::int32_t Metoda;
    bool Rows[3];
    bool Help[3];
  } cases[] = {{mkBazant, {false, false, false}, {false, false, false}},
               {mkBowles, {false, false, false}, {false, false, false}},
               {mkZweck, {false, false, false}, {false, false, false}},
               {mkLittlejohn, {false, true, false}, {false, false, false}},
               {mkLizzi, {true, false, false}, {true, false, false}}};
  for (const auto& c : cases) {
    k->CX_MetodaVypoctu->setCurrentIndex(c.Metoda);
    emit k->CX_MetodaVypoctu->activated(c.Metoda);
    EXPECT_EQ(w.Stage().GetKoreny().GetKoren(1)->Metoda, c.Metoda);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(k->Rows[i].Edit->isVisible(), c.Rows[i]) << c.Metoda << " row " << i;
      EXPECT_EQ(k->Rows[i].Help->isVisible(), c.Help[i]) << c.Metoda << " row " << i;
    }
  }
}

// Each check names its own frame in the "Editace" window; the grouting pressure refuses a value
// outside its range as the field is left, keeping the case's value.
TEST(MicropileRootFrame, ItsCaptionIsItsOwnAndThePressureIsCheckedAsItIsLeft) {
  Window w;
  MessageLog log;
  w.SandAndTube();
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  ASSERT_NE(w.Enter<TSubForm_MP_VypPrurez>(kModeVypPrurez), nullptr);
  EXPECT_EQ(w.Form->TW_Edit->windowTitle(), QString::fromUtf8("Editace - Výpočet průřezu"));
  auto* k = w.Enter<TSubForm_MP_VypKoren>(kModeVypKoren);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(w.Form->TW_Edit->windowTitle(), QString::fromUtf8("Editace - Výpočet kořenu"));
  k->CX_MetodaVypoctu->setCurrentIndex(mkLittlejohn);
  emit k->CX_MetodaVypoctu->activated(mkLittlejohn);
  TFloatEdit* pressure = k->Rows[1].Edit;
  TypeKeys(pressure, "250", true);
  ASSERT_TRUE(log.Texts.empty()) << log.Texts.front();
  for (const char* typed : {"nan", "-1", "1e90"}) {
    log.Texts.clear();
    TypeKeys(pressure, typed, true);
    ASSERT_EQ(log.Texts.size(), 1u) << typed;
    EXPECT_EQ(log.Texts[0].rfind("Velikost injekčního tlaku: ", 0), 0u) << log.Texts[0];
    EXPECT_EQ(pressure->text(), "250.00") << typed;
    EXPECT_TRUE(pressure->hasFocus()) << typed;
    EXPECT_DOUBLE_EQ(w.Stage().GetKoreny().GetKoren(1)->Parametr2, 250.0) << typed;
  }
}

TEST(MicropileMainWindow, ASaveFailingHalfWayLeavesTheOldFileAndTheModifiedMark) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.SandAndTube();
  const std::string file = dir.filePath(QStringLiteral("kept.qmp")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(file));
  const std::string before = ReadBytes(file);
  // Enough cases that the file outgrows the limit.
  for (int i = 0; i < 2000; ++i) w.Stage().GetPrurezy().Add(new TMPVypPrurez);
  w.Doc().VypPrurezChanged();
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = before.size() + 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = w.Form->SaveToFile(file);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Chyba při zápisu do souboru " + file + "!"});
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_TRUE(w.Doc().GetModified());
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path().toStdString())) ++files;
  EXPECT_EQ(files, 1u);
}

// The micropile drawing's line width is read as its entry takes it: a job holding another is
// refused whole, not opened with the default put in its place.
TEST(MicropileDrawingSettings, ReadOnlyALineWidthTheirEntryTakes) {
  velt::test::ExpectLineWidthReader<TNastaveniMP_Geometrie>(
      [](TNastaveniMP_Geometrie& S, double V) { S.TloustkaCary = V; });
}

}  // namespace
