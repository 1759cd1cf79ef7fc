// The prefabricated-wall window: the block frame (buttons by the number of blocks, the selection
// that keeps one block, inserting and editing through the one-block dialog, deleting, dimensions
// edited on the drawing), the joint design frame (joint limits, records, coefficients), the
// refusal of the design with one block, files of another program and without an extension, and
// the whole path through the driver as a new user meets it.

#include "EkvorTestSupport.h"

#include "DialogTestUtil.h"
#include "ProgramTestUtil.h"
#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "EkvorModule.cpp"

#include "FClasses.h"
#include "KVModuleInfo.h"
#include "QLZ_Vypocet_Base.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCPshRad.h"
#include "ReportUi.h"
#include "TLZ_Nastaveni.h"
#include "TL_SpoctenaSila.h"
#include "VAdaZ_1TvarZdi.h"
#include "VAdaZ_Dimenzace.h"
#include "VAdaZ_Main.h"
#include "VAdaZ_TvarZdi.h"
#include "WRStream.h"
#include "WallWindowTestSupport.h"
#include "RichJob.h"
#include "WindowOutputCheck.h"
#include "../../support/DamagedField.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::walls;
using velt::vada::TForm_Main;
using walltest::MessageLog;

constexpr std::uint8_t kFocus = 1u << c_BlokFocus, kSelect = 1u << c_BlokSelect, kDelete = 1u << c_BlokToDelete;

// The window over a document of blocks b x h in one dry sand, classical theory.
struct Window {
  explicit Window(std::vector<std::pair<double, double>> Blocks = {{1, 1}, {1, 1}}) : Fixture(std::move(Blocks)) {
    SetModuleVersionInfo({"VELT", "VAda", "VELT VAda", "1.0.0.0"});
    SetCommandLineArgs({"Ekvor"});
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
    Form.reset();
    SetCommandLineArgs({});
  }
  TPZedBase& Doc() { return *Form->GetDocument(); }
  TPZedBlok& Block(std::int32_t I) { return *Doc().GetBloky().GetBlok(I); }
  template <class Frame>
  Frame* Open(std::int32_t Mode) {
    Form->ModeButtons[Mode]->click();
    QApplication::processEvents();
    return dynamic_cast<Frame*>(Form->CurrentFrame());
  }
  ekvortest::Document Fixture;
  std::unique_ptr<TForm_Main> Form;
};

// The dialog the next click opens, handled by Action (which must close it).
void WithDialog(std::function<void(TQL_Dlg_1_Blok&)> Action, bool& Seen) {
  OnBlockItemDialogShown = [Action, &Seen](TBlockItemDialog* D) {
    Seen = true;
    Action(*static_cast<TQL_Dlg_1_Blok*>(D));
  };
}

// --- Shape ------------------------------------------------------------------------------------------

TEST(VAdaShapeFrame, ButtonsFollowTheNumberOfBlocks) {
  Window w({{1, 1}});
  auto* f = w.Open<TSubForm_VAda_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->BB_Vsunout->isEnabled());
  EXPECT_TRUE(f->BB_Editovat->isEnabled());
  EXPECT_FALSE(f->BB_Odstranit->isEnabled());
  w.Doc().GetBloky().Clear();
  w.Doc().StructureChanged();
  f->SetDocument(&w.Doc());
  EXPECT_EQ(f->CG_Bloky->Rows().Count(), 0);
  EXPECT_TRUE(f->BB_Pridat->isEnabled());
  EXPECT_FALSE(f->BB_Vsunout->isEnabled());
  EXPECT_FALSE(f->BB_Editovat->isEnabled());
  EXPECT_FALSE(f->BB_Odstranit->isEnabled());
  // The grid lists the top block first; the foot shows no step, friction or cohesion.
  w.Doc().GetBloky().Add(new TPZedBlok);
  auto* top = new TPZedBlok;
  top->b = 0.75;
  w.Doc().GetBloky().Add(top);
  w.Doc().StructureChanged();
  f->SetDocument(&w.Doc());
  EXPECT_EQ(f->RowBlock(0), 2);
  EXPECT_EQ(f->RowBlock(1), 1);
  EXPECT_TRUE(f->BB_Odstranit->isEnabled());
}

