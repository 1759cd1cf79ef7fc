// The zaruro-wall window: the block frame (the construction-rule notice, materials given to
// blocks without one, the mesh overlap and its anchorage on the drawing and in the dialog), the
// materials frame and dialog with its help, the joint design frame with its four checks, the
// window's modes and files, and the whole path through the driver as a new user meets it.

#include "DunmarTestSupport.h"

#include "DialogTestUtil.h"
#include "ProgramTestUtil.h"
#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "DunmarModule.cpp"

#include "Dlg_InfoStrList.h"
#include "GDEDimLayer.h"
#include "VGLSchem.h"
#include "VKota.h"
#include "FClasses.h"
#include "KVModuleInfo.h"
#include "QLZ_Vypocet_Base.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCPshRad.h"
#include "ReportUi.h"
#include "TLZ_Nastaveni.h"
#include "TLZ_ZadaneSily.h"
#include "TL_SpoctenaSila.h"
#include "WRStream.h"
#include "WallWindowTestSupport.h"
#include "RichJob.h"
#include "ZaruroZ_1Material.h"
#include "ZaruroZ_1TvarZdi.h"
#include "ZaruroZ_Dimenzace.h"
#include "ZaruroZ_Main.h"
#include "ZaruroZ_Material.h"
#include "ZaruroZ_TvarZdi.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::walls;
using velt::zaruro::TForm_Main;
using walltest::MessageLog;

// The window over the default wall of three blocks (2.0, 1.5, 1.0 x 0.5 m, steps 0.5) of one
// material in a dry sand, classical theory.
struct Window {
  Window() {
    SetModuleVersionInfo({"VELT", "Zaruro", "VELT Zaruro", "1.0.0.0"});
    SetCommandLineArgs({"Dunmar"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1200, 800);
    Form->show();
    QApplication::processEvents();
    // The fixture's document moves into the window through the stream, as a file would; its
    // texts stay with the fixture.
    Form->SetDocument(walltest::Reread(Fixture.doc));
  }
  ~Window() {
    OnBlockItemDialogShown = nullptr;
    OnInfoStringsShown = nullptr;
    Form.reset();
    SetCommandLineArgs({});
  }
  TZaruroBase& Doc() { return *Form->GetDocument(); }
  TZaruroBlok& Block(std::int32_t I) { return *Doc().GetBloky().GetBlok(I); }
  template <class Frame>
  Frame* Open(std::int32_t Mode) {
    Form->ModeButtons[Mode]->click();
    QApplication::processEvents();
    return dynamic_cast<Frame*>(Form->CurrentFrame());
  }
  dunmartest::Document Fixture;
  std::unique_ptr<TForm_Main> Form;
};

template <class Dialog>
void WithDialog(std::function<void(Dialog&)> Action, bool& Seen) {
  OnBlockItemDialogShown = [Action, &Seen](TBlockItemDialog* D) {
    Seen = true;
    Action(*static_cast<Dialog*>(D));
  };
}

TZaruroMaterial* AddMaterial(TZaruroBase& Doc, const char* Name, double Gama) {
  auto* m = new TZaruroMaterial;
  m->Nazev = Name;
  m->Gama = Gama;
  Doc.GetMaterialy().Add(m);
  return m;
}

// --- Shape ------------------------------------------------------------------------------------------

TEST(ZaruroShapeFrame, ABlockHigherThanTheRulesAllowShowsTheNotice) {
  Window w;
  auto* f = w.Open<TSubForm_Zaruro_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->LA_InfoKonstrukcniZasady->isVisibleTo(f));
  TLayer_Zaruro_TvarZdi& layer = *w.Form->ShapeLayer();
  // Item 1 is block 2: its height.
  layer.SetDimensionValue(1, 0, 1.25);
  EXPECT_EQ(w.Block(2).Vyska, 1.25);
  EXPECT_TRUE(f->LA_InfoKonstrukcniZasady->isVisibleTo(f));
  EXPECT_TRUE(f->BB_Podrobne->isVisibleTo(f));
  EXPECT_EQ(f->LA_InfoKonstrukcniZasady->text(), QString::fromUtf8("Konstrukční zásady porušeny."));
  // "P&odrobně" writes the rules report.
  report::RegisterReportUiClasses();
  QString shown;
  f->OnPreview = [&](velt::report::IVeltVystupPreview*) { shown = QStringLiteral("yes"); };
  f->BB_Podrobne->click();
  EXPECT_FALSE(shown.isEmpty());
  layer.SetDimensionValue(1, 0, 1.2);
  EXPECT_FALSE(f->LA_InfoKonstrukcniZasady->isVisibleTo(f));
  EXPECT_FALSE(f->BB_Podrobne->isVisibleTo(f));
  // A height of 0.04 is refused; a step of 0 is taken.
  layer.SetDimensionValue(1, 0, 0.04);
  EXPECT_EQ(w.Block(2).Vyska, 1.2);
  layer.SetDimensionValue(1, 2, 0);
  EXPECT_EQ(w.Block(2).Odstup, 0);
  // The foot has no step: two dimensions without a mesh, and "-" in the grid.
  EXPECT_EQ(layer.GetDimensionCount(0), 2);
  EXPECT_EQ(layer.GetDimensionCount(1), 3);
}

