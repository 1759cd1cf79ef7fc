// The gravity-wall window: the shape mode (the type buttons' rows, a dimension dragged on the
// drawing, the inactive layer's grey, the settings chunk of version 0), the design mode (a first
// record, copies, deletion, factors, the joint's limit depth), the input check before the
// verification, old data through a stand-in converter, and the whole path through the driver as a
// new user meets it.

#include "BelmorTestSupport.h"
#include "ConvertedFileFixture.h"

#include "DialogTestUtil.h"
#include "ProgramTestUtil.h"
#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "BelmorModule.cpp"

#include "FClasses.h"
#include "KVModuleInfo.h"
#include "QLZ_Dlg_1Zemina.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Zeminy.h"
#include "TLZ_Nastaveni.h"
#include "QLZ_Vypocet_Base.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCPshRad.h"
#include "RIvoZ_Dimenzace.h"
#include "RIvoZ_Main.h"
#include "RIvoZ_TvarZdi.h"
#include "RIvo_Proc.h"
#include "ReportUi.h"
#include "TLZ_ZadaneSily.h"
#include "TL_SpoctenaSila.h"
#include "WRStream.h"
#include "WallWindowTestSupport.h"
#include "RichJob.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::walls;
using velt::rivo::TForm_Main;
using walltest::MessageLog;

