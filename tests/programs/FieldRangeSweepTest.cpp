// A sweep of nonsense through every numeric field of every input frame of the program windows: each
// mode's frame is entered and each visible edit in it is typed with 1e90, 0 and -1 and left, as a
// user leaves it. A value is refused there with the warning that names the field, and refused again
// when it is typed and another mode is asked for without leaving the field; either way the field
// then shows the value in use, not the refused one. Or, where the field takes it, the value is one
// that means something for the field (an angle of 0, a coordinate below the origin, an unloaded
// load), listed per program below with the reason; or every mode is entered after it and one of
// them names the field in an input check. No value the program could not have meant reaches a
// verdict unremarked.
//
// Every numeric field and numeric grid column of a frame has a bound other than the backstop: its
// quantity's, or a range of its own; every count and integer column a range of its own
// (BackstopFields.h names those without one on purpose).
//
// VELT_RANGE_PROGRAM runs one program only.

#include "BackstopFields.h"
#include "FieldTyping.h"
#include "FrameFields.h"
#include "HangWatchdog.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "ProgramWindow.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"

#if defined(VELT_SWEEP_FEM)
#include "BrenzoWindowTestSupport.h"
#else
#include "BelmorTestSupport.h"
#include "CorvelTestSupport.h"
#include "DUvuZ_Main.h"
#include "DediraTestSupport.h"
#include "DediraZ_Main.h"
#include "DeviruZ_Main.h"
#include "DiDodiZ_Main.h"
#include "Dud2Z_Main.h"
#include "DunmarTestSupport.h"
#include "EkvorTestSupport.h"
#include "GarnekTestSupport.h"
#include "HestrovTestSupport.h"
#include "IlvarTestSupport.h"
#include "JorvekTestSupport.h"
#include "KelmorTestSupport.h"
#include "LorvinTestSupport.h"
#include "MPZ_Main.h"
#include "PileTestSupport.h"
#include "RIvoZ_Main.h"
#include "RodidZ_Main.h"
#include "SelvanTestSupport.h"
#include "UlvekTestSupport.h"
#include "VAdaZ_Main.h"
#include "VerizaZ_Main.h"
#include "VizivZ_Main.h"
#include "VoviZ_Main.h"
#include "VudidZ_Main.h"
#include "YseltTestSupport.h"
#include "Zar1Z_Main.h"
#include "ZaruroZ_Main.h"
#include "ZarvokTestSupport.h"
#include "ZiviraZ_Main.h"
#include "ZirerZ_Main.h"
#endif

#include <QApplication>
#include <QFocusEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace velt;
using velt::test::EditsOfMode;
using velt::test::EnabledModes;
using velt::test::Enter;
using velt::test::TBoxes;
using velt::test::TypeOver;

struct TRangeWindow {
  std::shared_ptr<void> Texts;
  std::unique_ptr<TProgramWindow> Form;
};

// A field of a program that takes a value of the sweep because it means something there: its
// caption as the field's warnings name it, and the value.
struct TMeaningfulValue {
  const char* Caption;
  double Value;
};

struct TRangeProgram {
  const char* Launcher;
  std::function<TRangeWindow()> Make;
  std::vector<TMeaningfulValue> Meaningful = {};
};

template <class Form, class Texts = int>
std::function<TRangeWindow()> WindowOf(const char* Launcher, TModuleVersionInfo Info) {
  return [Launcher, Info] {
    SetModuleVersionInfo(Info);
    SetCommandLineArgs({Launcher});
    TRangeWindow w;
    w.Texts = std::make_shared<Texts>();
    w.Form = std::make_unique<Form>();
    return w;
  };
}

// The profile of every soil program: the terrain's surface may lie at any elevation, the water
// table at it.
#define VELT_PROFILE_VALUES {"Kóta povrchu", 0}, {"Kóta povrchu", -1}, {"Hloubka od původního terénu", 0}
// The drawing's reference level too.
#define VELT_REFERENCE_LEVEL {"Srov. rovina", 0}, {"Srov. rovina", -1}

// The footing: it may stand unrotated, on the surface, under a terrain not lowered.
const std::vector<TMeaningfulValue> kFooting = {
    VELT_PROFILE_VALUES, {"Natočení vudid α", 0}, {"Hl. založení hz", 0}, {"Hl. uprav. terénu d", 0}};