// A block's height typed on the drawing below the least its field takes (0.1 m) is refused naming
// the height, and the edit over the dimension shows again the height in use, so that the next Enter
// takes what it shows; the least height is taken.
TEST(ZaruroShapeFrame, ARefusedHeightTypedOnTheDrawingGivesWayToTheHeightInUse) {
  Window w;
  ASSERT_NE(w.Open<TSubForm_Zaruro_TvarZdi>(kModeGeometrie), nullptr);
  TLayer_Zaruro_TvarZdi& layer = *w.Form->ShapeLayer();
  TSchemaControl* view = nullptr;
  for (QWidget* widget : w.Form->findChildren<QWidget*>())
    if (auto* v = dynamic_cast<TSchemaControl*>(widget); v && v->isVisible() && v->GetWorld()) view = v;
  ASSERT_NE(view, nullptr);
  // Item 1 is block 2: its height, where the layer draws it.
  layer.Dimension()->SetWorld(view->GetWorld());
  layer.Dimension()->Draw = false;
  layer.Dimension()->SetPlace(layer.DimensionPlaces(view->GetWorld(), 1)[0]);
  layer.DrawItemDimension(1, 0);
  layer.Dimension()->SetPlace(TDimensionPlace{});
  layer.Dimension()->Draw = true;
  ASSERT_FALSE(layer.StartDimensionEdit(view, 1, layer.Dimension()->Geometry.TextCentre, Qt::LeftButton));
  ASSERT_EQ(layer.EditIndex(), 0);
  const double height = w.Block(2).Vyska;
  const QString inUse = layer.Edit()->text();
  for (const char* refused : {"0.04", "0", "-1"}) {
    SCOPED_TRACE(refused);
    MessageLog log;
    layer.Edit()->setText(QString::fromLatin1(refused));
    EXPECT_FALSE(layer.CommitDimensionEdit(view));
    ASSERT_EQ(log.Texts.size(), 1u);
    EXPECT_EQ(log.Texts[0].rfind("Výška: Hodnota musí být v rozsahu", 0), 0u) << log.Texts[0];
    EXPECT_EQ(layer.Edit()->text(), inUse);
    EXPECT_EQ(w.Block(2).Vyska, height);
  }
  {
    MessageLog log;
    EXPECT_TRUE(layer.CommitDimensionEdit(view)) << "what the edit shows is taken";
    EXPECT_TRUE(log.Texts.empty());
    layer.Edit()->setText(QStringLiteral("0.1"));
    EXPECT_TRUE(layer.CommitDimensionEdit(view));
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
  layer.CloseDimensionEdit(view);
  EXPECT_EQ(w.Block(2).Vyska, 0.1);
}

TEST(ZaruroShapeFrame, AnAnchorageDraggedToZeroSwitchesTheMeshOverlapOff) {
  Window w;
  TZaruroBlok& top = w.Block(3);
  top.PresahSite = true;
  top.Kotveni = 1.5;
  top.Unosnost = 10;
  w.Doc().StructureChanged();
  auto* f = w.Open<TSubForm_Zaruro_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  TLayer_Zaruro_TvarZdi& layer = *w.Form->ShapeLayer();
  ASSERT_EQ(layer.GetDimensionCount(2), 4);
  EXPECT_EQ(layer.GetDimensionValue(2, 3), 1.5);
  const TColor anchorage = layer.Settings->BarvaKotveni;
  const QImage with = walltest::Canvas(*w.Form);
  layer.SetDimensionValue(2, 3, 0);
  EXPECT_FALSE(top.PresahSite);
  EXPECT_EQ(top.Kotveni, 1.5);
  EXPECT_EQ(layer.GetDimensionCount(2), 3);
  // The line is gone (the drawing's detail dimensions share its colour, so fewer pixels remain).
  const QImage without = walltest::Canvas(*w.Form);
  EXPECT_LT(walltest::CountColour(without, anchorage) + 20, walltest::CountColour(with, anchorage));
  // The grid shows no capacity and no anchorage for the top row.
  EXPECT_TRUE(std::isnan(f->CellValue(3, 4)) || f->CellValue(3, 4) == UnsetDouble());
}

TEST(ZaruroShapeFrame, ShowingTheFrameGivesBlocksWithoutMaterialTheFirstOne) {
  Window w;
  TZaruroMaterial* first = w.Doc().GetMaterialy().GetMaterial(1);
  AddMaterial(w.Doc(), "Druhý", 18);
  w.Block(1).Material = nullptr;
  w.Block(3).Material = w.Doc().GetMaterialy().GetMaterial(2);
  auto* f = w.Open<TSubForm_Zaruro_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(w.Block(1).Material, first);
  EXPECT_EQ(w.Block(3).Material, w.Doc().GetMaterialy().GetMaterial(2));
  EXPECT_EQ(f->CellText(3, 6), QString::fromUtf8("Druhý"));
}

TEST(ZaruroShapeFrame, TheDialogInsertsAtTheTopRowAndKeepsWhatWasTypedUnderTheMeshBox) {
  Window w;
  auto* f = w.Open<TSubForm_Zaruro_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  AddMaterial(w.Doc(), "Druhý", 18);
  f->CG_Bloky->Cells()->SetFocusedRow(0);
  bool seen = false;
  WithDialog<velt::zaruro::TQL_Dlg_1_Blok>(
      [&](velt::zaruro::TQL_Dlg_1_Blok& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Vsunutý blok"));
        EXPECT_EQ(d.CX_MaterialVyplne->count(), 3);
        EXPECT_EQ(d.CX_MaterialVyplne->currentIndex(), 1);
        EXPECT_FALSE(d.FE_Kotveni->isEnabled());
        d.CB_PresahSite->click();
        EXPECT_TRUE(d.FE_Kotveni->isEnabled());
        d.FE_Kotveni->SetValue(2.5);
        d.FE_Unosnost->SetValue(12);
        // Off and on again: the typed values come back.
        d.CB_PresahSite->click();
        EXPECT_TRUE(d.FE_Kotveni->text().trimmed().isEmpty());
        d.CB_PresahSite->click();
        EXPECT_EQ(d.FE_Kotveni->Value(), 2.5);
        d.FE_Sirka->SetValue(0.8);
        d.CX_MaterialVyplne->setCurrentIndex(2);
        EXPECT_TRUE(d.BB_PridejClick());
        d.reject();
      },
      seen);
  f->BB_Vsunout->click();
  ASSERT_TRUE(seen);
  ASSERT_EQ(w.Doc().GetBloky().GetCount(), 4);
  EXPECT_EQ(w.Block(3).Sirka, 0.8);
  EXPECT_TRUE(w.Block(3).PresahSite);
  EXPECT_EQ(w.Block(3).Kotveni, 2.5);
  EXPECT_EQ(w.Block(3).Unosnost, 12);
  EXPECT_EQ(w.Block(3).Material, w.Doc().GetMaterialy().GetMaterial(2));
  EXPECT_EQ(w.Block(4).Sirka, 1.0);
}

// --- Materials --------------------------------------------------------------------------------------

TEST(ZaruroMaterialFrame, AddingProposesTheNextNumberWithTheFocusedValues) {
  Window w;
  AddMaterial(w.Doc(), "Druhý", 18.5);
  auto* f = w.Open<TSubForm_Zaruro_Material>(kModeMaterial);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->CG_Materialy->Rows().Count(), 2);
  f->CG_Materialy->Cells()->SetFocusedRow(1);
  MessageLog log;
  bool seen = false;
  WithDialog<TQL_Dlg_1_Material>(
      [&](TQL_Dlg_1_Material& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Nový materiál"));
        EXPECT_EQ(d.TE_Nazev->text(), QString::fromUtf8("Materiál číslo 3"));
        EXPECT_EQ(d.FE_Vypln_Gama->Value(), 18.5);
        // The unit weight lies between 10 and 30, both included.
        for (const auto& [text, valid] : {std::pair{"9.99", false}, {"30.01", false}, {"10", true}, {"30", true}}) {
          d.FE_Vypln_Gama->setText(QString::fromUtf8(text));
          EXPECT_EQ(d.BB_PridejClick(), valid) << text;
        }
        EXPECT_EQ(log.Texts.size(), 2u);
        // The next proposal counts the two just added.
        EXPECT_EQ(d.TE_Nazev->text(), QString::fromUtf8("Materiál číslo 5"));
        // The help in the fixed-width font at 465 x 300.
        bool help = false;
        OnInfoStringsShown = [&](TDlg_InfoStringList* I) {
          help = true;
          EXPECT_EQ(I->size(), QSize(465, 300));
          EXPECT_TRUE(QFontInfo(I->ME_Informace->font()).fixedPitch());
          EXPECT_FALSE(I->ME_Informace->toPlainText().trimmed().isEmpty());
          I->BB_OK->click();
        };
        d.BB_Napoveda->click();
        EXPECT_TRUE(help);
        d.reject();
      },
      seen);
  f->BB_Pridat->click();
  ASSERT_TRUE(seen);
  ASSERT_EQ(w.Doc().GetMaterialy().GetCount(), 4);
  EXPECT_EQ(w.Doc().GetMaterialy().GetMaterial(3)->Gama, 10);
  EXPECT_EQ(w.Doc().GetMaterialy().GetMaterial(4)->Gama, 30);
  EXPECT_EQ(w.Doc().GetMaterialy().GetMaterial(4)->Nazev, "Materiál číslo 4");
  EXPECT_EQ(f->CG_Materialy->Rows().Count(), 4);
}