TEST(VAdaShapeFrame, SelectingEveryRowLeavesTheTopBlockUnselected) {
  Window w({{1, 1}, {1, 1}, {1, 1}});
  auto* f = w.Open<TSubForm_VAda_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  TRows& rows = f->CG_Bloky->Rows();
  for (int r = 0; r < 3; ++r) rows.SetLSelected(r, true);
  EXPECT_FALSE(rows.LSelected(0));
  EXPECT_TRUE(rows.LSelected(1));
  EXPECT_TRUE(rows.LSelected(2));
  EXPECT_EQ(w.Block(3).Flags & kSelect, 0);
  EXPECT_NE(w.Block(2).Flags & kSelect, 0);
  EXPECT_NE(w.Block(1).Flags & kSelect, 0);
  // The selected blocks go green on the drawing.
  EXPECT_GT(walltest::CountColour(walltest::Canvas(*w.Form), 0x00FF00), 100);

  // Deleting the selection asks with the counts; No brings the marks back, Yes deletes both.
  MessageLog log;
  log.Answers = {mrNo, mrYes};
  f->BB_OdstranitClick();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Chcete odstranit všechny vybrané bloky (aktuální počet: 2 z 3)");
  EXPECT_EQ(w.Block(1).Flags & (kSelect | kDelete), kSelect);
  EXPECT_EQ(w.Doc().GetBloky().GetCount(), 3);
  w.Block(3).b = 0.5;
  f->BB_OdstranitClick();
  ASSERT_EQ(w.Doc().GetBloky().GetCount(), 1);
  EXPECT_EQ(w.Block(1).b, 0.5);
  EXPECT_EQ(rows.Count(), 1);
  EXPECT_FALSE(f->BB_Odstranit->isEnabled());
}

TEST(VAdaShapeFrame, TheFocusedBlockIsDeletedAfterTheQuestion) {
  Window w({{1, 1}, {1, 1}, {1, 1}});
  auto* f = w.Open<TSubForm_VAda_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  w.Block(2).b = 0.8;
  f->FocusBlockRow(2);
  EXPECT_NE(w.Block(2).Flags & kFocus, 0);
  MessageLog log;
  log.Answers = {mrNo, mrYes};
  f->BB_OdstranitClick();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Chcete odstranit blok: 2");
  EXPECT_EQ(w.Block(2).Flags & kDelete, 0);
  f->BB_OdstranitClick();
  ASSERT_EQ(w.Doc().GetBloky().GetCount(), 2);
  EXPECT_EQ(w.Block(2).b, 1.0);
  EXPECT_EQ(f->CG_Bloky->Rows().Count(), 2);
  EXPECT_TRUE(w.Doc().GetModified());
}

TEST(VAdaShapeFrame, InsertingAtTheTopRowPutsEachNewBlockThirdAndTheDialogStaysOpen) {
  Window w({{1, 1}, {1, 1}, {1, 1}});
  auto* f = w.Open<TSubForm_VAda_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  w.Block(3).b = 0.5;
  f->CG_Bloky->Cells()->SetFocusedRow(0);
  bool seen = false;
  WithDialog(
      [&](TQL_Dlg_1_Blok& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Vsunutý blok"));
        EXPECT_EQ(d.BB_Pridej->text(), QString::fromUtf8("&Vsuň"));
        EXPECT_FALSE(d.BB_OK->isVisibleTo(&d));
        // The template is the top block; a step of 0 is a valid step.
        EXPECT_EQ(d.FE_b->Value(), 0.5);
        d.FE_b->SetValue(0.7);
        d.FE_k->SetValue(0);
        EXPECT_TRUE(d.BB_PridejClick());
        EXPECT_TRUE(d.isVisible());
        d.FE_b->SetValue(0.6);
        EXPECT_TRUE(d.BB_PridejClick());
        // A width of 0 is refused and keeps the dialog open.
        d.FE_b->setText(QStringLiteral("0"));
        EXPECT_FALSE(d.BB_PridejClick());
        d.reject();
      },
      seen);
  MessageLog log;
  f->BB_Vsunout->click();
  ASSERT_TRUE(seen);
  ASSERT_EQ(w.Doc().GetBloky().GetCount(), 5);
  EXPECT_EQ(w.Block(3).b, 0.6);
  EXPECT_EQ(w.Block(4).b, 0.7);
  EXPECT_EQ(w.Block(5).b, 0.5);
  EXPECT_EQ(f->CG_Bloky->Rows().Count(), 5);
  // The grid's row captions are the block numbers, the top first.
  EXPECT_EQ(f->RowBlock(0), 5);
}

