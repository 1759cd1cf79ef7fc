// The beam window's load cases: the load-case bar with its self-weight case, names and types,
// the load dialog with its kinds, checks and insertion, the deletion of loads, and the load
// symbols on the canvas.

#include "DediraTestWindow.h"

#include "DediraZ_Dlg_1Pritizeni.h"
#include "DediraZ_ZatStavy.h"
#include "GDESchem.h"
#include "GraphicsTestUtil.h"
#include "KVMessage.h"
#include "ProfilDocs.h"
#include "RCEdits.h"
#include "TypedRange.h"
#include "VGLViewD.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::dedira;
using dediratest::CellText;
using dediratest::Window;
using velt::test::MessageLog;

// Puts the window into load-case mode and keeps the frame it returns. The helpers below work on
// the document's current load case, so they need one to exist, and which case they reach changes
// with the selection on the bar.
struct LoadWindow : Window {
  TSubForm_DediraZatStavy* Frame = nullptr;
  LoadWindow() { Frame = Enter<TSubForm_DediraZatStavy>(kModeZatStavy); }
  // Position counts from zero and is shifted by the list's base index. The result is dereferenced
  // unchecked, so the case has to exist.
  TDediraZatStav& Case(std::int32_t Position) { return *Doc().GetZatStavy().GetZatStav(Doc().GetZatStavy().GetBaseIndex() + Position); }
  // Row counts from zero like the grid's rows, but within the current case, so the same row means
  // another load once a different case is selected.
  TDediraPritizeni& Load(std::int32_t Row) {
    TDediraZatStav& zs = *Doc().GetZatStavy().Aktualni;
    return *zs.GetPritizeni(zs.GetZatizeni().GetBaseIndex() + Row);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    const TWRCollection& loads = Doc().GetZatStavy().Aktualni->GetZatizeni();
    for (std::int32_t r = 0; r < loads.GetCount(); ++r) names.push_back(Load(r).Name);
    return names;
  }
  // A force case as the second: the first "Přidat" makes the self-weight case.
  void ForceCase() {
    // The force case made by the second click is also the selected one, which is why Add and Load
    // can be used right after this call.
    Frame->BB_ZatStav_Add->click();
    Frame->BB_ZatStav_Add->click();
  }
  // A load added through the dialog; answers whether it was stored.
  bool Add(std::int32_t Mode, std::int32_t Kind, const std::string& Name, double X, double V1, double Length = 0,
           double V2 = 0, std::int32_t Index = 0) {
    // The dialog's handler reports nothing here, so success is read from the count: a refused load
    // leaves it as it was, a stored one raises it by one.
    const std::int32_t before = Doc().GetZatStavy().Aktualni->GetZatizeni().GetCount();
    TDedira_Dlg_1_Pritizeni dialog(Frame);
    dialog.Setup(Mode, IO_Pritizeni_Rec{}, Index);
    // The kind is chosen before the values because it decides which fields are enabled: a force
    // disables the length. Writing values first could fill fields that the chosen kind does not
    // use.
    dialog.RB_Druh[static_cast<std::size_t>(Kind)]->click();
    dialog.TE_Nazev->setText(QString::fromStdString(Name));
    dialog.FE_x->SetValue(X);
    dialog.FE_Vel1->SetValue(V1);
    // Length and second value are written just where the kind takes them, so the zero defaults of
    // a force or a moment never reach a disabled field.
    if (dialog.FE_Delka->isEnabled()) dialog.FE_Delka->SetValue(Length);
    if (dialog.FE_Vel2->isEnabled()) dialog.FE_Vel2->SetValue(V2);
    dialog.BB_PridejClick();
    return Doc().GetZatStavy().Aktualni->GetZatizeni().GetCount() == before + 1;
  }
};