TEST(ZaruroMaterialFrame, DeletingAMaterialLeavesItsBlocksWithoutOneAndTheCheckNamesTheFirst) {
  Window w;
  TZaruroMaterial* other = AddMaterial(w.Doc(), "Druhý", 18);
  w.Block(1).Material = other;
  w.Block(3).Material = other;
  auto* f = w.Open<TSubForm_Zaruro_Material>(kModeMaterial);
  ASSERT_NE(f, nullptr);
  f->CG_Materialy->Cells()->SetFocusedRow(1);
  MessageLog log;
  log.Answers = {mrYes};
  f->BB_OdstranitClick();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Opravdu odstranit materiál: Druhý");
  EXPECT_EQ(w.Doc().GetMaterialy().GetCount(), 1);
  EXPECT_EQ(w.Block(1).Material, nullptr);
  EXPECT_NE(w.Block(2).Material, nullptr);
  EXPECT_EQ(w.Block(3).Material, nullptr);
  // The verification is refused with the first block named.
  log.Texts.clear();
  w.Form->ModeButtons[kModePosouzeni]->click();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "V bloku číslo 1 není přiřazen materiál\rOpravte zadání!");
  EXPECT_EQ(w.Form->CurrentMode(), kModeMaterial);
  // Without materials only adding is offered.
  log.Answers = {mrYes};
  f->BB_OdstranitClick();
  EXPECT_EQ(w.Doc().GetMaterialy().GetCount(), 0);
  EXPECT_FALSE(f->BB_Editovat->isEnabled());
  EXPECT_FALSE(f->BB_Odstranit->isEnabled());
  EXPECT_FALSE(f->GB_Vypln->isEnabled());
  EXPECT_TRUE(f->BB_Pridat->isEnabled());
}