TEST(VAdaShapeFrame, EditingTheFootNeverChangesItsStepFrictionOrCohesion) {
  Window w({{1, 1}, {1, 1}});
  MessageLog log;
  auto* f = w.Open<TSubForm_VAda_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  w.Block(1).k = 0.3, w.Block(1).Treni = 0.4, w.Block(1).Koheze = 5;
  f->CG_Bloky->Cells()->SetFocusedRow(f->BlockRow(1));
  bool seen = false;
  WithDialog(
      [&](TQL_Dlg_1_Blok& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Editace bloku 1"));
        EXPECT_TRUE(d.BB_OK->isVisibleTo(&d));
        EXPECT_FALSE(d.BB_Pridej->isVisibleTo(&d));
        for (TFloatEdit* e : {d.FE_k, d.FE_Treni, d.FE_Koheze}) {
          EXPECT_FALSE(e->isEnabled());
          EXPECT_TRUE(e->text().trimmed().isEmpty());
        }
        d.FE_b->SetValue(1.5);
        d.BB_OK->click();
      },
      seen);
  f->BB_Editovat->click();
  ASSERT_TRUE(seen);
  EXPECT_EQ(w.Block(1).b, 1.5);
  EXPECT_EQ(w.Block(1).k, 0.3);
  EXPECT_EQ(w.Block(1).Treni, 0.4);
  EXPECT_EQ(w.Block(1).Koheze, 5);
  // The second block's friction is its own and is edited.
  f->CG_Bloky->Cells()->SetFocusedRow(f->BlockRow(2));
  WithDialog(
      [&](TQL_Dlg_1_Blok& d) {
        EXPECT_TRUE(d.FE_Treni->isEnabled());
        EXPECT_EQ(d.FE_Treni->Value(), 0.533);
        // Friction above 1 is refused.
        d.FE_Treni->SetValue(1.2);
        d.accept();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(log.Texts.size(), 1u);
        d.FE_Treni->SetValue(0.6);
        d.accept();
      },
      seen);
  f->BB_Editovat->click();
  EXPECT_EQ(w.Block(2).Treni, 0.6);
  // A mode the dialog does not know.
  TQL_Dlg_1_Blok d(f);
  EXPECT_THROW(d.Setup(4, TPZedBlok{}, 1), EVeltException);
}

TEST(VAdaShapeFrame, ADimensionOnTheDrawingTakesAtLeastFiveCentimetres) {
  Window w({{1, 1}, {1, 1}});
  auto* f = w.Open<TSubForm_VAda_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  TLayer_VAda_TvarZdi& layer = *w.Form->ShapeLayer();
  // Item 1 is block 2: its height and width.
  EXPECT_EQ(layer.GetDimensionValue(1, 0), 1.0);
  EXPECT_TRUE(layer.IsDimensionEditable(1, 0));
  const TFloatRangeAttr* range = layer.GetDimensionRange(1, 0);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->Min(), 0.05);
  EXPECT_TRUE(range->IncludeMin());
  layer.SetDimensionValue(1, 0, 0.04);
  EXPECT_EQ(w.Block(2).h, 1.0);
  layer.SetDimensionValue(1, 0, 0.5);
  EXPECT_EQ(w.Block(2).h, 0.5);
  layer.SetDimensionValue(1, 1, 0.8);
  EXPECT_EQ(w.Block(2).b, 0.8);
  // The structure follows: the wall is 1.5 m high now.
  EXPECT_NEAR(w.Doc().GetBloky().Vyska, 1.5, 1e-12);
  EXPECT_THROW(layer.GetDimensionValue(1, 2), EVeltException);
  // In the blocks mode the drawing's dimensions are not edited.
  f->RB_RezimEditaceBloky->click();
  EXPECT_TRUE(w.Doc().GetBloky().RezimBloky);
  EXPECT_FALSE(layer.IsDimensionEditable(1, 0));
}