// A wall's face of batter 0 is vertical.
const std::vector<TMeaningfulValue> kWall = {VELT_PROFILE_VALUES, {"s1", 0}, {"s2", 0}, {"s3", 0}};
// Nails may be driven level.
const std::vector<TMeaningfulValue> kNailedWall = {VELT_PROFILE_VALUES, {"Sklon hřebíků", 0}};
const std::vector<TMeaningfulValue> kProfile = {VELT_PROFILE_VALUES};
const std::vector<TMeaningfulValue> kReferenceLevel = {VELT_REFERENCE_LEVEL};
const std::vector<TMeaningfulValue> kGround = {VELT_PROFILE_VALUES, VELT_REFERENCE_LEVEL};
// The sheeting may be set so that the passive resistance is not activated when it is pushed in; a
// pit too shallow for a fill leaves it no thickness but 0.
const std::vector<TMeaningfulValue> kSheeting = {
    VELT_PROFILE_VALUES,
    {"Koef. regulující místo aktivace zemního odporu při zatlačování konstrukce wp", 0},
    {"Mocnost vrstvy", 0}};
// Gabion and block walls may stand vertical.
const std::vector<TMeaningfulValue> kGabionWall = {VELT_PROFILE_VALUES, {"Sklon zarurou", 0}};
const std::vector<TMeaningfulValue> kBlockWall = {VELT_PROFILE_VALUES, {"Sklon zdi", 0}};
// A micropile's loads act either way or not at all; it may stand vertical or lean back, its head
// flush with the ground.
const std::vector<TMeaningfulValue> kMicropile = {
    VELT_PROFILE_VALUES, {"N", 0}, {"N", -1}, {"M", 0}, {"M", -1}, {"Vysazení x", 0}, {"Sklon mikrozivira α", 0},
    {"Sklon mikrozivira α", -1}};
// An abutment's toe may have a flat top or none, its heel none, its front face vertical; a wing's
// two parts may be one; a load of the bridge may be absent or act at the origin.
const std::vector<TMeaningfulValue> kAbutment = {
    VELT_PROFILE_VALUES, {"k2", 0}, {"k4", 0}, {"k6", 0}, {"s1", 0}, {"a1", 0}, {"a2", 0}, {"v1", 0}, {"v2", 0},
    {"Umístění a1", 0}, {"Umístění a2", 0}, {"Výška", 0}, {"Stálé", 0}, {"Nahodilé dlouhodobé", 0},
    {"Nahodilé krátkodobé", 0}, {"Velikost", 0}, {"Stálé - koef.", 0}, {"Nahodilé dlouhodobé - koef.", 0},
    {"Nahodilé krátkodobé - koef.", 0}, {"Přechodová vavov - koef.", 0}, {"Nahodilé krátkodobé - vodorovné", 0},
    {"Nahodilé krátkodobé - vodorovné", -1}, {"Přechodová vavov - vodorovné", 0}, {"Přechodová vavov - vodorovné", -1}};
// A rock block's corners lie anywhere; an anchor may be absent or lean either way.
const std::vector<TMeaningfulValue> kRockBlock = [] {
  std::vector<TMeaningfulValue> values = {VELT_REFERENCE_LEVEL,
                                          {"Nová kotevní síla F", 0},
                                          {"Sklon kotevní síly α", 0},
                                          {"Sklon kotevní síly α", -1}};
  static const char* const corners[] = {"Bod A, souřadnice X", "Bod A, souřadnice Y", "Bod A, souřadnice Z",
                                        "Bod B, souřadnice X", "Bod B, souřadnice Y", "Bod B, souřadnice Z",
                                        "Bod C, souřadnice X", "Bod C, souřadnice Y", "Bod C, souřadnice Z",
                                        "Bod D, souřadnice X", "Bod D, souřadnice Y", "Bod D, souřadnice Z"};
  for (const char* corner : corners)
    for (const double v : {0.0, -1.0}) values.push_back({corner, v});
  return values;
}();
// A pile's head may be flush with the ground, the ground not lowered; a head held in place or
// against rotation, or displaced or turned either way.
const std::vector<TMeaningfulValue> kPile = {VELT_PROFILE_VALUES, {"Vysazení zivira", 0}, {"Hloubka upr. terénu", 0},
                                             {"Deformace", 0},     {"Deformace", -1},        {"Pootočení", 0},
                                             {"Pootočení", -1}};
// The settlement grid's reference point is a coordinate of the terrain: at its origin or left of it,
// at the reference level or below it.
const std::vector<TMeaningfulValue> kSettlement = {
    VELT_PROFILE_VALUES, VELT_REFERENCE_LEVEL,      {"Referenční bod X", 0}, {"Referenční bod X", -1},
    {"Referenční bod Z", 0}, {"Referenční bod Z", -1}};