// Follows the first click on the bar from the empty state to the stored case, its loads, the grid
// and the parallel entry list.
TEST(DediraLoadCases, TheFirstCaseIsTheSelfWeightWithAUniformLoadPerSegmentAndNoLoadButtons) {
  LoadWindow w;
  ASSERT_NE(w.Frame, nullptr);
  EXPECT_FALSE(w.Frame->BB_ZatStav_Del->isEnabled());
  EXPECT_FALSE(w.Frame->BB_Pridat->isEnabled());
  w.Segments({4.0, 6.0});
  // Setting the segments is itself an edit. Clearing the flag here makes the later check prove
  // that adding the case marks the document as modified.
  w.Doc().SetModified(false);
  w.Frame->BB_ZatStav_Add->click();
  ASSERT_EQ(w.Doc().GetZatStavy().GetCount(), 1);
  const TDediraZatStav& zs = w.Case(0);
  EXPECT_EQ(zs.Druh, TDediraZatStav::kVlastniTiha);
  EXPECT_DOUBLE_EQ(zs.Soucinitel, 1.1);
  EXPECT_EQ(w.Frame->CX_TypZS->currentIndex(), 1);
  EXPECT_TRUE(w.Doc().GetModified());
  // The default segment 1.0 × 0.3 m of concrete of 25 kN/m³: 7.5 kN/m over each segment.
  ASSERT_EQ(zs.GetZatizeni().GetCount(), 2);
  EXPECT_EQ(w.Load(0).Druh, TDediraPritizeni::kSpojite);
  EXPECT_DOUBLE_EQ(w.Load(0).Hodnota1, 7.5);
  // The second load starts where the first segment ends, at 4, and runs over the 6 of its own
  // segment.
  EXPECT_DOUBLE_EQ(w.Load(1).X, 4.0);
  EXPECT_DOUBLE_EQ(w.Load(1).Delka, 6.0);
  EXPECT_EQ(w.Frame->CG_Pritizeni->Rows().Count(), 2);
  // The document keeps a list of entries beside the load cases. Kind and coefficient have to agree
  // in both.
  const TFZatStavBase& entry = *w.Doc().GetZatStavEntries().GetZatStav(w.Doc().GetZatStavEntries().GetBaseIndex());
  EXPECT_EQ(entry.Code, TDediraZatStav::kVlastniTiha);
  EXPECT_DOUBLE_EQ(entry.Coef, 1.1);
  // The loads of this case come from the segments, so all four buttons that would change them by
  // hand are off, while the case itself can still be deleted.
  for (QPushButton* b : {w.Frame->BB_Pridat, w.Frame->BB_Vsunout, w.Frame->BB_Editovat, w.Frame->BB_Odstranit})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(w.Frame->BB_ZatStav_Del->isEnabled());
}

TEST(DediraLoadCases, ASecondSelfWeightAndADuplicateNameAreRefused) {
  LoadWindow w;
  MessageLog log;
  w.ForceCase();
  ASSERT_EQ(w.Doc().GetZatStavy().GetCount(), 2);
  EXPECT_EQ(w.Frame->TC_ZatStavy->count(), 2);
  EXPECT_EQ(w.Frame->TC_ZatStavy->currentIndex(), 1);
  EXPECT_EQ(w.Case(1).Druh, TDediraZatStav::kSilovy);
  EXPECT_TRUE(w.Frame->BB_Pridat->isEnabled());
  // The index is set first and the handler then called by hand. Exactly one message is expected,
  // so setting the index from code must not raise the refusal a second time.
  w.Frame->CX_TypZS->setCurrentIndex(1);
  w.Frame->CX_TypZSChange(1);
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Zatěžovací stav s vlastní tíhou již existuje!\rOpravte zadání!"});
  EXPECT_EQ(w.Case(1).Druh, TDediraZatStav::kSilovy);
  // A refusal also puts the box back to the force type, otherwise it would show a type that the
  // case does not have.
  EXPECT_EQ(w.Frame->CX_TypZS->currentIndex(), 0);
  // Emptied so that the next comparison sees the message about the name alone.
  log.Texts.clear();
  const std::string own = w.Case(1).Name;
  // The name of the first case is typed for the second, so the clash is with another case and not
  // with its own name.
  w.Frame->TE_NazevZS->setText(QString::fromStdString(w.Case(0).Name));
  w.Frame->TE_NazevZSChangedValue();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Zadaný název zat. stavu již existuje!"});
  EXPECT_EQ(w.Case(1).Name, own);
  // A free name goes to the load case and its entry.
  w.Frame->TE_NazevZS->setText(QStringLiteral("Užitné"));
  w.Frame->TE_NazevZSChangedValue();
  EXPECT_EQ(w.Case(1).Name, "Užitné");
  EXPECT_EQ(w.Doc().GetZatStavEntries().GetZatStav(w.Doc().GetZatStavEntries().GetBaseIndex() + 1)->Name, "Užitné");
}