// The window over a document of one dry sand under the 1.5 x 2.5 m rectangle, classical theory.
struct Window {
  explicit Window(bool Rectangle = true) {
    SetModuleVersionInfo({"VELT", "RIvo", "VELT RIvo", "1.0.0.0"});
    SetCommandLineArgs({"Belmor"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1200, 800);
    Form->show();
    QApplication::processEvents();
    if (Rectangle) {
      belmortest::Document d;
      d.Rectangle();
      // The fixture's document moves into the window through the stream, as a file would.
      Form->SetDocument(walltest::Reread(d.doc));
    }
    // The fixture's texts went with it.
    velt::SetReportTextLookup(belmortest::CzechText);
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TTZedBase& Doc() { return *Form->GetDocument(); }
  template <class Frame>
  Frame* Open(std::int32_t Mode) {
    Form->ModeButtons[Mode]->click();
    QApplication::processEvents();
    return dynamic_cast<Frame*>(Form->CurrentFrame());
  }
  belmortest::CzechTexts texts;
  std::unique_ptr<TForm_Main> Form;
};

// --- Shape ------------------------------------------------------------------------------------------

// The view follows the wall's shape: each type with its footing and its dimensions, and a wall three
// times as high, is whole inside the canvas, as a fresh fit shows it.
TEST(RIvoShapeFrame, EveryShapeIsWholeInTheView) {
  Window w;
  auto* f = w.Open<TSubForm_RIvo_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  for (int type = 1; type <= 9; ++type) {
    f->TypeButtons[type - 1]->click();
    velt::test::AfterTheWindowsTicks(*w.Form);
    EXPECT_EQ(velt::test::EdgesTheDrawingReaches(*w.Form, "belmor_type"), "") << "type " << type;
  }
  f->Edits[1]->setText(QStringLiteral("6"));
  f->Edits[1]->OnChangedValue(f->Edits[1]);
  velt::test::AfterTheWindowsTicks(*w.Form);
  ASSERT_EQ(w.Doc().TvarZdi.k2, 6.0);
  EXPECT_EQ(velt::test::EdgesTheDrawingReaches(*w.Form, "belmor_high"), "");
}

TEST(RIvoShapeFrame, ATypeButtonEnablesItsRowsAndNeverTheDerivedStemWidth) {
  Window w;
  auto* f = w.Open<TSubForm_RIvo_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  // Besides k1, k2, k3 and s1, as the shape types use them.
  const std::pair<int, std::vector<const char*>> rows[] = {
      {1, {"FE_s2", "FE_s3"}},
      {2, {"FE_k5", "FE_s2", "FE_s3"}},
      {3, {"FE_k5", "FE_k6", "FE_s2"}},
      {4, {"FE_k8", "FE_s2", "FE_s3"}},
      {5, {"FE_k7", "FE_k8", "FE_k9", "FE_s2", "FE_s3"}},
      {6, {"FE_k5", "FE_k7", "FE_k8", "FE_k9", "FE_s2", "FE_s3"}},
      {7, {"FE_k5", "FE_k6", "FE_k7", "FE_k8", "FE_k9", "FE_s2"}},
      {8, {"FE_k5", "FE_k8", "FE_s2", "FE_s3"}},
      {9, {"FE_k5", "FE_k6", "FE_s2"}},
  };
  for (const auto& [type, extra] : rows) {
    f->TypeButtons[type - 1]->click();
    EXPECT_EQ(w.Doc().TvarZdi.Typ, type);
    std::vector<std::string> enabled;
    for (TFloatEdit* e : f->Edits)
      if (e->isEnabled()) enabled.push_back(e->objectName().toStdString());
    std::vector<std::string> expected = {"FE_k1", "FE_k2", "FE_k3"};
    for (const char* name : extra)
      if (std::string(name) < "FE_s") expected.emplace_back(name);
    expected.emplace_back("FE_s1");
    for (const char* name : extra)
      if (std::string(name) >= "FE_s") expected.emplace_back(name);
    EXPECT_EQ(enabled, expected) << "type " << type;
    // k4 shows the stem's width at the footing except where the back face has a knee.
    EXPECT_EQ(f->Edits[3]->text().trimmed().isEmpty(), type == 4 || type == 8) << "type " << type;
  }
}

TEST(RIvoShapeFrame, AStemHeightDraggedOnTheDrawingChangesTheRecordEveryStageAndTheEdit) {
  Window w;
  w.Doc().GetFazeList().Add(new TTZedFaze(&w.Doc()));
  w.Doc().StructureChanged();
  auto* f = w.Open<TSubForm_RIvo_TvarZdi>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  TLayer_RIvo_TvarZdi& layer = *w.Form->ShapeLayer();
  // Dimension 3 is k2 for every type; 0 and 1 are the overall ones.
  EXPECT_FALSE(layer.IsDimensionEditable(0, 1));
  ASSERT_TRUE(layer.IsDimensionEditable(0, 3));
  EXPECT_NEAR(layer.GetDimensionValue(0, 3), 2.0, 1e-12);
  layer.SetDimensionValue(0, 3, 3.25);
  EXPECT_EQ(w.Doc().TvarZdi.k2, 3.25);
  for (std::int32_t i = 1; i <= 2; ++i) {
    const TXYPtList& o = w.Doc().GetFazeList().GetFaze(i)->GetKonstrukce().GetObrys();
    // P2, the foot of the front face, is the ninth point of the outline.
    EXPECT_EQ(o.GetPoint(o.GetBaseIndex() + 8).Y, 3.25) << "stage " << i;
  }
  EXPECT_EQ(f->Edits[1]->Value(), 3.25);
  EXPECT_TRUE(w.Doc().GetModified());
}

TEST(RIvoShapeFrame, AnInactiveShapeIsGreyWithoutDetailDimensions) {
  Window w;
  TNastaveniWallTvar& s = *w.Form->ShapeLayer()->Settings;
  const QImage active = (w.Open<TSubForm_RIvo_TvarZdi>(kModeGeometrie), walltest::Canvas(*w.Form));
  EXPECT_GT(walltest::CountColour(active, s.BarvaKonstrukce), 50);
  EXPECT_GT(walltest::CountColour(active, s.BarvaPodrobneKoty), 20);
  w.Open<QWidget>(kModeVoda);
  const QImage inactive = walltest::Canvas(*w.Form);
  EXPECT_EQ(walltest::CountColour(inactive, s.BarvaKonstrukce), 0);
  EXPECT_EQ(walltest::CountColour(inactive, s.BarvaPodrobneKoty), 0);
  EXPECT_GT(walltest::CountColour(inactive, 0xC0C0C0), 50);
  // Marks and coordinates of the corners, once asked for, in their own colours while active.
  EXPECT_EQ(walltest::CountColour(active, s.BarvaPopisBodu), 0);
  s.ZnackyBodu.Always = s.PopisBodu.Always = true;
  w.Open<QWidget>(kModeGeometrie);
  const QImage marked = walltest::Canvas(*w.Form);
  EXPECT_GT(walltest::CountColour(marked, s.BarvaZnackyBodu), 20);
  EXPECT_GT(walltest::CountColour(marked, s.BarvaPopisBodu), 20);
}

TEST(RIvoShapeSettings, AChunkOfVersionZeroHasTheDefaultLineWidth) {
  TNastaveniRIvo_TvarZdi s;
  TMemoryStream stream;
  WriteVersion(stream, 0);
  for (int i = 0; i < 5; ++i) WriteDrawFlags(stream, {false, true});
  for (int i = 0; i < 6; ++i) WriteInteger(stream, 0x123456);
  stream.SetPosition(0);
  s.TlCary = 0.7;
  s.LoadSettings(stream);
  EXPECT_EQ(s.TlCary, 0.2);
  EXPECT_EQ(s.BarvaCislaBodu, 0x123456);
  EXPECT_TRUE(s.CislaBodu.WhenActive);
  // Version 1 keeps the width it stores.
  TMemoryStream again;
  s.TlCary = 0.7;
  s.SaveSettings(again);
  again.SetPosition(0);
  TNastaveniRIvo_TvarZdi read;
  read.LoadSettings(again);
  EXPECT_EQ(read.TlCary, 0.7);
}

// --- Design -----------------------------------------------------------------------------------------

TEST(RIvoDesignFrame, RecordsAreAddedCopiedDeletedAndAnEqualFactorChangesNothing) {
  Window w;
  MessageLog log;
  auto* f = w.Open<TSubForm_Vypocet_RIvo_Dimenzace>(kModeDimenzace);
  ASSERT_NE(f, nullptr) << (log.Texts.empty() ? "" : log.Texts[0]);
  TTZedDimenzaceList& list = w.Doc().GetAktZedFaze()->GetDimenzace();
  // A stage without records gets one at once, checked.
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(f->TC_Posouzeni->count(), 1);
  EXPECT_FALSE(f->LA_Verdikt1_3->text().isEmpty());
  ASSERT_GE(f->CG_SpocteneSily->Rows().Count(), 1);

  // A factor typed: "Přidat" copies it with the rest of the record.
  f->FC_Koef->SetValue(1.35);
  f->CG_SpocteneSilyDataWrite(0, 5);
  double first = 0;
  list.GetDimenzace(1)->GetKoeficienty().GetItemTo(list.GetDimenzace(1)->GetKoeficienty().GetBaseIndex(), &first);
  EXPECT_EQ(first, 1.35);
  f->BB_Posouzeni_Add->click();
  f->BB_Posouzeni_Add->click();
  ASSERT_EQ(list.GetCount(), 3);
  double copied = 0;
  list.GetDimenzace(3)->GetKoeficienty().GetItemTo(list.GetDimenzace(3)->GetKoeficienty().GetBaseIndex(), &copied);
  EXPECT_EQ(copied, 1.35);
  EXPECT_EQ(f->GetAnalysisNumber(), 3);

  // The same factor again: nothing computed, nothing modified.
  w.Doc().SetModified(false);
  list.GetDimenzace(3)->M = 12345;
  f->FC_Koef->SetValue(1.35);
  f->CG_SpocteneSilyDataWrite(0, 5);
  EXPECT_EQ(list.GetDimenzace(3)->M, 12345);
  EXPECT_FALSE(w.Doc().GetModified());

  // Deleting the last of three shows the second.
  f->BB_Posouzeni_Del->click();
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(f->GetAnalysisNumber(), 2);
  EXPECT_TRUE(w.Doc().GetModified());
  // Deleting the rest leaves an empty frame that computes nothing.
  f->BB_Posouzeni_Del->click();
  f->BB_Posouzeni_Del->click();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(f->TC_Posouzeni->count(), 0);
  EXPECT_EQ(f->LA_Verdikt1_2->text(), QString::fromUtf8("Nepočítám"));
  EXPECT_EQ(f->LA_Verdikt2_2->text(), QString::fromUtf8("Nepočítám"));
  EXPECT_EQ(f->GB_Posouzeni->title(), QString::fromUtf8("Posouzení"));
  EXPECT_FALSE(f->BB_Posouzeni_Del->isEnabled());
}

TEST(RIvoDesignFrame, AJointBelowTheBaseShowsTheLimitDepthTheCheckUsed) {
  Window w;
  auto* f = w.Open<TSubForm_Vypocet_RIvo_Dimenzace>(kModeDimenzace);
  ASSERT_NE(f, nullptr);
  f->CX_Misto->setCurrentIndex(1);
  EXPECT_TRUE(f->FE_Hloubka->isEnabled());
  f->FE_Hloubka->setText(QStringLiteral("50"));
  f->FE_Hloubka->SetValue(50);
  f->PlaceChanged();
  // The deepest section the check takes lies just above the 2.5 m base.
  const TTZedDimenzace& r = *w.Doc().GetAktZedFaze()->GetDimenzace().GetDimenzace(1);
  EXPECT_LT(r.Hloubka, 2.5);
  EXPECT_GT(r.Hloubka, 2.49);
  EXPECT_EQ(f->FE_Hloubka->text().trimmed(), QStringLiteral("2.50"));
  EXPECT_TRUE(f->GB_Posouzeni->title().startsWith(QString::fromUtf8("Posouzení v pracovní spáře 2.50")))
      << f->GB_Posouzeni->title().toStdString();
}

// A design frame whose verdicts raise once when armed, as a check failing halfway would.
class TFailingDesign : public TSubForm_Vypocet_RIvo_Dimenzace {
 public:
  using TSubForm_Vypocet_RIvo_Dimenzace::TSubForm_Vypocet_RIvo_Dimenzace;
  void ShowVerdicts(TTLDimenzace* Record) override {
    if (std::exchange(Fail, false)) throw std::runtime_error("the check failed");
    TSubForm_Vypocet_RIvo_Dimenzace::ShowVerdicts(Record);
  }
  bool Fail = false;
};

TEST(RIvoDesignFrame, AnExceptionInsideTheUpdateLeavesTheFrameListening) {
  Window w;
  TFailingDesign f;
  f.SetDocument(&w.Doc());
  f.show();
  QApplication::processEvents();
  TTZedDimenzaceList& list = w.Doc().GetAktZedFaze()->GetDimenzace();
  ASSERT_EQ(list.GetCount(), 1);
  f.Fail = true;
  EXPECT_THROW(f.SelectVerification(1), std::runtime_error);
  EXPECT_FALSE(f.Updating);
  // The user picks the working joint: the frame hears it and the record takes it.
  f.CX_Misto->setCurrentIndex(1);
  EXPECT_EQ(f.Misto(*list.GetDimenzace(1)), 1);
  EXPECT_TRUE(f.FE_Hloubka->isEnabled());
}

// --- Window -----------------------------------------------------------------------------------------

// Every mode opens its frame and activates its layers: verification shows its forces and hides
// the given forces, design the other way round; the input modes hide both result layers.
TEST(RIvoMainWindow, EveryModeBringsItsFrameAndItsLayers) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  const std::pair<std::int32_t, const char*> frames[] = {
      {kModeDesktop, "TSubForm_NastaveniKresby"}, {kModeProfil, "TSubForm_Profil1D"},
      {kModeZeminy, "TSubForm_Zeminy"},           {kModePrirazeni, "TSubForm_Prirazeni1D"},
      {kModeGeometrie, "TSubForm_RIvo_TvarZdi"},  {kModeMaterial, "TSubForm_Material"},
      {kModeRiruz, "TSubForm_Riruz"},             {kModeVoda, "TSubForm_Voda"},
      {kModePritizeni, "TSubForm_Pritizeni"},     {kModeOdporNaLici, "TSubForm_OdporNaLici"},
      {kModeZadaneSily, "TSubForm_ZadaneSily"},   {kModeNastaveni, "TSubForm_Nastaveni"},
      {kModePosouzeni, "TSubForm_Vypocet_Posouzeni"}, {kModeDimenzace, "TSubForm_Vypocet_RIvo_Dimenzace"},
  };
  for (const auto& [mode, name] : frames) {
    f.ModeButtons[mode]->click();
    QApplication::processEvents();
    ASSERT_EQ(f.CurrentMode(), mode) << name << (log.Texts.empty() ? "" : ": " + log.Texts[0]);
    ASSERT_NE(f.CurrentFrame(), nullptr);
    EXPECT_TRUE(f.CurrentFrame()->inherits(name)) << f.CurrentFrame()->metaObject()->className() << " for " << name;
    EXPECT_EQ(f.LayerPosouzeni->GetVisible(), mode == kModePosouzeni) << name;
    EXPECT_EQ(f.LayerDimenzace->GetVisible(), mode == kModeDimenzace) << name;
    EXPECT_EQ(f.LayerZadaneSily->GetVisible(), mode != kModePosouzeni && mode != kModeDimenzace) << name;
  }
  EXPECT_TRUE(f.ShapeLayer()->Active() == false);
  f.ModeButtons[kModeGeometrie]->click();
  EXPECT_TRUE(f.ShapeLayer()->Active());
  // Leaving the verification cleared its forces.
  EXPECT_FALSE(f.LayerPosouzeni->Forces);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
}

// "Daridovuv" hands the wall over only to an installed slope-stability program.
TEST(RIvoMainWindow, TheStabilityHandOverNamesTheMissingProgram) {
  Window w;
  MessageLog log;
  ASSERT_NE(w.Form->TB_Stabilita, nullptr);
  w.Form->TB_Stabilita->click();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Není nainstalován program Daridovuv svahu!");
}

TEST(RIvoMainWindow, VerificationWithFailingInputShowsTheChecksTextAndStays) {
  Window w(false);
  MessageLog log;
  // A new document: the profile's layer has no soil.
  ASSERT_EQ(w.Form->CurrentMode(), kModeProfil);
  w.Form->ModeButtons[kModePosouzeni]->click();
  ASSERT_EQ(log.Texts.size(), 1u);
  std::string expected;
  w.Doc().CheckData(expected);
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(log.Texts[0], expected);
  EXPECT_EQ(w.Form->CurrentMode(), kModeProfil);
  EXPECT_TRUE(w.Form->ModeButtons[kModeProfil]->isChecked());
  EXPECT_FALSE(w.Form->ModeButtons[kModePosouzeni]->isChecked());
}

const std::string kNoWall =
    "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr ";

// s3 0.05 in a shape that a file brings (the frame refuses it where it is typed): the footing would
// run 5 m forward through the wall's front. The verification is refused in Czech, naming the
// dimension, before anything is computed.
TEST(RIvoMainWindow, AShapeThatCrossesItselfIsRefusedBeforeTheVerification) {
  Window w;
  MessageLog log;
  w.Doc().TvarZdi.s3 = 0.05;
  w.Doc().StructureChanged();
  w.Form->ModeButtons[kModePosouzeni]->click();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], kNoWall + "s3.");
  EXPECT_NE(w.Form->CurrentMode(), kModePosouzeni);
  EXPECT_EQ(w.Doc().GetAktZedFaze()->GetSpocteneSily().GetCount(), 0);
}