// --- Design -----------------------------------------------------------------------------------------

TEST(VAdaDesignFrame, JointsRecordsAndCoefficients) {
  Window w({{1, 1}, {1, 1}, {1, 1}});
  MessageLog log;
  auto* f = w.Open<TSubForm_Vypocet_VAda_Dimenzace>(kModeDimenzace);
  ASSERT_NE(f, nullptr) << (log.Texts.empty() ? "" : log.Texts[0]);
  TPZedDimenzaceList& list = w.Doc().GetAktPZedFaze()->GetDimenzace();
  ASSERT_EQ(list.GetCount(), 1);
  TPZedDimenzace& r = *list.GetDimenzace(1);
  f->SE_CisloSpary->setValue(2);
  EXPECT_EQ(r.Spara, 2);
  // The top block over joint 2: W 20, Ea 0.5 18 1 / 3 = 3.
  EXPECT_NEAR(r.SumN, 20, 1e-9);
  f->SE_CisloSpary->setValue(5);
  EXPECT_EQ(f->SE_CisloSpary->value(), 1);
  EXPECT_EQ(r.Spara, 1);
  // Joint 1 carries the two upper blocks.
  EXPECT_NEAR(r.SumN, 40, 1e-9);

  // An equal coefficient computes nothing; 0 on the weight takes it out of the sums.
  ASSERT_GE(f->CG_SpocteneSily->Rows().Count(), 1);
  const TTLSpoctenaSilaList& forces = w.Doc().GetAktPZedFaze()->GetSpocteneSily();
  int weight = -1;
  for (std::int32_t i = 1; i <= forces.GetCount(); ++i)
    if (std::fabs(forces.GetSila(i)->Fz) > 1) weight = i - 1;
  ASSERT_GE(weight, 0);
  r.SumN = 12345;
  f->FC_Koef->SetValue(1.0);
  f->CG_SpocteneSilyDataWrite(weight, 5);
  EXPECT_EQ(r.SumN, 12345);
  f->FC_Koef->SetValue(0.0);
  f->CG_SpocteneSilyDataWrite(weight, 5);
  EXPECT_NEAR(r.SumN, 0, 1e-9);

  // Deleting the only record leaves nothing computed and an empty grid.
  f->BB_Posouzeni_Del->click();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(f->TC_Posouzeni->count(), 0);
  EXPECT_EQ(f->LA_Preklopeni_2->text(), QString::fromUtf8("Nepočítám"));
  EXPECT_EQ(f->LA_Posunuti_2->text(), QString::fromUtf8("Nepočítám"));
  EXPECT_EQ(f->CG_SpocteneSily->Rows().Count(), 0);
  EXPECT_FALSE(f->BB_Posouzeni_Del->isEnabled());
  EXPECT_FALSE(f->GB_Dimenzace->isEnabled());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
}

// --- Window -----------------------------------------------------------------------------------------

TEST(VAdaMainWindow, ModesWithoutMaterialAndTheDesignOfOneBlockRefused) {
  Window w({{1, 1}});
  MessageLog log;
  TForm_Main& f = *w.Form;
  EXPECT_EQ(f.ModeButtons[kModeMaterial], nullptr);
  f.ModeButtons[kModeGeometrie]->click();
  f.ModeButtons[kModeDimenzace]->click();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Pro dimenzaci musí být zadány minimálně 2 bloky!\rOpravte zadání!");
  EXPECT_EQ(f.CurrentMode(), kModeGeometrie);
  EXPECT_TRUE(f.ModeButtons[kModeGeometrie]->isChecked());
  EXPECT_FALSE(f.ModeButtons[kModeDimenzace]->isChecked());
}