TEST(DediraLoadCases, DeletingRenumbersTheEntriesAndTheLastLeavesNoCurrentCase) {
  LoadWindow w;
  MessageLog log;
  // Answers yes to the question asked before each of the three deletions below.
  log.Answer = [](const TMessageRequest&) { return mrYes; };
  w.ForceCase();
  w.Frame->BB_ZatStav_Add->click();
  ASSERT_EQ(w.Doc().GetZatStavy().GetCount(), 3);
  // The middle one goes: the last two are numbered 1 and 2, the selection stays at position 1.
  w.Frame->TC_ZatStavy->setCurrentIndex(1);
  w.Frame->BB_ZatStav_DelClick();
  // rfind with position 0 tests for a prefix, which leaves the case name after it open.
  EXPECT_EQ(log.Texts.back().rfind("Opravdu odstranit zat. stav: ", 0), 0u);
  const TFZatStavList& entries = w.Doc().GetZatStavEntries();
  ASSERT_EQ(entries.GetCount(), 2);
  // Numbers start at 1 and stay without gaps: of 1, 2, 3 the 2 is deleted and the former 3 becomes
  // 2.
  EXPECT_EQ(entries.GetZatStav(entries.GetBaseIndex())->Number, 1);
  EXPECT_EQ(entries.GetZatStav(entries.GetBaseIndex() + 1)->Number, 2);
  EXPECT_EQ(w.Frame->CurrentPosition(), 1);
  // This deletes the last case in the bar. No case follows it, so the selection steps back from
  // position 1 to 0.
  w.Frame->BB_ZatStav_DelClick();
  EXPECT_EQ(w.Frame->CurrentPosition(), 0);
  w.Frame->BB_ZatStav_DelClick();
  EXPECT_EQ(w.Doc().GetZatStavy().GetCount(), 0);
  // With no case left the current one is null, so Load and Names must not be called from here on.
  EXPECT_EQ(w.Doc().GetZatStavy().Aktualni, nullptr);
  EXPECT_EQ(w.Frame->TC_ZatStavy->count(), 0);
  EXPECT_EQ(w.Frame->CG_Pritizeni->Rows().Count(), 0);
  EXPECT_EQ(w.Form->LayerZatStav->GetItemCount(), 0);
  EXPECT_TRUE(w.Frame->BB_ZatStav_Add->isEnabled());
  // The list type is spelled out because the controls are of different widget classes and no
  // common element type could be deduced.
  for (QWidget* c : std::initializer_list<QWidget*>{w.Frame->BB_ZatStav_Del, w.Frame->CX_TypZS, w.Frame->TE_NazevZS,
                                                    w.Frame->FE_KoefZatStav, w.Frame->BB_Pridat})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
}