// The dimension typed that leaves no wall is refused where it is typed, naming it, for every shape
// whose faces a dimension within its field's range can cross: the record keeps its value, the field
// shows it again and the verification's check, the same function, names the same dimension. Each
// row starts from the type's own dimensions, after the values Set; the back face of types 3, 7 and
// 9 is vertical, and no dimension in its range crosses it.
//   1, 2, 5, 6: s3 0.05 moves the footing's back 20 m forward per metre of its height, through the
//               front face; 8 the same below k8.
//   4: with s3 4 the back face leaves the vertical at k8 0.3 and moves 0.55 m forward down to the
//      base at 2.5 m; a vertical front 0.5 m in front of it (s1 0) is crossed at 2.3 m.
//   4 again, the reported case: s1 0 and s3 0 make a wall, s3 3 or 2 (back 0.73 or 1.1 m forward)
//      does not, nor s3 typed back to its default 4, and the refusal names s3, not s1.
//   2 with s1 0 (a wall): s3 0.5 sends the footing's back 1 m forward through the front; putting
//      either back to its default mends it, and the refusal names s3, the one typed.
TEST(RIvoShapeFrame, ADimensionThatLeavesNoWallIsRefusedWhereItIsTyped) {
  struct Row {
    std::int32_t Type;
    std::vector<std::pair<std::int32_t, double>> Set;
    std::int32_t Field;
    double Typed;
    const char* Name;
  };
  constexpr std::int32_t kS1 = 9, kS3 = 11;
  const Row rows[] = {{1, {}, kS3, 0.05, "s3"},         {2, {}, kS3, 0.05, "s3"},
                      {4, {}, kS1, 0.0, "s1"},          {4, {{kS3, 0.0}, {kS1, 0.0}}, kS3, 3.0, "s3"},
                      {4, {{kS3, 0.0}, {kS1, 0.0}}, kS3, 2.0, "s3"}, {4, {{kS3, 0.0}, {kS1, 0.0}}, kS3, 4.0, "s3"},
                      {2, {{kS1, 0.0}}, kS3, 0.5, "s3"},       {5, {}, kS3, 0.05, "s3"},
                      {6, {}, kS3, 0.05, "s3"},         {8, {}, kS3, 0.05, "s3"}};
  Window w;
  MessageLog log;
  auto* shape = w.Open<TSubForm_RIvo_TvarZdi>(kModeGeometrie);
  ASSERT_NE(shape, nullptr);
  TTZedTvarZdi& t = w.Doc().TvarZdi;
  for (const Row& row : rows) {
    const std::string at = "type " + std::to_string(row.Type) + " " + row.Name + " " + std::to_string(row.Typed);
    RIvoTvarReset(t);
    shape->TypeButtons[static_cast<std::size_t>(row.Type) - 1]->click();
    for (const auto& [field, value] : row.Set) {
      shape->Edits[static_cast<std::size_t>(field)]->SetValue(value);
      shape->FieldChanged(field);
    }
    log.Texts.clear();
    ASSERT_EQ(RIvoTvarCheck(t), "") << at;
    const TTZedTvarZdi before = t;
    TFloatEdit* edit = shape->Edits[static_cast<std::size_t>(row.Field)];
    const QString shown = edit->text();
    edit->SetValue(row.Typed);
    shape->FieldChanged(row.Field);
    EXPECT_EQ(log.Texts, std::vector<std::string>{std::string(row.Name) + ": " + kNoWall + row.Name + "."}) << at;
    EXPECT_EQ(RIvoTvarField(t, row.Field), RIvoTvarField(const_cast<TTZedTvarZdi&>(before), row.Field)) << at;
    EXPECT_EQ(edit->text(), shown) << at;
    TTZedTvarZdi typed = before;
    RIvoTvarField(typed, row.Field) = row.Typed;
    EXPECT_EQ(RIvoTvarCheck(typed, row.Name, RIvoTvarField(const_cast<TTZedTvarZdi&>(before), row.Field)),
              kNoWall + row.Name + ".")
        << at;
  }
  // The same on the drawing: s3 of type 1 dragged to 0.05.
  RIvoTvarReset(t);
  shape->TypeButtons[0]->click();
  TLayer_WallTvar& layer = *static_cast<TLayer_WallTvar*>(w.Form->ShapeLayer());
  std::int32_t s3 = -1;
  for (std::int32_t i = 0; i < layer.GetDimensionCount(0); ++i)
    if (layer.GetDimensionField(0, i) == shape->Edits[kS3]) s3 = i;
  ASSERT_GE(s3, 0);
  const double was = t.s3;
  log.Texts.clear();
  layer.SetDimensionValue(0, s3, 0.05);
  EXPECT_EQ(log.Texts, std::vector<std::string>{"s3: " + kNoWall + "s3."});
  EXPECT_EQ(t.s3, was);
  // A value that keeps a wall is taken, as before.
  log.Texts.clear();
  layer.SetDimensionValue(0, s3, 2.0);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
  EXPECT_EQ(t.s3, 2.0);
}