#if defined(VELT_SWEEP_FEM)
// What a window of the finite-element program needs for its life: the edition it runs as and the
// frames' texts.
using TBrenzoEdition = brenzotest::EditionTexts;

// The finite-element window of an edition over a model of two soil layers with its mesh, so that
// the frames of the stages are open.
std::function<TRangeWindow()> BrenzoWindowOf(std::int32_t Edition) {
  return [Edition] {
    const bool tunnel = Edition == 2;
    SetModuleVersionInfo({"VELT", tunnel ? "Vozev" : "Brenzo", tunnel ? "VELT Vozev" : "VELT Brenzo", "1.0.0.0"});
    SetCommandLineArgs({tunnel ? "Kavrin" : "Osmir"});
    TRangeWindow w;
    w.Texts = std::make_shared<TBrenzoEdition>(Edition);
    auto form = std::make_unique<brenzo::TForm_Main>();
    form->SetDocument(brenzotest::LayeredDocument(Edition, true));
    w.Form = std::move(form);
    return w;
  };
}

const std::vector<TRangeProgram>& RangePrograms() {
  static const std::vector<TRangeProgram> programs = {
      {"Osmir", BrenzoWindowOf(1), kGround},
      {"Kavrin", BrenzoWindowOf(2), kGround},
  };
  return programs;
}
#else
struct TGarnekTexts {
  TGarnekTexts() {
    reporttexts::Install(garnektest::Units());
    SetReportTextLookup(garnektest::CzechText);
  }
  ~TGarnekTexts() { SetReportTextLookup(nullptr); }
};

const std::vector<TRangeProgram>& RangePrograms() {
  static const std::vector<TRangeProgram> programs = {
      {"Zarvok",
       WindowOf<footing::TForm_Main, zarvoktest::CzechTexts>("Zarvok", {"VELT", "Vudid", "VELT Vudid", "1.0.0.0"}),
       kFooting},
      {"Corvel",
       WindowOf<duvu::TForm_Main, corveltest::CzechTexts>("Corvel", {"VELT", "DUvu", "VELT DUvu", "1.0.0.0"}), kWall},
      {"Belmor",
       WindowOf<rivo::TForm_Main, belmortest::CzechTexts>("Belmor", {"VELT", "RIvo", "VELT RIvo", "1.0.0.0"}), kWall},
      {"Ulvek", WindowOf<vovi::TForm_Main, ulvektest::CzechTexts>("Ulvek", {"VELT", "Vovi", "VELT Vovi", "1.0.0.0"}),
       kNailedWall},
      {"Yselt",
       WindowOf<viziv::TForm_Main, yselttest::CzechTexts>("Yselt", {"VELT", "Vozav", "VELT Vozav", "1.0.0.0"}), kAbutment},
      {"Dunmar",
       WindowOf<zaruro::TForm_Main, dunmartest::CzechTexts>("Dunmar", {"VELT", "Zaruro", "VELT Zaruro", "1.0.0.0"}), kGabionWall},
      {"Ekvor", WindowOf<vada::TForm_Main, ekvortest::CzechTexts>("Ekvor", {"VELT", "VAda", "VELT VAda", "1.0.0.0"}), kBlockWall},
      {"Wermit", WindowOf<wermit::TForm_Main>("Wermit", {"VELT", "Wermit", "VELT Wermit", "1.0.0.0"}), kProfile},
      {"Vandor",
       WindowOf<dedira::TForm_Main, dediratest::CzechTexts>("Vandor", {"VELT", "Dedira", "VELT Dedira", "1.0.0.0"}), kReferenceLevel},
      {"Selvan",
       WindowOf<selvan::TForm_Main, selvantest::CzechTexts>("Selvan", {"VELT", "Selvan", "VELT Selvan", "1.0.0.0"}), kSheeting},
      {"Lorvin",
       WindowOf<rodid::TForm_Main, lorvintest::CzechTexts>("Lorvin", {"VELT", "Rodid", "VELT Rodid", "1.0.0.0"}), kProfile},
      {"Kelmor", WindowOf<mp::TForm_Main, kelmortest::CzechTexts>(
                     "Kelmor", {"VELT", "Zurudedoder", "VELT Zurudedoder", "1.0.0.0"}), kMicropile},
      {"Tormel",
       WindowOf<pilota::TForm_Main, piletest::CzechTexts>("Tormel", {"VELT", "Pilota", "VELT Pilota", "1.0.0.0"}), kPile},
      {"Hestrov", WindowOf<veriza::TForm_Main, hestrovtest::Texts>("Hestrov",
                                                                   {"VELT", "Veriza", "VELT Veriza", "1.0.0.0"}), kReferenceLevel},
      {"Jorvek",
       WindowOf<didodi::TForm_Main, jorvektest::Texts>("Jorvek", {"VELT", "DiDodi", "VELT DiDodi", "1.0.0.0"}),
       kRockBlock},
      {"Ilvar", WindowOf<zirer::TForm_Main, ilvartest::CzechTexts>("Ilvar", {"VELT", "Zirer", "VELT Zirer", "1.0.0.0"}),
       kProfile},
      {"Garnek",
       WindowOf<deviru::TForm_Main, TGarnekTexts>("Garnek", {"VELT", "Deviru", "VELT Deviru", "1.0.0.0"}), kSettlement},
  };
  return programs;
}
#endif