TEST(DediraLoads, TheTrapezoidsValuesMustShareASignAndNotBothBeZero) {
  // Opposite signs are refused in either order, a zero at one end is allowed with either sign, and
  // 1e-7 already counts as zero, so the zero test works with a tolerance.
  const struct {
    double q1, q2;
    const char* error;
  } cases[] = {{5, -3, "Nesprávně zadaná velikost zatížení!"},
               {-5, 3, "Nesprávně zadaná velikost zatížení!"},
               {0, 0, "Je zadána nulová hodnota zatížení."},
               {1e-7, 0, "Je zadána nulová hodnota zatížení."},
               {0, 4, ""},
               {-2, 0, ""},
               {3, 5, ""}};
  for (const auto& c : cases) EXPECT_EQ(TrapezoidValueError(c.q1, c.q2), c.error) << c.q1 << " " << c.q2;
  LoadWindow w;
  MessageLog log;
  w.ForceCase();
  // The same rules again through the dialog: a refusal has to show the message and leave the list
  // unchanged. The arguments are x 1, first value 5, length 2 and second value -3.
  EXPECT_FALSE(w.Add(1, TDediraPritizeni::kLichobeznik, "T", 1, 5, 2, -3));
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Nesprávně zadaná velikost zatížení!"});
  EXPECT_FALSE(w.Add(1, TDediraPritizeni::kLichobeznik, "T", 1, 0, 2, 0));
  EXPECT_EQ(log.Texts.back(), "Je zadána nulová hodnota zatížení.");
  // A trapezoid may rise from zero, here from 0 to 4 over a length of 2, although a plain force of
  // zero is refused further down.
  ASSERT_TRUE(w.Add(1, TDediraPritizeni::kLichobeznik, "T", 1, 0, 2, 4));
  EXPECT_EQ(w.Load(0).Hodnota1, 0.0);
  EXPECT_EQ(w.Load(0).Hodnota2, 4.0);
  EXPECT_EQ(w.Load(0).Delka, 2.0);
  EXPECT_EQ(CellText(w.Frame->CG_Pritizeni, 0, 0), QString::fromUtf8("Lichoběžníkové"));
  EXPECT_EQ(CellText(w.Frame->CG_Pritizeni, 0, 5), QStringLiteral("4.00"));
  // A force of zero fails its range: nothing is stored.
  EXPECT_FALSE(w.Add(1, TDediraPritizeni::kSila, "F", 1, 0));
  ASSERT_TRUE(w.Add(1, TDediraPritizeni::kSila, "F", 1, 10));
  // A force shows no length and no second value.
  EXPECT_TRUE(CellText(w.Frame->CG_Pritizeni, 1, 3).isEmpty());
  EXPECT_TRUE(CellText(w.Frame->CG_Pritizeni, 1, 5).isEmpty());
}

// A surcharge lies on the beam and is one a beam carries: its x from the beam's start to its end
// (a load just past the end is refused naming "x"), a length of kilometres or a force beyond any
// structure is refused naming the field; a force acts either way.
TEST(DediraLoads, ASurchargeIsOneABeamCarries) {
  LoadWindow w;
  w.ForceCase();
  TDedira_Dlg_1_Pritizeni dialog(w.Frame);
  // A trapezoid is used because it enables the length and the second value, so all four number
  // fields can be tried in one dialog.
  dialog.Setup(1, IO_Pritizeni_Rec{"", TDediraPritizeni::kLichobeznik, 1.0, 2.0, 3.0, 4.0}, 0);
  dialog.show();
  using velt::test::TTypedCase;
  // The absolute difference gives the length whichever end has the larger x.
  const double length = std::fabs(w.Doc().GetUseky().EndX - w.Doc().GetUseky().StartX);
  ASSERT_GT(length, 1);
  // These strings need names of their own: the table below holds just their c_str() pointers,
  // which have to stay valid until the call is over. With two decimals, 0.01 is the smallest step
  // past the end.
  const std::string end = QString::number(length, 'f', 2).toStdString();
  const std::string past = QString::number(length + 0.01, 'f', 2).toStdString();
  const std::string far = QString::number(length + 1, 'f', 2).toStdString();
  // The flag tells whether the typed text is refused. Zero passes as a first value because the
  // kind is a trapezoid, whose other end can carry the load.
  velt::test::ExpectTypedCases({
      {dialog.FE_x, "1E90", true, "no beam is so long"},
      {dialog.FE_x, "-1", true, "off the beam"},
      {dialog.FE_x, past.c_str(), true, "just past the beam's end"},
      {dialog.FE_x, far.c_str(), true, "past the beam's end"},
      {dialog.FE_x, end.c_str(), false, "the beam's end"},
      {dialog.FE_x, "0", false, "the beam's start"},
      {dialog.FE_Delka, "1E90", true, "no beam is so long"},
      {dialog.FE_Delka, "-1", true, "a length is not negative"},
      {dialog.FE_Vel1, "1E90", true, "no beam carries so much"},
      {dialog.FE_Vel1, "-1E90", true, "no beam carries so much"},
      {dialog.FE_Vel1, "-1", false, "a load upwards"},
      {dialog.FE_Vel1, "0", false, "a trapezoid that starts from nothing"},
      {dialog.FE_Vel2, "1E90", true, "no beam carries so much"},
  });
}