// --- Design -----------------------------------------------------------------------------------------

TEST(ZaruroDesignFrame, JointsFourChecksAndTheMeshOverlapsCoefficient) {
  Window w;
  TZaruroBlok& top = w.Block(3);
  top.PresahSite = true;
  top.Kotveni = 1.0;
  top.Unosnost = 10;
  w.Doc().StructureChanged();
  MessageLog log;
  auto* f = w.Open<TSubForm_Vypocet_Zaruro_Dimenzace>(kModeDimenzace);
  ASSERT_NE(f, nullptr) << (log.Texts.empty() ? "" : log.Texts[0]);
  TZaruroDimenzaceList& list = w.Doc().GetAktZaruroFaze()->GetDimenzace();
  ASSERT_EQ(list.GetCount(), 1);
  TZaruroDimenzace& r = *list.GetDimenzace(1);
  EXPECT_EQ(r.Spara, 1);
  f->SE_CisloSpary->setValue(5);
  EXPECT_EQ(f->SE_CisloSpary->value(), 1);
  f->SE_CisloSpary->setValue(2);
  EXPECT_EQ(r.Spara, 2);
  for (QLabel* l : {f->LA_Preklopeni_2, f->LA_Posunuti_2, f->LA_Spiraly_2, f->LA_HorniTazenaSit_2})
    EXPECT_TRUE(l->text() == QStringLiteral("VYHOVUJE") || l->text() == QStringLiteral("NEVYHOVUJE"))
        << l->objectName().toStdString();

  // Each caption, verdict and percentage is read whole, the three of a row side by side; the
  // widest texts they take are measured.
  QLabel* const rows[][3] = {{f->LA_Preklopeni_1, f->LA_Preklopeni_2, f->LA_Preklopeni_3},
                             {f->LA_Posunuti_1, f->LA_Posunuti_2, f->LA_Posunuti_3},
                             {f->LA_Spiraly_1, f->LA_Spiraly_2, f->LA_Spiraly_3},
                             {f->LA_HorniTazenaSit_1, f->LA_HorniTazenaSit_2, f->LA_HorniTazenaSit_3}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]->text().toStdString());
    const QFontMetrics m(row[0]->font());
    EXPECT_GE(row[0]->width(), m.horizontalAdvance(row[0]->text()));
    EXPECT_GE(row[1]->width(), m.horizontalAdvance(QStringLiteral("NEVYHOVUJE")));
    EXPECT_GE(row[2]->width(), m.horizontalAdvance(QStringLiteral("(1000.0%)")));
    EXPECT_LT(row[0]->geometry().right(), row[1]->x());
    EXPECT_LT(row[1]->geometry().right(), row[2]->x());
    EXPECT_LE(row[2]->geometry().right(), f->GB_Dimenzace->contentsRect().right());
  }

  // The mesh overlap's force out of the joint's sums.
  const TTLSpoctenaSilaList& forces = w.Doc().GetAktZaruroFaze()->GetSpocteneSily();
  int mesh = -1;
  for (std::int32_t i = 1; i <= forces.GetCount(); ++i)
    if (forces.GetSila(i)->Nazev.rfind("Přesah sítě", 0) == 0) mesh = i - 1;
  ASSERT_GE(mesh, 0);
  const double h = r.SumH, m = r.SumM;
  f->FC_Koef->SetValue(1.0);
  r.SumH = 12345;
  f->CG_SpocteneSilyDataWrite(mesh, 5);
  EXPECT_EQ(r.SumH, 12345);
  r.SumH = h;
  f->FC_Koef->SetValue(0.0);
  f->CG_SpocteneSilyDataWrite(mesh, 5);
  EXPECT_TRUE(r.SumH != h || r.SumM != m);

  // The only record deleted: nothing computed in all four rows, an empty grid.
  f->BB_Posouzeni_Del->click();
  for (QLabel* l : {f->LA_Preklopeni_2, f->LA_Posunuti_2, f->LA_Spiraly_2, f->LA_HorniTazenaSit_2})
    EXPECT_EQ(l->text(), QString::fromUtf8("Nepočítám")) << l->objectName().toStdString();
  EXPECT_EQ(f->CG_SpocteneSily->Rows().Count(), 0);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
}