TEST(VAdaMainWindow, AnotherProgramsFileIsRefusedAndANameWithoutExtensionIsAData) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  const std::string other = dir.filePath(QStringLiteral("x.qga")).toStdString();
  SaveDataFile(other, {0x10000006, 1, "Zaruro"}, [&](TStream& Stream) { WriteObject(Stream, &w.Doc(), 0); });
  TPZedBase* before = w.Form->GetDocument();
  EXPECT_FALSE(w.Form->LoadFromFile(other));
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Tento soubor nebyl vytvořen programem VAda!"});
  EXPECT_EQ(w.Form->GetDocument(), before);

  // A data file named without an extension is read as one, not sent to a converter.
  log.Texts.clear();
  const std::string bare = dir.filePath(QStringLiteral("zed")).toStdString();
  w.Block(2).b = 0.9;
  ASSERT_TRUE(w.Form->SaveToFile(bare));
  w.Form->SetDocument(std::make_unique<TPZedBase>());
  w.Form->OpenAnyFile(bare);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
  ASSERT_EQ(w.Doc().GetBloky().GetCount(), 2);
  EXPECT_EQ(w.Block(2).b, 0.9);
  EXPECT_EQ(w.Form->GetFileName(), bare);
}

// Every mode opens its frame with its layers; the desktop holds the shape's settings page.
TEST(VAdaMainWindow, EveryModeBringsItsFrame) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  const std::pair<std::int32_t, const char*> frames[] = {
      {kModeDesktop, "TSubForm_NastaveniKresby"}, {kModeProfil, "TSubForm_Profil1D"},
      {kModeZeminy, "TSubForm_Zeminy"},           {kModePrirazeni, "TSubForm_Prirazeni1D"},
      {kModeGeometrie, "TSubForm_VAda_TvarZdi"},      {kModeRiruz, "TSubForm_Riruz"},
      {kModeVoda, "TSubForm_Voda"},               {kModePritizeni, "TSubForm_Pritizeni"},
      {kModeOdporNaLici, "TSubForm_OdporNaLici"}, {kModeZadaneSily, "TSubForm_ZadaneSily"},
      {kModeNastaveni, "TSubForm_Nastaveni"},     {kModePosouzeni, "TSubForm_Vypocet_Posouzeni"},
      {kModeDimenzace, "TSubForm_Vypocet_VAda_Dimenzace"},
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

// The verification and the design each compute the stage's forces, which the job stores as the
// last mode left them: a reopened job shown the verification would save other forces than its
// file holds, and the caption says so; shown the design again, it would save its file's bytes,
// and the caption's "*" goes.
TEST(VAdaMainWindow, TheMarkShowsWhetherTheJobWouldSaveOtherwiseThanItsFile) {
  QTemporaryDir dir;
  MessageLog log;
  Window w;
  const fs::path file = fs::path(dir.path().toStdString()) / "zed.qpz", again = fs::path(dir.path().toStdString()) / "znovu.qpz";
  // The verification's first record and the design's forces go into the file.
  ASSERT_NE(w.Open<TSubForm_Vypocet_Posouzeni>(kModePosouzeni), nullptr);
  ASSERT_NE(w.Open<TSubForm_Vypocet_VAda_Dimenzace>(kModeDimenzace), nullptr);
  ASSERT_TRUE(w.Form->SaveToFile(file.string()));
  ASSERT_TRUE(w.Form->LoadFromFile(file.string()));
  const auto marked = [&] {
    w.Form->TimerTimer();
    return w.Form->windowTitle().contains(QLatin1Char('*'));
  };
  EXPECT_FALSE(marked());
  ASSERT_NE(w.Open<TSubForm_Vypocet_Posouzeni>(kModePosouzeni), nullptr);
  EXPECT_TRUE(marked());
  ASSERT_NE(w.Open<TSubForm_Vypocet_VAda_Dimenzace>(kModeDimenzace), nullptr);
  EXPECT_FALSE(marked());
  ASSERT_TRUE(w.Form->SaveToFile(again.string()));
  EXPECT_TRUE(walltest::FileText(again) == walltest::FileText(file));
  ASSERT_NE(w.Open<TSubForm_Vypocet_Posouzeni>(kModePosouzeni), nullptr);
  EXPECT_TRUE(marked());
  ASSERT_TRUE(w.Form->SaveToFile(again.string()));
  EXPECT_FALSE(walltest::FileText(again) == walltest::FileText(file));
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// --- The whole path ---------------------------------------------------------------------------------

// Hand statics of two blocks 1 x 1 m (gamma 20, joint friction 0.533) in a dry sand phi 30, c 0,
// gamma 18, delta 0, classical theory: Ka = 1/3. The whole wall: W = 40 kN/m at 0.5 m from the
// toe, Ea = 0.5 18 2^2 / 3 = 12 kN/m at 2/3 m: overturning 20 / 8 = 2.5, sliding 40 tan 30 / 12 =
// 1.925, against 1.5 the utilisations 60.0 % and 77.9 %. Joint 1 under the top block: W = 20 at
// 0.5 m, Ea = 3 at 1/3 m: overturning 10 / 1 = 10, sliding 0.533 20 / 3 = 3.553, so 15.0 % and
// 42.2 %.
void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  ASSERT_EQ(Form.CurrentMode(), kModeProfil);
  walltest::AddSandAndAssignIt(Form, kModeZeminy, kModePrirazeni);
  if (::testing::Test::HasFatalFailure()) return;
  // The new wall's one block 1 x 1 m, and a second one added in the dialog.
  Form.ModeButtons[kModeGeometrie]->click();
  auto* shape = dynamic_cast<TSubForm_VAda_TvarZdi*>(Form.CurrentFrame());
  ASSERT_NE(shape, nullptr);
  ASSERT_EQ(Form.GetDocument()->GetBloky().GetCount(), 1);
  bool seen = false;
  WithDialog(
      [&](TQL_Dlg_1_Blok& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Nový blok"));
        d.FE_b->SetValue(1.0);
        d.FE_h->SetValue(1.0);
        d.FE_k->SetValue(0);
        d.BB_Pridej->click();
        d.BB_Storno->click();
      },
      seen);
  shape->BB_Pridat->click();
  OnBlockItemDialogShown = nullptr;
  ASSERT_TRUE(seen);
  ASSERT_EQ(Form.GetDocument()->GetBloky().GetCount(), 2);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) Form.grab().save(QString::fromLocal8Bit(keep) + "/ekvor_geometrie.png");
  Form.ModeButtons[kModeNastaveni]->click();
  auto* settings = dynamic_cast<TSubForm_Nastaveni*>(Form.CurrentFrame());
  ASSERT_NE(settings, nullptr);
  settings->RB_Klasika->click();

  Form.ModeButtons[kModePosouzeni]->click();
  auto* verification = dynamic_cast<TSubForm_Vypocet_Posouzeni*>(Form.CurrentFrame());
  ASSERT_NE(verification, nullptr) << (Log.Texts.empty() ? "" : Log.Texts[0]);
  EXPECT_EQ(verification->LA_Preklopeni_3->text().trimmed(), QStringLiteral("(60.0%)"));
  EXPECT_EQ(verification->LA_Posunuti_3->text().trimmed(), QStringLiteral("(77.9%)"));
  // No bearing capacity entered yet: the bearing is not checked.
  EXPECT_EQ(verification->LA_ZaklPuda_2->text(), QString::fromUtf8("NEPOSOUZENO"));
  EXPECT_EQ(verification->LA_ZaklPuda_3->text(), QString());
  bool anotherFailed = false;
  for (QLabel* l : {verification->LA_Preklopeni_2, verification->LA_Posunuti_2, verification->LA_Excentr_2})
    anotherFailed = anotherFailed || l->text() == QStringLiteral("NEVYHOVUJE");

  Form.ModeButtons[kModeDimenzace]->click();
  auto* design = dynamic_cast<TSubForm_Vypocet_VAda_Dimenzace*>(Form.CurrentFrame());
  ASSERT_NE(design, nullptr) << (Log.Texts.empty() ? "" : Log.Texts[0]);
  EXPECT_EQ(design->SE_CisloSpary->value(), 1);
  EXPECT_EQ(design->LA_Preklopeni_3->text().trimmed(), QStringLiteral("(15.0%)"));
  EXPECT_EQ(design->LA_Posunuti_3->text().trimmed(), QStringLiteral("(42.2%)"));
  EXPECT_EQ(design->LA_Preklopeni_2->text(), QStringLiteral("VYHOVUJE"));
  // The joint in lime and the wall above it in magenta on the drawing.
  const QImage joint = walltest::Canvas(Form);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) joint.save(QString::fromLocal8Bit(keep) + "/ekvor_dimenzace.png");
  EXPECT_GT(walltest::CountColour(joint, 0x00FF00), 30);
  EXPECT_GT(walltest::CountColour(joint, 0xFF00FF), 30);

  // The report of every record, printed to a PDF: the factors themselves.
  const QString text = walltest::PrintedReport(Form, Dir / "vystup.pdf");
  ASSERT_FALSE(text.isEmpty());
  for (const char* expected : {"Posouzení spáry prefabrikované zdi č. 1 (Zeď)", "Spára nad blokem číslo 1",
                               "10.00 > 1.50", "3.55 > 1.50",
                               "Spára na překlopení", "VYHOVUJE", "Písek"})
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
  const fs::path file = Dir / "zed.qpz", again = Dir / "znovu.qpz";
  walltest::SaveReopenSave<TForm_Main, TPZedBase>(Form, file, again);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(Form.GetDocument()->GetBloky().GetCount(), 2);
  EXPECT_EQ(walltest::FileText(again), walltest::FileText(file));
  EXPECT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  // Every mode printed, the canvas repainted after each print, and the whole report read with
  // the module's own texts.
  velt::test::ExpectEveryPrintAndTheWholeReport(Form, Dir, "Ekvormod");
  Ran = true;
}