TEST(DediraLoads, TheDialogKeepsWhatWasTypedAcrossKindsAndClearsTheNameToAdd) {
  LoadWindow w;
  w.ForceCase();
  TDedira_Dlg_1_Pritizeni dialog(w.Frame);
  // The numbers are x 1, length 2, first value 3 and second value 4. They all differ, so a mix-up
  // between fields would show in the checks.
  IO_Pritizeni_Rec record{"Stará", TDediraPritizeni::kLichobeznik, 1.0, 2.0, 3.0, 4.0};
  dialog.Setup(1, record, 0);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Nové zatížení"));
  EXPECT_TRUE(dialog.TE_Nazev->text().isEmpty());
  EXPECT_EQ(dialog.LA_Vel1->text(), QStringLiteral("q1 :"));
  // Switching to a force blanks and disables the length. Going back to the trapezoid must bring
  // back 2 and 4, so the values have to be remembered apart from the blanked text.
  dialog.RB_Druh[0]->click();
  EXPECT_EQ(dialog.LA_Vel1->text(), QStringLiteral("F :"));
  EXPECT_FALSE(dialog.FE_Delka->isEnabled());
  EXPECT_TRUE(dialog.FE_Delka->text().isEmpty());
  dialog.RB_Druh[3]->click();
  EXPECT_EQ(dialog.FE_Delka->Value(), 2.0);
  EXPECT_EQ(dialog.FE_Vel2->Value(), 4.0);
  const struct {
    std::int32_t mode;
    const char* caption;
    bool add, ok;
  } modes[] = {{1, "&Přidej", true, false}, {2, "&Přidej", false, true}, {3, "&Vsuň", true, false}};
  for (const auto& m : modes) {
    dialog.Setup(m.mode, record, 0);
    // The dialog is not shown in this test, so isVisible would be false for both buttons. isHidden
    // still tells which one was hidden on purpose.
    EXPECT_EQ(dialog.BB_Pridej->isHidden(), !m.add) << m.mode;
    EXPECT_EQ(dialog.BB_OK->isHidden(), !m.ok) << m.mode;
    if (m.add) EXPECT_EQ(dialog.BB_Pridej->text(), QString::fromUtf8(m.caption));
    // Only an edit keeps the name.
    EXPECT_EQ(dialog.TE_Nazev->text(), m.mode == 2 ? QString::fromUtf8("Stará") : QString()) << m.mode;
  }
}

TEST(DediraLoads, LoadsInsertedOneAfterAnotherStandBeforeTheFocusedOneInReverse) {
  LoadWindow w;
  w.ForceCase();
  ASSERT_TRUE(w.Add(1, TDediraPritizeni::kSila, "X", 1, 10));
  ASSERT_TRUE(w.Add(1, TDediraPritizeni::kSila, "Y", 2, 10));
  // One dialog, its index kept: A, B, C before Y.
  TDedira_Dlg_1_Pritizeni dialog(w.Frame);
  // Index 1 is the row of Y, and the record supplies Y's kind and values. The name has to be typed
  // for each load because inserting clears it.
  dialog.Setup(3, PritizeniRecord(w.Load(1)), 1);
  for (const char* name : {"A", "B", "C"}) {
    dialog.TE_Nazev->setText(QString::fromUtf8(name));
    dialog.BB_PridejClick();
  }
  // The index stays at 1, so each new load pushes the previous one down: X A Y, then X B A Y, then
  // X C B A Y.
  EXPECT_EQ(w.Names(), (std::vector<std::string>{"X", "C", "B", "A", "Y"}));
  // Before the first row too.
  ASSERT_TRUE(w.Add(3, TDediraPritizeni::kMoment, "M", 0, 5, 0, 0, 0));
  EXPECT_EQ(w.Names().front(), "M");
  EXPECT_EQ(w.Frame->CG_Pritizeni->Rows().Count(), 6);
}