// A shape that made no wall before (a file brought it) takes a change that leaves it so: the user
// mends it a step at a time, and the verification names what to mend.
TEST(RIvoShapeFrame, AShapeThatMadeNoWallBeforeTakesTheNextChange) {
  Window w;
  MessageLog log;
  auto* shape = w.Open<TSubForm_RIvo_TvarZdi>(kModeGeometrie);
  ASSERT_NE(shape, nullptr);
  shape->TypeButtons[0]->click();
  TTZedTvarZdi& t = w.Doc().TvarZdi;
  t.s3 = 0.05;
  ASSERT_NE(RIvoTvarCheck(t), "");
  shape->Refresh();
  log.Texts.clear();
  shape->Edits[11]->SetValue(0.1);
  shape->FieldChanged(11);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
  EXPECT_EQ(t.s3, 0.1);
  w.Form->ModeButtons[kModePosouzeni]->click();
  EXPECT_EQ(log.Texts, std::vector<std::string>{kNoWall + "s3."});
}

TEST(RIvoMainWindow, OldDataComeThroughTheConverterIntoAQtzDocument) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  const fs::path tmp = root / "tmp";
  const fs::path folder = root / "konvertory";
  walltest::ScopedConvertFolder convert(root, folder);
  MessageLog log;
  {
    Window w(false);
    TTZedBase* before = w.Form->GetDocument();
    const fs::path old = root / "zed.qe2";
    std::ofstream(old) << "old";
    w.Form->OpenAnyFile(old.string());
    ASSERT_EQ(log.Texts.size(), 1u);
    EXPECT_EQ(log.Texts[0].rfind("Import dat: Nebyl nalezen konvertor dat DOS->Windows", 0), 0u) << log.Texts[0];
    EXPECT_NE(log.Texts[0].find("BelmorDos"), std::string::npos);
    EXPECT_EQ(w.Form->GetDocument(), before);

    // A converted file of a type-3 wall; the stand-in converter copies it where it is asked.
    convtest::ConvertedFile file;
    file.count = 32;
    Bytes header;
    header.i32(0).i16(0).i32(0).i32(0).i32(2);
    Bytes shape;
    shape.i32(3);
    for (double v : {1.2, 3.0, 0.6, 0.0, 0.5, 0.4, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}) convtest::ext(shape, v);
    file.entry(2, header).entry(9, shape);
    const std::string converted = file.write(root / "prevedeny.dat");
    const fs::path script = folder / "BelmorDos";
    std::ofstream(script) << "#!/bin/sh\nread source\nread target\ncp '" << converted
                          << "' \"$target\"\necho 'DOSEXITCODE: 0'\n";
    fs::permissions(script, fs::perms::owner_all);
    log.Texts.clear();
    w.Form->OpenAnyFile(old.string());
    ASSERT_TRUE(log.Texts.empty()) << log.Texts[0];
    ASSERT_NE(w.Form->GetDocument(), before);
    EXPECT_EQ(w.Form->GetFileName(), (root / "zed.qtz").string());
    EXPECT_EQ(w.Doc().TvarZdi.Typ, 3);
    EXPECT_EQ(w.Doc().TvarZdi.k1, 1.2);
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 0);
  }
}