// The user types Text into the edit and, still in it, presses the button of mode Other, as a
// tool button that takes no focus leaves the edit where it is.
void TypeAndPressMode(TProgramWindow& Form, TFloatEdit* Edit, const QString& Text, std::int32_t Other) {
  QApplication::setActiveWindow(Edit->window());
  Edit->setFocus(Qt::OtherFocusReason);
  QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(Edit, &in);
  Edit->setText(Text);
  Form.ModeButtons[static_cast<std::size_t>(Other)]->click();
  QCoreApplication::processEvents();
}

bool IsMeaningful(const TRangeProgram& Program, const std::string& Caption, double Value) {
  for (const TMeaningfulValue& m : Program.Meaningful)
    if (Caption == m.Caption && Value == m.Value) return true;
  return false;
}

// The numeric fields of the frame, its counts and the numeric and integer columns of its grids
// shown: none is bound by the backstop alone, but those the table names.
void ExpectBounds(QWidget& Frame, const QList<TFloatEdit*>& Fields, const std::string& Program,
                  const std::string& Mode) {
  const auto expect = [&](const auto& Edit, const std::string& Caption, const std::string& Name) {
    if (velt::test::BoundOnlyByBackstop(Edit) && !velt::test::BackstopOnPurpose(Program, Mode, Caption, Name))
      ADD_FAILURE() << velt::test::BackstopFault(Program, Mode, Caption, Name) << ": nothing but the backstop bounds it";
  };
  for (const TFloatEdit* field : Fields)
    expect(*field, FieldCaption(field).toStdString(), field->objectName().toStdString());
  for (const TCustomIntEdit* count : Frame.findChildren<TCustomIntEdit*>())
    if (count->isVisible() && count->isEnabled() && !count->isReadOnly() && !velt::test::InGrid(count))
      expect(*count, FieldCaption(count).toStdString(), count->objectName().toStdString());
  for (TCustomCellGrid* grid : Frame.findChildren<TCustomCellGrid*>()) {
    // A grid that only lists its rows has no cell a user types into.
    if (!grid->isVisible() || grid->Mode() != cmTable) continue;
    for (int c = 0; c < grid->Columns().Count(); ++c) {
      if (!grid->Columns().Items(c)->Visible()) continue;
      const std::string caption = grid->ColumnName(c).toStdString();
      const std::string name = grid->objectName().toStdString() + " column " + std::to_string(c);
      if (auto* cell = dynamic_cast<TFloatEditCell*>(grid->Columns().Items(c)->Cell())) expect(*cell->Data(), caption, name);
      if (auto* cell = dynamic_cast<TIntEditCell*>(grid->Columns().Items(c)->Cell())) expect(*cell->Data(), caption, name);
    }
  }
}