// --- Window -----------------------------------------------------------------------------------------

TEST(ZaruroMainWindow, MaterialsStandBeforeTheShapeAndDrawNoLayer) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  ASSERT_NE(f.ModeButtons[kModeMaterial], nullptr);
  EXPECT_LT(f.ModeButtons[kModeMaterial]->y(), f.ModeButtons[kModeGeometrie]->y());
  auto* frame = w.Open<TSubForm_Zaruro_Material>(kModeMaterial);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(f.ShapeLayer()->Active());
  EXPECT_TRUE(f.LayerZadaneSily->GetVisible());
  EXPECT_FALSE(f.LayerPosouzeni->GetVisible());
  EXPECT_FALSE(f.LayerDimenzace->GetVisible());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
}

TEST(ZaruroMainWindow, TheDesignOfOneBlockIsRefusedByTheInputCheck) {
  Window w;
  w.Doc().GetBloky().AtClear(3);
  w.Doc().GetBloky().AtClear(2);
  w.Doc().StructureChanged();
  MessageLog log;
  w.Form->ModeButtons[kModeGeometrie]->click();
  w.Form->ModeButtons[kModeDimenzace]->click();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Minimální počet bloků pro posouzení jsou dva.\rOpravte zadání!");
  EXPECT_EQ(w.Form->CurrentMode(), kModeGeometrie);
}

TEST(ZaruroMainWindow, APrefabricatedWallFileIsRefusedAndTheDocumentStays) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  const std::string other = dir.filePath(QStringLiteral("x.qpz")).toStdString();
  SaveDataFile(other, {0x10000016, 1, "VAda"}, [&](TStream& Stream) { WriteObject(Stream, &w.Doc(), 0); });
  TZaruroBase* before = w.Form->GetDocument();
  EXPECT_FALSE(w.Form->LoadFromFile(other));
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Tento soubor nebyl vytvořen programem Zaruro!"});
  EXPECT_EQ(w.Form->GetDocument(), before);
}