TEST(DediraLoads, ANoToAMultipleDeletionRestoresEveryMark) {
  LoadWindow w;
  MessageLog log;
  w.ForceCase();
  for (const char* name : {"P", "Q", "R"}) ASSERT_TRUE(w.Add(1, TDediraPritizeni::kSila, name, 1, 10));
  TRows& rows = w.Frame->CG_Pritizeni->Rows();
  // Rows 0 and 2 are marked and row 1 is left out, so the selection has a gap and the survivor is
  // easy to tell.
  rows.SetLSelected(0, true);
  rows.SetLSelected(2, true);
  // The whole mark byte of each load is saved, not just the selection bit, so any bit that the
  // question changes and a No fails to restore is noticed.
  std::vector<std::uint8_t> before;
  for (std::int32_t r = 0; r < 3; ++r) before.push_back(w.Load(r).Marks);
  EXPECT_TRUE(before[0] & kDediraMarkSelect);
  log.Answer = [](const TMessageRequest&) { return mrNo; };
  w.Frame->BB_OdstranitClick();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Chcete odstranit všechna vybraná přitížení (aktuální počet: 2 z 3)"});
  for (std::int32_t r = 0; r < 3; ++r) EXPECT_EQ(w.Load(r).Marks, before[static_cast<std::size_t>(r)]) << r;
  log.Answer = [](const TMessageRequest&) { return mrYes; };
  w.Frame->BB_OdstranitClick();
  EXPECT_EQ(w.Names(), std::vector<std::string>{"Q"});
  // One load, by its name.
  w.Frame->FocusRow(0);
  w.Frame->BB_OdstranitClick();
  EXPECT_EQ(log.Texts.back(), "Chcete odstranit přitížení: Q");
  EXPECT_EQ(w.Frame->CG_Pritizeni->Rows().Count(), 0);
  // Deleting the last load leaves nothing to act on, and the button has to follow.
  EXPECT_FALSE(w.Frame->BB_Odstranit->isEnabled());
}