// --- The whole path ---------------------------------------------------------------------------------

// Hand statics of the 1.5 x 2.5 m rectangle (gamma 23) in a dry sand phi 30, c 0, gamma 18,
// delta 0, classical theory: Ka = 1/3, W = 86.25 kN/m at 0.75 m from the toe, Ea = 18.75 kN/m at
// 2.5/3 m. Overturning 64.6875 / 15.625 = 4.14, sliding 86.25 tan 30 / 18.75 = 2.656; against the
// required 1.5 the utilisations are 36.2 % and 56.5 %. The stem just above the base (L = 2.5 m
// less the section's offset) carries N = 34.5 L and Q = 3 L^2 (Ea over the height L).
void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  ASSERT_EQ(Form.CurrentMode(), kModeProfil);
  walltest::AddSandAndAssignIt(Form, kModeZeminy, kModePrirazeni);
  if (::testing::Test::HasFatalFailure()) return;
  // The rectangle typed into the shape frame: k1 1.5 over the type-1 defaults, no batters.
  Form.ModeButtons[kModeGeometrie]->click();
  auto* shape = dynamic_cast<TSubForm_RIvo_TvarZdi*>(Form.CurrentFrame());
  ASSERT_NE(shape, nullptr);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) Form.grab().save(QString::fromLocal8Bit(keep) + "/belmor_geometrie.png");
  for (const auto& [field, value] : {std::pair{0, 1.5}, {9, 0.0}, {10, 0.0}, {11, 0.0}}) {
    shape->Edits[field]->SetValue(value);
    shape->FieldChanged(field);
  }
  const TTZedTvarZdi& t = Form.GetDocument()->TvarZdi;
  ASSERT_EQ(t.k1, 1.5);
  ASSERT_EQ(t.k2 + t.k3, 2.5);
  // "Klasická teorie" in the settings frame.
  Form.ModeButtons[kModeNastaveni]->click();
  auto* settings = dynamic_cast<TSubForm_Nastaveni*>(Form.CurrentFrame());
  ASSERT_NE(settings, nullptr);
  settings->RB_Klasika->click();
  ASSERT_EQ(Form.GetDocument()->GetNastaveni().Metoda, TTLNastaveni::kMetodaKlasicka);

  Form.ModeButtons[kModePosouzeni]->click();
  auto* verification = dynamic_cast<TSubForm_Vypocet_Posouzeni*>(Form.CurrentFrame());
  ASSERT_NE(verification, nullptr) << (Log.Texts.empty() ? "" : Log.Texts[0]);
  EXPECT_EQ(verification->LA_Preklopeni_3->text().trimmed(), QStringLiteral("(36.2%)"));
  EXPECT_EQ(verification->LA_Posunuti_3->text().trimmed(), QStringLiteral("(56.5%)"));
  // No bearing capacity entered yet: the bearing is not checked.
  EXPECT_EQ(verification->LA_ZaklPuda_2->text(), QString::fromUtf8("NEPOSOUZENO"));
  EXPECT_EQ(verification->LA_ZaklPuda_3->text(), QString());
  const QImage arrows = walltest::Canvas(Form);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) arrows.save(QString::fromLocal8Bit(keep) + "/belmor_posouzeni.png");
  EXPECT_GT(walltest::CountColour(arrows, Form.LayerPosouzeni->Settings->BarvaSily), 30);
  EXPECT_GT(walltest::CountColour(arrows, Form.ShapeLayer()->Settings->BarvaKonstrukce) +
                walltest::CountColour(arrows, 0xC0C0C0),
            50);

  Form.ModeButtons[kModeDimenzace]->click();
  auto* design = dynamic_cast<TSubForm_Vypocet_RIvo_Dimenzace*>(Form.CurrentFrame());
  ASSERT_NE(design, nullptr);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) Form.grab().save(QString::fromLocal8Bit(keep) + "/belmor_dimenzace.png");
  const TTZedDimenzace& r = *Form.GetDocument()->GetAktZedFaze()->GetDimenzace().GetDimenzace(1);
  const double L = 2.5 - tl::kSectionAboveBase;
  EXPECT_NEAR(std::fabs(r.N), 34.5 * L, 1e-6 * 34.5 * L);
  EXPECT_NEAR(std::fabs(r.Q), 3 * L * L, 1e-6 * 3 * L * L);
  EXPECT_FALSE(design->LA_Verdikt1_2->text().isEmpty());

  // The report of every record, printed to a PDF.
  const QString text = walltest::PrintedReport(Form, Dir / "vystup.pdf");
  ASSERT_FALSE(text.isEmpty());
  for (const char* expected : {"Posouzení tížné zdi č. 1 (Zeď)", "Dimenzace tížné zdi č. 1 (Zeď)", "Písek", "18.75", "VYHOVUJE"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The report says of the bearing what the screen says; the other three checks pass.
  walltest::ExpectBearingNotChecked(text, "ZEĎ", false);

  // Entered, Rd is checked against the pressure under the effective width, by hand: N = 34.5 x
  // 2.5 = 86.25 kN/m at the middle and Ea = 18.75 kN/m at 2.5 / 3 put the resultant
  // e = 0.75 - (86.25 x 0.75 - 18.75 x 2.5 / 3) / 86.25 = 0.181 m off centre, sigma = N / (1.5 - 2e)
  // = 75.8 kPa.
  Form.ModeButtons[kModePosouzeni]->click();
  verification = dynamic_cast<TSubForm_Vypocet_Posouzeni*>(Form.CurrentFrame());
  ASSERT_NE(verification, nullptr);
  const double n = 34.5 * 2.5, e = 0.75 - (n * 0.75 - 18.75 * 2.5 / 3) / n, sigma = n / (1.5 - 2 * e);
  for (const auto& [rd, verdict] : {std::pair{100.0, "VYHOVUJE"}, {50.0, "NEVYHOVUJE"}}) {
    verification->FE_Rd->SetValue(rd);
    verification->FE_ChangedValue();
    EXPECT_EQ(verification->LA_ZaklPuda_2->text(), QString::fromUtf8(verdict)) << rd;
    EXPECT_EQ(verification->LA_ZaklPuda_3->text(), QString::asprintf("(%0.1f%%)", sigma / rd * 100)) << rd;
  }

  // Saved, reopened, saved again to the same bytes (back in the profile mode, which leaves the
  // band the click chose unselected, as a reopened file shows it).
  Form.ModeButtons[kModeProfil]->click();
  const fs::path file = Dir / "zed.qtz", again = Dir / "znovu.qtz";
  walltest::SaveReopenSave<TForm_Main, TTZedBase>(Form, file, again);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(Form.GetDocument()->TvarZdi.k1, 1.5);
  EXPECT_EQ(walltest::FileText(again), walltest::FileText(file));
  EXPECT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  // Every mode printed, the canvas repainted after each print, and the whole report read with
  // the module's own texts.
  velt::test::ExpectEveryPrintAndTheWholeReport(Form, Dir, "Belmormod");
  Ran = true;
}

TEST(RIvoWholePath, TheRectangleIsVerifiedDesignedPrintedSavedAndReopenedThroughTheDriver) {
  QTemporaryDir dir;
  MessageLog log;
  velt::test::TPrintAdministration printing;
  SetModuleVersionInfo({"VELT", "RIvo", "VELT RIvo", "1.0.0.0"});
  belmortest::CzechTexts texts;
  TTZedBase task;
  task.Loaded();
  task.SetModified(false);
  com::ComPtr<TVeltRIvo4> driver(new TVeltRIvo4);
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

// A user's job whose soil is an undrained clay without friction, which the soil list takes, runs
// whole: before, the verification and the text print stopped naming the angle as out of range.
TEST(RIvoMainWindow, AnUndrainedClayIsVerifiedAndPrinted) {
  QTemporaryDir dir;
  Window w;
  const fs::path job = fs::path(VELT_SOURCE_DIR) / "tests/programs/Belmor/data" /
                       "Belmor-soil-friction-angle-0-opens-then-the-verification-and-print-fail.gtz";
  const velt::test::TJobRun run =
      velt::test::RunJobFile(*w.Form, dir.path().toStdString(), "gtz", walltest::FileText(job));
  EXPECT_TRUE(run.Opened);
  EXPECT_EQ(run.Failure, "");
  EXPECT_EQ(run.Messages, std::vector<std::string>{});
  walltest::ExpectAnUndrainedClayRunsWhole(*w.Form, dir.path().toStdString(), "gtz");
}

// Over an undrained clay the verification shows the clay's angle 0; the user who goes on to own
// values keeps it, leaves the field and the mode without a message, and the job saved then opens
// again (before, the field refused the 0 it showed and held the user in the mode).
TEST(RIvoMainWindow, TheUndrainedClaysAngleStaysWhenTheUserGoesOnToOwnValues) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TQLZemina& clay = *w.Form->GetDocument()->GetZeminy().GetZemina(1);
  clay.fi = 0;
  clay.c = 9;
  clay.SetNesoudrzna(false);
  w.Form->ModeButtons[kModePosouzeni]->click();
  QApplication::processEvents();
  auto* f = dynamic_cast<TSubForm_Vypocet_Posouzeni*>(w.Form->CurrentFrame());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->FE_Fi->Value(), 0);
  f->CB_UpravitParametryZeminy->click();
  f->FE_Fi->setFocus();
  QApplication::processEvents();
  w.Form->ModeButtons[kModeZeminy]->click();
  QApplication::processEvents();
  EXPECT_EQ(w.Form->CurrentMode(), kModeZeminy);
  EXPECT_EQ(log.Texts, std::vector<std::string>{});
  const std::string file = dir.filePath("jil.gtz").toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(file));
  EXPECT_TRUE(w.Form->LoadFromFile(file));
  EXPECT_EQ(log.Texts, std::vector<std::string>{});
}