// Every mode opens its frame with its layers; the desktop holds the shape's settings page.
TEST(ZaruroMainWindow, EveryModeBringsItsFrame) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  const std::pair<std::int32_t, const char*> frames[] = {
      {kModeDesktop, "TSubForm_NastaveniKresby"}, {kModeProfil, "TSubForm_Profil1D"},
      {kModeZeminy, "TSubForm_Zeminy"},           {kModePrirazeni, "TSubForm_Prirazeni1D"},
      {kModeMaterial, "TSubForm_Zaruro_Material"},
      {kModeGeometrie, "TSubForm_Zaruro_TvarZdi"},      {kModeRiruz, "TSubForm_Riruz"},
      {kModeVoda, "TSubForm_Voda"},               {kModePritizeni, "TSubForm_Pritizeni"},
      {kModeOdporNaLici, "TSubForm_OdporNaLici"}, {kModeZadaneSily, "TSubForm_ZadaneSily"},
      {kModeNastaveni, "TSubForm_Nastaveni"},     {kModePosouzeni, "TSubForm_Vypocet_Posouzeni"},
      {kModeDimenzace, "TSubForm_Vypocet_Zaruro_Dimenzace"},
  };
  for (const auto& [mode, name] : frames) {
    f.ModeButtons[mode]->click();
    QApplication::processEvents();
    ASSERT_EQ(f.CurrentMode(), mode) << name << (log.Texts.empty() ? "" : ": " + log.Texts[0]);
    ASSERT_NE(f.CurrentFrame(), nullptr);
    EXPECT_TRUE(f.CurrentFrame()->inherits(name)) << f.CurrentFrame()->metaObject()->className() << " for " << name;
    EXPECT_EQ(f.ShapeLayer()->Active(), mode == kModeGeometrie) << name;
    EXPECT_EQ(f.LayerDimenzace->GetVisible(), mode == kModeDimenzace) << name;
    if (mode == kModeDesktop) EXPECT_NE(f.CurrentFrame()->findChild<TSubForm_NastaveniBlokyZdi*>(), nullptr);
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
}

// --- The whole path ---------------------------------------------------------------------------------