// The length is 10 times the value over the largest of its category. Kinds 0 to 2 use the absolute
// value and at least 5, so 1 against 10 gives 1 and is raised to 5. Kind 3 keeps sign and size, so
// -4 against 10 gives -4; a minimum there would distort the slope of the trapezoid.
TEST(DediraLoads, SymbolLengthsFollowTheLargestValueOfTheirCategory) {
  const struct {
    std::int32_t kind;
    double v, largest, smallest, length;
  } cases[] = {
      {0, 7, 7, 7, 10},    // all equal: full length
      {2, 3, 3, 3, 10},    //
      {0, 10, 10, 1, 10},  // the largest at full length
      {0, 5, 10, 1, 5},    // in proportion
      {1, 1, 10, 1, 5},    // raised to the minimum
      {2, -2, 10, 2, 5},   // absolute, raised
      {3, 1, 10, 0, 1},    // a trapezoid's ordinate without minimum
      {3, -4, 10, 0, -4},  // and signed
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(LoadSymbolLengthOf(c.kind, c.v, c.largest, c.smallest), c.length) << c.kind << " " << c.v;
}

// The yellow of the load colour, and per column cluster the height of the yellow above the load
// line.
struct Drawn {
  // Stays -1 when the picture holds no yellow. The search above the line then covers no rows and
  // heights remains empty.
  int line = -1;
  std::vector<int> heights;
};
// Takes the row with the most yellow pixels as the load line, then scans the columns for the
// topmost yellow above it and joins neighbouring columns into one symbol with the largest height
// found.
Drawn YellowSymbols(const QImage& Image) {
  const QRgb yellow = qRgb(255, 255, 0);
  // The mask drops the alpha byte, so just the colour is compared.
  auto isYellow = [&](int x, int y) { return (Image.pixel(x, y) & 0xFFFFFF) == (yellow & 0xFFFFFF); };
  Drawn d;
  int best = 0;
  for (int y = 0; y < Image.height(); ++y) {
    int n = 0;
    for (int x = 0; x < Image.width(); ++x) n += isYellow(x, y);
    if (n > best) best = n, d.line = y;
  }
  // A symbol ends after a few columns without yellow above the line.
  int height = 0, empty = 0;
  // Runs one column past the right edge. That extra column counts as empty and closes a symbol
  // that reaches the border, which would otherwise be lost.
  for (int x = 0; x <= Image.width(); ++x) {
    int top = 0;
    if (x < Image.width())
      for (int y = 0; y < d.line - 1; ++y)
        if (isYellow(x, y)) {
          top = d.line - y;
          break;
        }
    // Yellow up to 3 pixels above the line is taken as part of the line and not of a symbol. Up to
    // five empty columns are bridged, the sixth ends the symbol.
    if (top > 3) {
      height = std::max(height, top);
      empty = 0;
    } else if (height > 0 && (++empty > 5 || x == Image.width())) {
      d.heights.push_back(height);
      height = 0;
    }
  }
  return d;
}

TEST(DediraLoads, TheCanvasDrawsEqualForcesAlikeAndASmallOneAtTheMinimumLength) {
  LoadWindow w;
  w.ForceCase();
  // Grid and value texts are switched off so that neither can enter the heights measured from the
  // pixels.
  w.Form->GDESchema->SetGridShow(false);
  w.Form->LayerZatStav->Settings->DrawLoadValues = {};
  // The forces stand far apart, at 2 and 8, so that their symbols form two separate column
  // clusters.
  ASSERT_TRUE(w.Add(1, TDediraPritizeni::kSila, "A", 2, 10));
  ASSERT_TRUE(w.Add(1, TDediraPritizeni::kSila, "B", 8, 10));
  w.Frame->FocusRow(-1);
  w.Frame->RedrawCanvas();
  QApplication::processEvents();
  Drawn equal = YellowSymbols(w.Form->SchemaView->grab().toImage());
  ASSERT_EQ(equal.heights.size(), 2u);
  EXPECT_NEAR(equal.heights[0], equal.heights[1], 1);
  // 10 mm of paper on the screen.
  TWorld& view = *w.Form->SchemaView->GetWorld();
  // Subtracting the pixel position of the origin leaves a pure distance, and abs is needed because
  // pixel rows count downwards.
  const double tenMM = std::abs(view.WorldToPixel(TXYPt{0, view.MMToWorld(10)}).Y - view.WorldToPixel(TXYPt{0, 0}).Y);
  EXPECT_NEAR(equal.heights[0], tenMM, 2);
  // 1 against 10: 1 mm would be drawn, 5 mm (half the largest) is.
  w.Load(1).Hodnota1 = 1;
  w.Frame->RedrawCanvas();
  QApplication::processEvents();
  Drawn mixed = YellowSymbols(w.Form->SchemaView->grab().toImage());
  ASSERT_EQ(mixed.heights.size(), 2u);
  EXPECT_NEAR(mixed.heights[0], equal.heights[0], 1);
  // The small symbol should be half the large one. Doubling it also doubles its rounding error,
  // hence the wider tolerance.
  EXPECT_NEAR(2.0 * mixed.heights[1], mixed.heights[0], 3);
  // The layer answers clicks within the symbol, above the load line, not below it.
  TLayer_DediraZatStav& layer = *w.Form->LayerZatStav;
  TWorld* world = w.Form->SchemaView->GetWorld();
  const double y = layer.LoadHeight();
  // Item 0 is the force at x 2 with a symbol 10 mm high: 5 mm above the line hits it, 5 mm below
  // misses, and so does half a unit to the side.
  EXPECT_TRUE(layer.ItemContainsPt(world, 0, TXYPt{2.0, y + world->MMToWorld(5)}));
  EXPECT_FALSE(layer.ItemContainsPt(world, 0, TXYPt{2.0, y - world->MMToWorld(5)}));
  EXPECT_FALSE(layer.ItemContainsPt(world, 0, TXYPt{2.5, y + world->MMToWorld(5)}));
  // In a world whose y points down the load is drawn at the mirrored height and picked there, the
  // hit area mirrored too.
  test::ImageWorld down(600, 400, 96, 96);
  down.world->FitWorldRect(TXYRect{-1, -5, 11, 5}, 1, 0, nullptr, nullptr);
  const double mm = down.world->MMToWorld(5);
  // The height changes sign, and the symbol's side of the line does too: here the hit lies at the
  // smaller y.
  EXPECT_TRUE(layer.ItemContainsPt(down.world.get(), 0, TXYPt{2.0, -y - mm}));
  EXPECT_FALSE(layer.ItemContainsPt(down.world.get(), 0, TXYPt{2.0, -y + mm}));
  // Without the loads drawn no yellow is left.
  layer.Settings->DrawLoads = {};
  w.Form->GDESchema->InvalidateAll();
  w.Form->GDESchema->Update();
  QApplication::processEvents();
  EXPECT_TRUE(YellowSymbols(w.Form->SchemaView->grab().toImage()).heights.empty());
}

}  // namespace