// The soil dialog of the wall window keeps a saturated unit weight that is not given.
TEST(RIvoMainWindow, ASaturatedUnitWeightNotGivenStaysNotGivenInTheSoilDialog) {
  QTemporaryDir dir;
  Window w;
  walltest::ExpectAGamaSatNotGivenStaysNotGiven(*w.Form, kModeZeminy, dir.path().toStdString(), "gtz");
}

// The rich job of the sweeps (data/rich.gtz): the rectangle on a sand of two interfaces, water
// behind, a strip surcharge, a given force, the front-face resistance, a verification with a
// coefficient and a bearing capacity, and a design, both computed. Built through the document and
// the window here; VELT_WRITE_RICH_JOB=1 writes it anew.
TEST(RIvoRichJob, EveryListHoldsAnItemAndTheJobRunsWhole) {
  QTemporaryDir dir;
  Window w;
  velt::test::CheckRichJob(*w.Form, dir.path().toStdString(), "gtz",
                           fs::path(VELT_SOURCE_DIR) / "tests/programs/Belmor/data/rich.gtz",
                           [&] { walltest::PutRichWallContent(*w.Form, kModePosouzeni, kModeDimenzace); });
  TTLFaze& stage = *w.Form->GetDocument()->GetAktFaze();
  EXPECT_EQ(stage.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(stage.GetPosouzeni().GetCount(), 1);
  EXPECT_GT(stage.GetSpocteneSily().GetCount(), 3);
}

}  // namespace