// Hand statics of the default wall (blocks 2.0, 1.5 and 1.0 m wide, 0.5 m high, steps 0.5 m, fill
// gamma 20) in a dry sand phi 30, c 0, gamma 18, delta 0, classical theory, Ka = 1/3. The whole
// wall: W = 45 kN/m at 1.194 m from the toe, Ea = 0.5 18 1.5^2 / 3 = 6.75 kN/m at 0.5 m:
// overturning 53.75 / 3.375 = 15.93, sliding 45 tan 30 / 6.75 = 3.849; against 1.5 the
// utilisations 9.4 % and 39.0 %. Joint 2 under the top block: W = 10 at 0.5 m, Ea = 0.75 at
// 1/6 m: overturning 5 / 0.125 = 40, sliding 10 tan 30 / 0.75 = 7.70, so 3.75 % and 19.5 %.
void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  ASSERT_EQ(Form.CurrentMode(), kModeProfil);
  walltest::AddSandAndAssignIt(Form, kModeZeminy, kModePrirazeni);
  if (::testing::Test::HasFatalFailure()) return;
  // A material of the default values, added in its dialog.
  Form.ModeButtons[kModeMaterial]->click();
  auto* materials = dynamic_cast<TSubForm_Zaruro_Material*>(Form.CurrentFrame());
  ASSERT_NE(materials, nullptr);
  bool seen = false;
  WithDialog<TQL_Dlg_1_Material>(
      [&](TQL_Dlg_1_Material& d) {
        EXPECT_EQ(d.TE_Nazev->text(), QString::fromUtf8("Materiál číslo 1"));
        d.TE_Nazev->setText(QString::fromUtf8("Kámen"));
        d.FE_Vypln_Gama->SetValue(20);
        d.BB_Pridej->click();
        d.BB_Storno->click();
      },
      seen);
  materials->BB_Pridat->click();
  ASSERT_TRUE(seen);
  ASSERT_EQ(Form.GetDocument()->GetMaterialy().GetCount(), 1);
  // The new wall's three blocks take the material when the shape is shown.
  Form.ModeButtons[kModeGeometrie]->click();
  auto* shape = dynamic_cast<TSubForm_Zaruro_TvarZdi*>(Form.CurrentFrame());
  ASSERT_NE(shape, nullptr);
  ASSERT_EQ(Form.GetDocument()->GetBloky().GetCount(), 3);
  EXPECT_NE(Form.GetDocument()->GetBloky().GetBlok(1)->Material, nullptr);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) Form.grab().save(QString::fromLocal8Bit(keep) + "/dunmar_geometrie.png");
  Form.ModeButtons[kModeNastaveni]->click();
  auto* settings = dynamic_cast<TSubForm_Nastaveni*>(Form.CurrentFrame());
  ASSERT_NE(settings, nullptr);
  settings->RB_Klasika->click();

  Form.ModeButtons[kModePosouzeni]->click();
  auto* verification = dynamic_cast<TSubForm_Vypocet_Posouzeni*>(Form.CurrentFrame());
  ASSERT_NE(verification, nullptr) << (Log.Texts.empty() ? "" : Log.Texts[0]);
  EXPECT_EQ(verification->LA_Preklopeni_3->text().trimmed(), QStringLiteral("(9.4%)"));
  EXPECT_EQ(verification->LA_Posunuti_3->text().trimmed(), QStringLiteral("(39.0%)"));
  // No bearing capacity entered yet: the bearing is not checked.
  EXPECT_EQ(verification->LA_ZaklPuda_2->text(), QString::fromUtf8("NEPOSOUZENO"));
  EXPECT_EQ(verification->LA_ZaklPuda_3->text(), QString());
  bool anotherFailed = false;
  for (QLabel* l : {verification->LA_Preklopeni_2, verification->LA_Posunuti_2, verification->LA_Excentr_2})
    anotherFailed = anotherFailed || l->text() == QStringLiteral("NEVYHOVUJE");

  Form.ModeButtons[kModeDimenzace]->click();
  auto* design = dynamic_cast<TSubForm_Vypocet_Zaruro_Dimenzace*>(Form.CurrentFrame());
  ASSERT_NE(design, nullptr) << (Log.Texts.empty() ? "" : Log.Texts[0]);
  design->SE_CisloSpary->setValue(2);
  const TZaruroDimenzace& r = *Form.GetDocument()->GetAktZaruroFaze()->GetDimenzace().GetDimenzace(1);
  EXPECT_NEAR(r.Vyuziti[1], 3.75, 1e-6);
  EXPECT_NEAR(r.Vyuziti[2], 1.5 / (std::tan(M_PI / 6) * 10 / 0.75) * 100, 1e-6);
  EXPECT_TRUE(design->LA_Preklopeni_3->text().startsWith(QStringLiteral("(3."))) << design->LA_Preklopeni_3->text().toStdString();
  EXPECT_EQ(design->LA_Posunuti_3->text().trimmed(), QStringLiteral("(19.5%)"));
  const QImage joint = walltest::Canvas(Form);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) joint.save(QString::fromLocal8Bit(keep) + "/dunmar_dimenzace.png");
  EXPECT_GT(walltest::CountColour(joint, 0x00FF00), 30);

  // The report of every record, printed to a PDF: the factors themselves.
  const QString text = walltest::PrintedReport(Form, Dir / "vystup.pdf");
  ASSERT_FALSE(text.isEmpty());
  for (const char* expected : {"Posouzení spáry zaruro zdi č. 1 (Zeď)", "Posouzení spáry nad blokem číslo 2",
                               "Spára na překlopení", "15.93 > 1.50", "40.00 > 1.50", "7.70 > 1.50", "VYHOVUJE",
                               "Kámen", "Písek"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The report says of the bearing what the screen says.
  walltest::ExpectBearingNotChecked(text, "ZEĎ", anotherFailed);

  // Entered, Rd is checked against the pressure under the effective width.
  Form.ModeButtons[kModePosouzeni]->click();
  verification = dynamic_cast<TSubForm_Vypocet_Posouzeni*>(Form.CurrentFrame());
  ASSERT_NE(verification, nullptr);
  walltest::ExpectBearingCheckedWhenEntered(
      *verification, Form.GetDocument()->GetAktFaze()->GetPosouzeni().GetPosouzeni(1)->Vysledky[TTLPosouzeni::vSigma]);

  Form.ModeButtons[kModeProfil]->click();
  const fs::path file = Dir / "zed.qga", again = Dir / "znovu.qga";
  walltest::SaveReopenSave<TForm_Main, TZaruroBase>(Form, file, again);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(Form.GetDocument()->GetMaterialy().GetCount(), 1);
  EXPECT_EQ(walltest::FileText(again), walltest::FileText(file));
  EXPECT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  // Every mode printed, the canvas repainted after each print, and the whole report read with
  // the module's own texts.
  velt::test::ExpectEveryPrintAndTheWholeReport(Form, Dir, "Dunmarmod");
  Ran = true;
}

TEST(ZaruroWholePath, TheDefaultWallIsVerifiedDesignedPrintedSavedAndReopenedThroughTheDriver) {
  QTemporaryDir dir;
  MessageLog log;
  velt::test::TPrintAdministration printing;
  SetModuleVersionInfo({"VELT", "Zaruro", "VELT Zaruro", "1.0.0.0"});
  dunmartest::CzechTexts texts;
  TZaruroBase task;
  task.Loaded();
  task.SetModified(false);
  com::ComPtr<TVeltZaruro4> driver(new TVeltZaruro4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  ASSERT_EQ(driver->SetString(2, "Zeď"), com::S_OK);
  com::ComPtr<com::IStream> stream = velt::test::TaskStream(task);
  bool ran = false;
  velt::test::WhenShown(velt::test::Named("Form_Main"), [&](QWidget* W) {
    UseTheWindow(*static_cast<TForm_Main*>(W), dir.path().toStdString(), log, ran);
    velt::test::Click(W, "BB_OK");
  });
  std::int16_t changed = 0;
  driver->ExecuteDialog(stream.Get(), &changed);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  EXPECT_TRUE(ran);
}

}  // namespace

namespace {

// A block's height of 0.04 m, which the drawing refuses, is refused by "Editace bloku" too, and the
// message names the one range both take.
TEST(ZaruroShapeFrame, TheBlockDialogTakesTheHeightsTheDrawingTakes) {
  Window w;
  auto* f = w.Open<TSubForm_Zaruro_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  f->CG_Bloky->Cells()->SetFocusedRow(1);
  bool seen = false;
  MessageLog log;
  WithDialog<velt::zaruro::TQL_Dlg_1_Blok>(
      [&](velt::zaruro::TQL_Dlg_1_Blok& d) {
        d.FE_Vyska->setText(QStringLiteral("0.04"));
        d.accept();
        EXPECT_TRUE(d.isVisible());
        d.FE_Vyska->setText(QStringLiteral("0.05"));
        d.accept();
      },
      seen);
  f->BB_Editovat->click();
  ASSERT_TRUE(seen);
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_NE(log.Texts[0].find("<0.05, 1000.00>"), std::string::npos) << log.Texts[0];
  EXPECT_EQ(w.Block(2).Vyska, 0.05);
}

// A user's job whose block width is no number is refused on opening with the read error, and the
// job in use stays (before, it opened, and the job saved after it could not be opened again).
TEST(ZaruroMainWindow, AJobWhoseBlockHoldsNoNumberIsRefusedAndTheOpenDocumentStays) {
  Window w;
  MessageLog log;
  TZaruroBase* before = w.Form->GetDocument();
  EXPECT_FALSE(w.Form->LoadFromFile(std::string(VELT_SOURCE_DIR) +
                                    "/tests/programs/Dunmar/data/Dunmar-block-dimension-nan-opens-and-its-save-cannot-be-reopened.qsz"));
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_TRUE(velt::test::IsReadErrorMessage(log.Texts[0])) << log.Texts[0];
  EXPECT_EQ(w.Form->GetDocument(), before);
}

// A job whose soil is an undrained clay without friction, which the soil list takes, runs whole:
// before, the verification and the text print stopped naming the angle as out of range.
TEST(ZaruroMainWindow, AnUndrainedClayIsVerifiedAndPrinted) {
  QTemporaryDir dir;
  Window w;
  walltest::ExpectAnUndrainedClayRunsWhole(*w.Form, dir.path().toStdString(), "qsz");
}

// The rich job of the sweeps (data/rich.qsz): three blocks of one material on a sand of two interfaces, water
// behind, a strip surcharge, a given force, the front-face resistance, a verification with a
// coefficient and a bearing capacity, and a design, both computed. Built through the document and
// the window here; VELT_WRITE_RICH_JOB=1 writes it anew.
TEST(ZaruroRichJob, EveryListHoldsAnItemAndTheJobRunsWhole) {
  QTemporaryDir dir;
  Window w;
  velt::test::CheckRichJob(*w.Form, dir.path().toStdString(), "qsz",
                           fs::path(VELT_SOURCE_DIR) / "tests/programs/Dunmar/data/rich.qsz",
                           [&] { walltest::PutRichWallContent(*w.Form, kModePosouzeni, kModeDimenzace); });
  TTLFaze& stage = *w.Form->GetDocument()->GetAktFaze();
  EXPECT_EQ(stage.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(stage.GetPosouzeni().GetCount(), 1);
  EXPECT_GT(stage.GetSpocteneSily().GetCount(), 3);
}

}  // namespace