class FieldRangeSweep : public ::testing::TestWithParam<TRangeProgram> {
 protected:
  void SetUp() override {
#if !defined(VELT_SWEEP_FEM)
    // The finite-element window keeps the registry its environment made, which holds the mesh
    // generator.
    setenv("VELT_REGISTRY_DIR", registry_.filePath(QStringLiteral("registry")).toLocal8Bit().constData(), 1);
#endif
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override {
    SetCommandLineArgs({});
#if !defined(VELT_SWEEP_FEM)
    unsetenv("VELT_REGISTRY_DIR");
#endif
  }
  QTemporaryDir registry_;
};

TEST_P(FieldRangeSweep, NonsenseIsRefusedNamingTheFieldNeverComputed) {
  const TRangeProgram& program = GetParam();
  if (const char* only = std::getenv("VELT_RANGE_PROGRAM"); only && program.Launcher != std::string(only))
    GTEST_SKIP();
  // A program's sweep that has not ended after ten minutes has hung (a box nobody answers, a loop):
  // the process stops, naming the program, instead of holding the whole run to its limit. The
  // margin is wide since how fast the sweep runs depends on what else the machine is doing.
  const velt::test::HangWatchdog watchdog("the sweep of " + std::string(program.Launcher), std::chrono::minutes(10));
  TRangeWindow w = program.Make();
  w.Form->resize(1100, 700);
  w.Form->show();
  QApplication::processEvents();
  TProgramWindow& form = *w.Form;
  int swept = 0;
  // The mode's frame is made again when the mode is entered again: its edits are found anew.
  const auto editsOf = [&](std::int32_t Mode) { return EditsOfMode(form, Mode); };
  for (const std::int32_t mode : EnabledModes(form)) {
    const std::string modeName = form.ModeCaption(mode).toStdString();
    if (const QList<TFloatEdit*> fields = editsOf(mode); form.CurrentMode() == mode && form.CurrentFrame())
      ExpectBounds(*form.CurrentFrame(), fields, program.Launcher, modeName);
    for (qsizetype i = 0; i < editsOf(mode).size(); ++i) {
      const std::string caption = FieldCaption(editsOf(mode)[i]).toStdString();
      const std::string where = program.Launcher + std::string(", ") + modeName + ", \"" + caption + "\"";
      EXPECT_FALSE(caption.empty()) << where << ": a field without a caption ("
                                    << editsOf(mode)[i]->objectName().toStdString() << " in "
                                    << editsOf(mode)[i]->parentWidget()->metaObject()->className() << ")";
      if (std::getenv("VELT_RANGE_LIST")) std::printf("%s\n", where.c_str());
      const QString before = editsOf(mode)[i]->text();
      for (const auto& [typed, value] : {std::pair{"1E90", 1e90}, std::pair{"0", 0.0}, std::pair{"-1", -1.0}}) {
        const QList<TFloatEdit*> edits = editsOf(mode);
        if (i >= edits.size() || FieldCaption(edits[i]).toStdString() != caption) break;
        TFloatEdit* edit = edits[i];
        TBoxes boxes;
        TypeOver(edit, QString::fromLatin1(typed));
        ++swept;
        if (boxes.Names("Chybná hodnota|" + caption + ": ")) {
          EXPECT_EQ(edit->text(), before) << where << ": the refused " << typed << " stayed in the field";
          // Typed again and another mode asked for before the field is left: the frame stays,
          // refusing the value in the same words, and the field shows the value in use.
          const std::vector<std::int32_t> modes = EnabledModes(form);
          const auto other = std::find_if(modes.begin(), modes.end(), [&](std::int32_t m) { return m != mode; });
          if (other == modes.end()) continue;
          TBoxes again;
          TypeAndPressMode(form, edit, QString::fromLatin1(typed), *other);
          EXPECT_EQ(form.CurrentMode(), mode) << where << ": left the mode holding the refused " << typed;
          if (form.CurrentMode() != mode) continue;
          EXPECT_TRUE(again.Names("Chybná hodnota|" + caption + ": "))
              << where << ": " << typed << " not refused on leaving the mode";
          EXPECT_EQ(edit->text(), before) << where << ": the refused " << typed
                                          << " stayed in the field when the mode was kept";
          edit->clearFocus();
          QApplication::processEvents();
          continue;
        }
        if (IsMeaningful(program, caption, value)) {
          TypeOver(edit, before);
          continue;
        }
        // Taken: an input check of some mode must name the field before anything is computed over it.
        for (const std::int32_t other : EnabledModes(form)) {
          Enter(form, other);
          QApplication::processEvents();
        }
        std::string shown;
        for (const std::string& s : boxes.Shown) shown += "\n  " + s;
        EXPECT_TRUE(boxes.Names(caption)) << where << ": took " << typed
                                          << " and no input check named the field; the boxes:" << shown;
        const QList<TFloatEdit*> again = editsOf(mode);
        if (i < again.size() && FieldCaption(again[i]).toStdString() == caption) TypeOver(again[i], before);
      }
    }
  }
  EXPECT_GT(swept, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, FieldRangeSweep, ::testing::ValuesIn(RangePrograms()),
                         [](const ::testing::TestParamInfo<TRangeProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