namespace {

// Every mode the window enables, each on a screen of 1024 x 768 after the window's ticks have
// fitted the view: no text the canvas shows is cut by its edges, runs into another or has a line
// run through it. Name goes before each mode's grab kept in VELT_SCREENSHOT_DIR.
void ExpectEveryModesTextsWholeApartAndUnstruck(TForm_Main& Form, const std::string& Name) {
  std::int32_t modes = 0;
  for (std::int32_t mode = 0; mode < Form.ModeCount(); ++mode) {
    QToolButton* button = Form.ModeButtons[static_cast<std::size_t>(mode)];
    if (!button || !button->isEnabled() || !Form.SchemaView) continue;
    SCOPED_TRACE(Name + " mode " + std::to_string(mode));
    button->click();
    QApplication::processEvents();
    velt::test::AfterTheWindowsTicks(Form);
    const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(Form, *Form.SchemaView);
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      Form.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/Belmor_%1_mode%2.png").arg(QString::fromStdString(Name)).arg(mode));
    std::string all;
    for (const velt::test::TDrawnText& t : shown) all += "\"" + t.Text + "\" ";
    EXPECT_EQ(velt::test::TextsCutByTheEdges(shown, Form.SchemaView->size()), "") << all;
    EXPECT_EQ(velt::test::TextsRunTogether(shown, 1), "") << all;
    EXPECT_EQ(velt::test::TextsStruckByLines(Form, *Form.SchemaView, shown), "");
    ++modes;
  }
  EXPECT_GT(modes, 5);
}

// The shape's dimensions (whose boxes stood edge to edge), the batter's "1:n" on the base and
// every other label: in the job the window starts with, a rectangle wall, in every mode and with
// each type of the shape.
TEST(RIvoLabels, EveryModeAndShapeWritesItsTextsWholeApartAndUnstruckAt1024x768) {
  velt::test::TMessageCollector messages;
  companiontest::InstallCompanionTexts(VELT_BIN_DIR, "Belmormod");
  const std::shared_ptr<void> texts(nullptr, [](void*) { companiontest::RemoveCompanionTexts(); });
  {
    Window w;
    w.Form->resize(1024, 768);
    QApplication::processEvents();
    ExpectEveryModesTextsWholeApartAndUnstruck(*w.Form, "rectangle");
    // Each type of the shape with its default dimensions, as the type buttons give it.
    auto* f = w.Open<TSubForm_RIvo_TvarZdi>(kModeGeometrie);
    ASSERT_NE(f, nullptr);
    for (int type = 1; type <= 9; ++type) {
      SCOPED_TRACE("type " + std::to_string(type));
      f->TypeButtons[type - 1]->click();
      velt::test::AfterTheWindowsTicks(*w.Form);
      const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(*w.Form, *w.Form->SchemaView);
      if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
        w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/Belmor_type%1.png").arg(type));
      EXPECT_EQ(velt::test::TextsCutByTheEdges(shown, w.Form->SchemaView->size()), "");
      EXPECT_EQ(velt::test::TextsRunTogether(shown, 1), "");
      EXPECT_EQ(velt::test::TextsStruckByLines(*w.Form, *w.Form->SchemaView, shown), "");
    }
  }
  for (const std::string& text : messages.Texts) EXPECT_FALSE(velt::test::IsProgramFault(text)) << text;
}

// The rich job (data/rich.gtz) in every mode: in the drawing settings' mode, where every layer
// draws, the given force's "20.62" at its inclined arrow's tail and the strip surcharge's "10.00"
// at the strip's start stand apart, though both start on one spot of the terrain.
TEST(RIvoLabels, EveryModeOfTheRichJobWritesItsTextsWholeApartAndUnstruckAt1024x768) {
  velt::test::TMessageCollector messages;
  companiontest::InstallCompanionTexts(VELT_BIN_DIR, "Belmormod");
  const std::shared_ptr<void> texts(nullptr, [](void*) { companiontest::RemoveCompanionTexts(); });
  QTemporaryDir dir;
  const fs::path file = fs::path(dir.path().toStdString()) / "rich.gtz";
  fs::copy_file(fs::path(VELT_SOURCE_DIR) / "tests/programs/Belmor/data/rich.gtz", file);
  Window w(false);
  w.Form->resize(1024, 768);
  QApplication::processEvents();
  ASSERT_TRUE(w.Form->LoadFromFile(file.string()));
  ExpectEveryModesTextsWholeApartAndUnstruck(*w.Form, "rich");
  for (const std::string& text : messages.Texts) EXPECT_FALSE(velt::test::IsProgramFault(text)) << text;
}

}  // namespace