TEST(VAdaWholePath, TwoBlocksAreVerifiedDesignedPrintedSavedAndReopenedThroughTheDriver) {
  QTemporaryDir dir;
  MessageLog log;
  velt::test::TPrintAdministration printing;
  SetModuleVersionInfo({"VELT", "VAda", "VELT VAda", "1.0.0.0"});
  ekvortest::CzechTexts texts;
  TPZedBase task;
  task.Loaded();
  task.SetModified(false);
  com::ComPtr<TVeltVAda4> driver(new TVeltVAda4);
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

// The block wall drawing's line width is read as its entry takes it: a job holding another is refused as a
// whole, not opened with a width the entry then refuses.
TEST(BlockWallSettings, ReadOnlyALineWidthItsEntryTakes) {
  velt::test::ExpectLineWidthReader<TNastaveniVAda_TvarZdi>([](TNastaveniVAda_TvarZdi& S, double V) { S.TlCary = V; });
}

// A job whose soil is an undrained clay without friction, which the soil list takes, runs whole:
// before, the verification and the text print stopped naming the angle as out of range.
TEST(PZedMainWindow, AnUndrainedClayIsVerifiedAndPrinted) {
  QTemporaryDir dir;
  Window w;
  walltest::ExpectAnUndrainedClayRunsWhole(*w.Form, dir.path().toStdString(), "qpz");
}

// The rich job of the sweeps (data/rich.qpz): two blocks on a sand of two interfaces, water
// behind, a strip surcharge, a given force, the front-face resistance, a verification with a
// coefficient and a bearing capacity, and a design, both computed. Built through the document and
// the window here; VELT_WRITE_RICH_JOB=1 writes it anew.
TEST(PZedRichJob, EveryListHoldsAnItemAndTheJobRunsWhole) {
  QTemporaryDir dir;
  Window w;
  velt::test::CheckRichJob(*w.Form, dir.path().toStdString(), "qpz",
                           fs::path(VELT_SOURCE_DIR) / "tests/programs/Ekvor/data/rich.qpz",
                           [&] { walltest::PutRichWallContent(*w.Form, kModePosouzeni, kModeDimenzace); });
  TTLFaze& stage = *w.Form->GetDocument()->GetAktFaze();
  EXPECT_EQ(stage.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(stage.GetPosouzeni().GetCount(), 1);
  EXPECT_GT(stage.GetSpocteneSily().GetCount(), 3);
}

}  // namespace
