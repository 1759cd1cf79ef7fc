// The beam window's input frames: the segments with their table, dimension and deletion; the
// beam's location in the world; the subsoil courses and their point dialog; the supports, their
// dialog and their symbols.

#include "DediraTestWindow.h"

#include "DediraZ_1Geometrie.h"
#include "DediraZ_Geometrie.h"
#include "DediraZ_Main.h"
#include "DediraZ_Podpory.h"
#include "DediraZ_PodporyFrame.h"
#include "DediraZ_ReakcePodl.h"
#include "DediraZ_ReakcePodlFrame.h"
#include "DediraZ_Umisteni.h"
#include "KVMessage.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "ProfilDocs.h"
#include "QL_Units.h"
#include "QLZ_RadaBodu.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedCountry.h"
#include "TypedRange.h"
#include "VGLViewD.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::dedira;
using velt::test::MessageLog;
using velt::test::OnNextDialog;
using dediratest::CellText;
using dediratest::Window;

// --- Segments -------------------------------------------------------------------------------------

TEST(DediraGeometry, ARectangleShowsItsWidthAndHeightAndGetsItsAreaAndInertia) {
  Window w;
  auto* frame = w.Enter<TSubForm_Dedira_Geometrie>(kModeGeometrie);
  ASSERT_NE(frame, nullptr);
  TDediraUsek& u = w.Segment(1);
  u.B = 2.0;
  u.H = 0.5;
  w.Doc().GeometryChanged();
  EXPECT_DOUBLE_EQ(u.A, 1.0);
  EXPECT_DOUBLE_EQ(u.I, 2.0 * 0.125 / 12);
  EXPECT_FALSE(CellText<TFloatEditCell>(frame->CG_Useky, 0, 1).isEmpty());
  EXPECT_FALSE(CellText<TFloatEditCell>(frame->CG_Useky, 0, 2).isEmpty());
  // A general section keeps the area and inertia given and shows no width or height.
  u.Obdelnik = false;
  // These differ from the 1.0 and 0.0208 of the rectangle, so a recalculation from B and H in
  // GeometryChanged would be noticed. The comparison is exact because the given values must stay
  // untouched.
  u.A = 0.7;
  u.I = 0.01;
  w.Doc().GeometryChanged();
  EXPECT_EQ(u.A, 0.7);
  EXPECT_EQ(u.I, 0.01);
  EXPECT_TRUE(CellText<TFloatEditCell>(frame->CG_Useky, 0, 1).isEmpty());
  EXPECT_TRUE(CellText<TFloatEditCell>(frame->CG_Useky, 0, 2).isEmpty());
  EXPECT_FALSE(CellText<TFloatEditCell>(frame->CG_Useky, 0, 3).isEmpty());
}

// What the grid shows in a cell through the column's own cell, in the column's format.
QString ShownText(TCellGrid* Grid, int Row, int Column) {
  // CellText makes a fresh cell, which lacks the column's format; this one reads into the cell the
  // column itself owns. The cast requires a column of float cells, and the text has to be taken
  // before the next read overwrites the cell.
  auto* cell = static_cast<TFloatEditCell*>(Grid->Columns().Items(Column)->Cell());
  Grid->OnDataRead(Grid, Row, Column, cell);
  return cell->Data()->text().trimmed();
}

TEST(DediraGeometry, TheAreaAndSecondMomentAreShownAndEnteredInTheUnitSettings) {
  // Kept here and put back at the end, so that the unit setup in between cannot change the
  // tolerance that later tests compare with.
  const double tolerance = CompareTolerance;
  QLUnitsInit();
  // The user's units: the area in cm2 with one decimal, the second moment in cm4 written fixed
  // with six decimals.
  ASSERT_EQ(QLUnit(ql_unit::kArea)->SetUnit(1), com::S_OK);
  ASSERT_EQ(QLUnit(ql_unit::kSecondMoment)->SetUnit(1), com::S_OK);
  com::ComPtr<format::IFloatFormatAttr> area, inertia;
  ASSERT_EQ(QLUnit(ql_unit::kArea)->GetFormat(area.Put()), com::S_OK);
  ASSERT_EQ(QLUnit(ql_unit::kSecondMoment)->GetFormat(inertia.Put()), com::S_OK);
  ASSERT_EQ(area->set_DecPlaces(1), com::S_OK);
  ASSERT_EQ(inertia->set_DecPlaces(6), com::S_OK);
  ASSERT_EQ(inertia->set_ExpAlways(format::VARIANT_FALSE), com::S_OK);
  {
    // The inner block destroys the window and the dialog before QLUnitsExit takes the units away.
    // The window is also created after the units are set, so its headers and formats are built
    // from them.
    Window w;
    auto* frame = w.Enter<TSubForm_Dedira_Geometrie>(kModeGeometrie);
    ASSERT_NE(frame, nullptr);
    TDediraUsek& u = w.Segment(1);
    // As a general section the segment keeps the area and inertia set below when GeometryChanged
    // runs.
    u.Obdelnik = false;
    u.A = 0.75;
    u.I = 0.0125;
    w.Doc().GeometryChanged();
    EXPECT_EQ(frame->CG_Useky->Columns().Items(3)->Header().Row1()->Caption(), QStringLiteral("[cm\\^2\\-]"));
    EXPECT_EQ(frame->CG_Useky->Columns().Items(4)->Header().Row1()->Caption(), QStringLiteral("[cm\\^4\\-]"));
    // One decimal turns 0.75 into 0.8, and six fixed decimals write 0.0125 as 0.012500 with no
    // exponent.
    EXPECT_EQ(ShownText(frame->CG_Useky, 0, 3), QStringLiteral("0.8"));
    EXPECT_EQ(ShownText(frame->CG_Useky, 0, 4), QStringLiteral("0.012500"));
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/vandor_useky_jednotky.png"));
    // The segment's dialog names the same units and takes the same formats.
    TQL_Dlg_1_Usek dialog(frame);
    // The first argument 2 opens the dialog for editing and 1 for a new segment; the last is the
    // number of the edited segment, 0 for a new one.
    dialog.Setup(2, UsekRecord(u), 1);
    EXPECT_EQ(dialog.LA_U_A->text(), QString::fromUtf8("[cm²]"));
    EXPECT_EQ(dialog.LA_U_I->text(), QString::fromUtf8("[cm⁴]"));
    EXPECT_EQ(dialog.FE_I->text().trimmed(), QStringLiteral("0.012500"));
    // The smallest digits the six decimals can hold: 0.000042 must reach the record without being
    // rounded away.
    dialog.FE_I->setText(QStringLiteral("0.000042"));
    dialog.ReadInto();
    EXPECT_DOUBLE_EQ(dialog.Record.I, 0.000042);
  }
  QLUnitsExit();
  CompareTolerance = tolerance;
}

TEST(DediraGeometry, ALengthTypedIntoASegmentsDimensionMovesTheLaterSegments) {
  Window w;
  // Set before the mode is entered, so the frame and the layer start with three segments beginning
  // at 0, 4 and 10.
  w.Segments({4.0, 6.0, 2.0});
  auto* frame = w.Enter<TSubForm_Dedira_Geometrie>(kModeGeometrie);
  ASSERT_NE(frame, nullptr);
  TLayer_Dedira_Geometrie& layer = *w.Form->LayerGeometrie;
  ASSERT_EQ(layer.GetItemCount(), 3);
  EXPECT_EQ(layer.GetDimensionValue(0, 0), 4.0);
  // The segment dialog's lengths, from 0.1 m.
  EXPECT_TRUE(layer.GetDimensionRange(0, 0)->IncludeMin());
  EXPECT_EQ(layer.GetDimensionRange(0, 0)->Min(), 0.1);
  // Lengthening the first segment from 4 to 5 shifts the starts of the others from 4 and 10 to 5
  // and 11, and the total from 12 to 13. The other two lengths stay as they were.
  layer.SetDimensionValue(0, 0, 5.0);
  EXPECT_EQ(w.Segment(1).Delka, 5.0);
  EXPECT_DOUBLE_EQ(w.Segment(2).Rohy[0].X, 5.0);
  EXPECT_DOUBLE_EQ(w.Segment(3).Rohy[0].X, 11.0);
  EXPECT_DOUBLE_EQ(w.Doc().GetUseky().Length(), 13.0);
  EXPECT_EQ(CellText<TFloatEditCell>(frame->CG_Useky, 0, 0).toDouble(), 5.0);
  EXPECT_TRUE(w.Doc().GetModified());
}

TEST(DediraGeometry, DeletionNeedsTwoSegmentsAndARefusalRestoresTheMarks) {
  Window w;
  MessageLog log;
  auto* frame = w.Enter<TSubForm_Dedira_Geometrie>(kModeGeometrie);
  ASSERT_NE(frame, nullptr);
  // A new document has one segment, and the last one may not be deleted.
  EXPECT_FALSE(frame->BB_Odstranit->isEnabled());
  w.Segments({4.0, 6.0});
  EXPECT_TRUE(frame->BB_Odstranit->isEnabled());
  // Grid rows count from 0 and segments from 1, so row 1 is segment 2.
  frame->FocusRow(1);
  // Taken with the focus mark set, so the comparison after the refusal shows that asking the
  // question left no other mark behind.
  const std::uint8_t before = w.Segment(2).Marks;
  EXPECT_TRUE(before & kDediraMarkFocus);
  log.Answer = [](const TMessageRequest&) { return mrNo; };
  frame->BB_OdstranitClick();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Chcete odstranit úsek: 2"});
  EXPECT_EQ(w.Segment(2).Marks, before);
  EXPECT_EQ(w.Doc().GetUseky().GetCount(), 2);
  // The same click with the other answer. The focus is still on segment 2, so the 4 m segment
  // remains and the button goes off again.
  log.Answer = [](const TMessageRequest&) { return mrYes; };
  frame->BB_OdstranitClick();
  EXPECT_EQ(w.Doc().GetUseky().GetCount(), 1);
  EXPECT_EQ(w.Segment(1).Delka, 4.0);
  EXPECT_FALSE(frame->BB_Odstranit->isEnabled());
}

TEST(DediraGeometry, SelectingEveryRowLeavesTheLastOneUnselectedInGridAndModel) {
  Window w;
  w.Segments({4.0, 6.0});
  auto* frame = w.Enter<TSubForm_Dedira_Geometrie>(kModeGeometrie);
  ASSERT_NE(frame, nullptr);
  TRows& rows = frame->CG_Useky->Rows();
  rows.SetLSelected(0, true);
  // Row 0 is already selected, so this would complete the selection of all rows. It is refused in
  // the grid, and the model's marks have to agree, or a deletion could take every segment.
  rows.SetLSelected(1, true);
  EXPECT_TRUE(rows.LSelected(0));
  EXPECT_FALSE(rows.LSelected(1));
  EXPECT_TRUE(w.Segment(1).Marks & kDediraMarkSelect);
  EXPECT_FALSE(w.Segment(2).Marks & kDediraMarkSelect);
}

TEST(DediraGeometry, TheSegmentDialogAddsFromTheLastSegmentAndSwitchesTheSection) {
  Window w;
  w.Segments({4.0});
  // Differs on purpose from a new segment's width, so that finding 1.5 in the added segment proves
  // it was taken from the existing one.
  w.Segment(1).B = 1.5;
  auto* frame = w.Enter<TSubForm_Dedira_Geometrie>(kModeGeometrie);
  ASSERT_NE(frame, nullptr);
  TQL_Dlg_1_Usek dialog(frame);
  // Mode 1 with number 0 stands for a new segment; the record passed in supplies the starting
  // values.
  dialog.Setup(1, UsekRecord(w.Segment(1)), 0);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nový úsek"));
  EXPECT_TRUE(dialog.FE_h->isEnabled());
  EXPECT_FALSE(dialog.FE_A->isEnabled());
  // The box starts ticked for a rectangle, so this click switches to a general section: width and
  // height give way to area and inertia as the inputs.
  dialog.CB_Obdelnik->click();
  EXPECT_FALSE(dialog.FE_h->isEnabled());
  EXPECT_TRUE(dialog.FE_A->isEnabled());
  EXPECT_TRUE(dialog.FE_h->text().isEmpty());
  dialog.FE_Delka->SetValue(3.0);
  // SetValue changed just the field; this carries it into the dialog's record before the add
  // handler is called directly.
  dialog.ReadInto();
  dialog.BB_PridejClick();
  ASSERT_EQ(w.Doc().GetUseky().GetCount(), 2);
  EXPECT_EQ(w.Segment(2).Delka, 3.0);
  // The width survives although the new segment is a general section, where it is not entered.
  EXPECT_EQ(w.Segment(2).B, 1.5);
  EXPECT_FALSE(w.Segment(2).Obdelnik);
  EXPECT_EQ(frame->CG_Useky->Rows().Count(), 2);
  EXPECT_DOUBLE_EQ(w.Doc().GetUseky().Length(), 7.0);
}

// A segment's length and section, the beam's level, a point of the subsoil's course and a
// support's prescribed displacement are what a beam has: one of kilometres, none where the beam
// needs one, or a negative size is refused naming the field.
TEST(DediraGeometry, TheBeamsSizesPlaceAndSupportsAreOnesABeamHas) {
  Window w;
  w.Segments({4.0});
  using velt::test::TTypedCase;
  {
    auto* frame = w.Enter<TSubForm_Dedira_Geometrie>(kModeGeometrie);
    ASSERT_NE(frame, nullptr);
    TQL_Dlg_1_Usek dialog(frame);
    dialog.Setup(1, UsekRecord(w.Segment(1)), 0);
    dialog.show();
    // Each row holds the field, the text typed, whether it must be refused, and the reason to
    // print on failure. The accepted rows guard against a range that refuses everything.
    velt::test::ExpectTypedCases({
        {dialog.FE_Delka, "1E90", true, "no beam is so long"},
        {dialog.FE_Delka, "0", true, "a segment of no length"},
        {dialog.FE_Delka, "-1", true, "a length is not negative"},
        {dialog.FE_Delka, "4", false, "a usual segment"},
        {dialog.FE_b, "1E90", true, "no beam is so wide"},
        {dialog.FE_b, "0", true, "a section of no width"},
        {dialog.FE_b, "-1", true, "a width is not negative"},
        {dialog.FE_h, "1E90", true, "no beam is so deep"},
        {dialog.FE_h, "0.5", false, "a usual depth"},
    });
    // Area and inertia can be entered once the section is no longer a rectangle, so their cases
    // have to wait for this click.
    dialog.CB_Obdelnik->click();
    velt::test::ExpectTypedCases({
        {dialog.FE_A, "1E90", true, "no beam is so thick"},
        {dialog.FE_A, "0", true, "a section of no area"},
        {dialog.FE_I, "1E90", true, "no beam is so stiff"},
        {dialog.FE_I, "0", true, "a beam that does not bend back"},
    });
  }
  {
    // The beam's place is entered where the subsoil is computed from the profile.
    w.Doc().GetReakcePodl().Mode = TDediraReakcePodl::kPocitat;
    // Setting Mode on the document bypasses the subsoil frame, so the window has to be told.
    // Entering a mode goes through a button's click(), which Qt ignores while the button is
    // disabled.
    w.Form->UpdateSubsoilModes();
    auto* frame = w.Enter<TSubForm_DediraUmisteni>(kModeUmisteni);
    ASSERT_NE(frame, nullptr);
    velt::test::ExpectTypedCases({
        {frame->FE_Z, "1E90", true, "no drawing reaches so far"},
        {frame->FE_Z, "-1E90", true, "no drawing reaches so far"},
        {frame->FE_Z, "-1", false, "a beam below the datum"},
        {frame->FE_Z, "0", false, "a beam at the datum"},
    });
  }
  {
    auto* frame = w.Enter<TSubForm_Dedira_Podpory>(kModePodpory);
    ASSERT_NE(frame, nullptr);
    TQL_Dlg_1_Podpora dialog(frame);
    TIO_Podpora_Rec record;
    // Both movements are prevented and both are enforced, so that the two fields for the
    // prescribed values are open to typing.
    record.BranenPosun = record.BranenoPootoceni = record.VynucenyPosun = record.VynucenePootoceni = true;
    dialog.Setup(1, record, 0);
    dialog.show();
    velt::test::ExpectTypedCases({
        {dialog.FE_VynucDef, "1E90", true, "no support moves so far"},
        {dialog.FE_VynucDef, "-1E90", true, "no support moves so far"},
        {dialog.FE_VynucDef, "-1", false, "a support that settles a millimetre"},
        {dialog.FE_VynucDef, "0", false, "a support held in place"},
        {dialog.FE_VynucPoot, "1E90", true, "no support turns so far"},
        {dialog.FE_VynucPoot, "-1", false, "a support that turns back"},
    });
  }
}

TEST(DediraGeometry, OnlyTheCzechEditionKeepsTheStandardFixed) {
  Window w;
  auto* frame = w.Enter<TSubForm_Dedira_Geometrie>(kModeGeometrie);
  ASSERT_NE(frame, nullptr);
  for (const std::int32_t country : {2852, 421}) {
    SCOPED_TRACE(country);
    // Set before the dialog is built, since the dialog is expected to lock or open the choice of
    // standard according to it: locked for 2852, open for 421.
    velt::test::TScopedCountry edition(country);
    TQL_Dlg_1_Usek dialog(frame);
    dialog.Setup(2, UsekRecord(w.Segment(1)), 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Editace úseku 1"));
    EXPECT_EQ(dialog.CX_NormaVypoctu->isEnabled(), country != 2852);
    EXPECT_GT(dialog.CX_NormaVypoctu->count(), 0);
  }
}

TEST(DediraDesktop, ThePagesOfTheLayersEditTheirSettings) {
  Window w;
  auto* frame = w.Enter<TSubForm_NastaveniKresby>(kModeDesktop);
  ASSERT_NE(frame, nullptr);
  QStringList pages;
  // Counting starts at 1 because the first tab is not one of the layers' pages.
  for (int i = 1; i < frame->PC_Nastaveni->count(); ++i) pages << frame->PC_Nastaveni->tabText(i);
  EXPECT_EQ(pages, QString::fromUtf8("Rozhraní|Geometrie|Podloží|Voda|Podpory|Zatížení").split('|'));
  auto* geometry = frame->findChild<TSubForm_NastaveniDedira_Geometrie*>();
  ASSERT_NE(geometry, nullptr);
  geometry->LoadControls();
  // Cleared after the controls are loaded, so the modified flag checked below can come from the
  // click alone.
  w.Doc().SetModified(false);
  ASSERT_TRUE(geometry->CB_Vypln->isEnabled());
  geometry->CB_Vypln->click();
  EXPECT_EQ(w.Form->LayerGeometrie->Settings->KreslitVypln, (TDrawFlags{true, true}));
  EXPECT_TRUE(w.Doc().GetModified());
  auto* supports = frame->findChild<TSubForm_NastaveniDedira_Podpory*>();
  ASSERT_NE(supports, nullptr);
  supports->LoadControls();
  EXPECT_TRUE(supports->CB_CelkoveKoty->isHidden());
  supports->CB_Popis->click();
  // The box edits only the low byte.
  EXPECT_EQ(w.Form->LayerPodpory->Settings->DrawSupportTexts, (TDrawFlags{false, true}));
}

// --- Location -------------------------------------------------------------------------------------

TEST(DediraLocation, ABeamAsLongAsTheWorldAdmitsOnlyTheLeftLimit) {
  Window w;
  w.Doc().GetReakcePodl().Mode = TDediraReakcePodl::kPocitat;
  w.Form->UpdateSubsoilModes();
  // The length is set before the frame is entered, so the field's limits are read for a 30 m beam.
  w.Segments({30.0});
  auto* frame = w.Enter<TSubForm_DediraUmisteni>(kModeUmisteni);
  ASSERT_NE(frame, nullptr);
  // A world of 30 m starting at -15 ends at 15. The beam's right end must not pass that, so its
  // left end may be at most 15 - 30 = -15, which is also the lower limit.
  EXPECT_EQ(frame->FE_X->AttrRange()->Min(), -15.0);
  EXPECT_EQ(frame->FE_X->AttrRange()->Max(), -15.0);
  // SetValue takes a value outside the range without complaint; the refusal comes from
  // PassesChecks.
  frame->FE_X->SetValue(0.0);
  EXPECT_FALSE(frame->FE_X->PassesChecks(ecFormat | ecRange));
  frame->FE_X->SetValue(-15.0);
  EXPECT_TRUE(frame->FE_X->PassesChecks(ecFormat | ecRange));
}

TEST(DediraLocation, ZMovesTheBeamAndKeepsItsLengthAndSubsoilRows) {
  Window w;
  w.Doc().GetReakcePodl().Mode = TDediraReakcePodl::kPocitat;
  w.Form->UpdateSubsoilModes();
  // Counted before the move, to show later that shifting the beam adds no points to the course and
  // removes none.
  const std::int32_t points = w.Doc().GetReakcePodl().C1->GetCount();
  auto* frame = w.Enter<TSubForm_DediraUmisteni>(kModeUmisteni);
  ASSERT_NE(frame, nullptr);
  frame->FE_Z->SetValue(-2.0);
  // The frame's handler is called by hand, as no typing takes place that would lead to it.
  frame->ValueChanged();
  EXPECT_EQ(w.Doc().GetUseky().Pocatek.Y, -2.0);
  EXPECT_DOUBLE_EQ(w.Segment(1).Rohy[0].Y, -2.0);
  // Corner 0 lies on the lower edge and corner 1 above it by the height, so both must move by the
  // same -2.
  EXPECT_DOUBLE_EQ(w.Segment(1).Rohy[1].Y, -2.0 + w.Segment(1).H);
  EXPECT_DOUBLE_EQ(w.Doc().GetUseky().Length(), 10.0);
  EXPECT_EQ(w.Doc().GetReakcePodl().C1->GetCount(), points);
}

// --- Subsoil --------------------------------------------------------------------------------------

TEST(DediraSubsoil, TheKindFromTheProfileHidesTheTableAndTheBands) {
  Window w;
  auto* frame = w.Enter<TSubForm_ReakcePodl>(kModePodlozi);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->PN_Tabulka->isVisible());
  // One item for C1 and one for C2. The count follows the kind of subsoil: none when it is
  // computed from the profile, three for the kind chosen last, which has three courses.
  EXPECT_EQ(w.Form->LayerReakcePodl->GetItemCount(), 2);
  frame->BB_Pocitat->click();
  EXPECT_EQ(w.Doc().GetReakcePodl().Mode, TDediraReakcePodl::kPocitat);
  EXPECT_FALSE(frame->PN_Tabulka->isVisible());
  EXPECT_EQ(w.Form->LayerReakcePodl->GetItemCount(), 0);
  // The profile's interfaces can be edited while the subsoil is computed from them, and are closed
  // again when another kind is chosen.
  EXPECT_TRUE(w.Form->ModeButtons[kModeRozhrani]->isEnabled());
  frame->BB_ZEdef->click();
  EXPECT_EQ(frame->TC_Rady->count(), 3);
  EXPECT_EQ(w.Form->LayerReakcePodl->GetItemCount(), 3);
  EXPECT_FALSE(w.Form->ModeButtons[kModeRozhrani]->isEnabled());
}

// On the small screen the C1 and C2 bands write their values whole at both ends of the beam, the
// end values centred on the beam's ends at the canvas's sides: C1 from 4 to 14 over the 10 m beam,
// C2 of 0 throughout.
TEST(DediraSubsoil, TheBandsEndValuesReadWholeOnTheSmallScreen) {
  Window w;
  w.Form->resize(1024, 768);
  QApplication::processEvents();
  // The bands are drawn for entered courses, so the starting kind is checked before the courses
  // are replaced.
  ASSERT_EQ(w.Doc().GetReakcePodl().Mode, TDediraReakcePodl::kZadat);
  TXYPtList c1, c2;
  for (const TXYPt p : {TXYPt{0, 4}, TXYPt{10, 14}}) c1.Add(p);
  for (const TXYPt p : {TXYPt{0, 0}, TXYPt{10, 0}}) c2.Add(p);
  w.Doc().GetReakcePodl().Course(1)->AssignXYPtList(c1);
  w.Doc().GetReakcePodl().Course(2)->AssignXYPtList(c2);
  ASSERT_NE(w.Enter<TSubForm_ReakcePodl>(kModePodlozi), nullptr);
  // Drawing and layout settle after the mode change; the texts are collected once that is over.
  velt::test::AfterTheWindowsTicks(*w.Form);
  const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(*w.Form, *w.Form->SchemaView);
  std::string all;
  std::map<std::string, int> count;
  // The comma joins two steps for each text: it is added to the list printed on failure and
  // counted by its wording.
  for (const velt::test::TDrawnText& t : shown) all += "\"" + t.Text + "\" ", ++count[t.Text];
  EXPECT_EQ(count["4.00"], 1) << all;
  EXPECT_EQ(count["14.00"], 1) << all;
  // C2 is 0 at both ends, hence two, while the differing end values of C1 appear once each.
  EXPECT_EQ(count["0.00"], 2) << all;
  // The helper returns the offending texts, so an empty string means that none is cut off.
  EXPECT_EQ(velt::test::TextsCutByTheEdges(shown, w.Form->SchemaView->size()), "") << all;
  EXPECT_EQ(velt::test::TextsRunTogether(shown, 1), "") << all;
}

TEST(DediraSubsoil, ARowOfTwoPointsKeepsThemAndAPointAtAnExistingXAsksTheSide) {
  Window w;
  auto* frame = w.Enter<TSubForm_ReakcePodl>(kModePodlozi);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->CurrentRow()->GetCount(), 2);
  // Both points are ends of the course and a course needs at least two, so neither may be deleted.
  for (const std::int32_t row : {0, 1}) {
    frame->FocusRow(row);
    EXPECT_FALSE(frame->BB_Odstranit->isEnabled()) << row;
  }
  TDedira_Dlg_1_ReakcePodl dialog(frame, 1, 0, 0.0, 10.0);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nové napětí"));
  dialog.FE_X->SetValue(5.0);
  dialog.FE_Hodnota->SetValue(20.0);
  dialog.BB_PridejClick();
  ASSERT_EQ(frame->CurrentRow()->GetCount(), 3);
  // Again at x = 5: the side is asked; "Storno" adds nothing.
  bool asked = false;
  // Registered before the click, because the question is asked from within BB_PridejClick and that
  // call does not return until it is answered.
  OnNextDialog<TDlg_VlevoVpravoStorno>([&](TDlg_VlevoVpravoStorno* d) {
    asked = true;
    d->BB_Storno->click();
  });
  dialog.FE_Hodnota->SetValue(30.0);
  dialog.BB_PridejClick();
  EXPECT_TRUE(asked);
  // Still the two ends and the point at x = 5 added before: the cancelled point with the value 30
  // was dropped.
  EXPECT_EQ(frame->CurrentRow()->GetCount(), 3);
  // The middle point may go now.
  frame->FocusRow(1);
  EXPECT_TRUE(frame->BB_Odstranit->isEnabled());
}

TEST(DediraSubsoil, ThePointDialogRefusesValuesOutsideTheCoursesRanges) {
  Window w;
  auto* frame = w.Enter<TSubForm_ReakcePodl>(kModePodlozi);
  ASSERT_NE(frame, nullptr);
  // This kind has three courses, so the tabs 0 to 2 used in the table exist.
  frame->BB_ZEdef->click();
  // Values on a limit and just past it: tab 1 takes 0.05 to 0.45 with both ends included, tab 2
  // starts at 0.1, and tab 0 ends at 10000.
  const struct {
    int tab;
    double value;
    bool valid;
  } cases[] = {{1, 0.05, true}, {1, 0.45, true}, {1, 0.04, false}, {1, 0.5, false},
               {2, 0.1, true},  {2, 0.09, false}, {0, 10000, true}, {0, 10001, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.value));
    // The tab is chosen before the dialog is created, since the dialog takes its range from the
    // course shown at that time.
    frame->TC_Rady->setCurrentIndex(c.tab);
    TDedira_Dlg_1_ReakcePodl dialog(frame, 1, 0, 0.0, 1.0);
    dialog.FE_Hodnota->SetValue(c.value);
    EXPECT_EQ(dialog.FE_Hodnota->PassesChecks(ecFormat | ecRange), c.valid);
  }
}

TEST(DediraSubsoil, TheBandsStandUnderTheBeamAtAnEighthAndAnEightiethOfItsLength) {
  Window w;
  // The height is 10 / 8 = 1.25 and the gap 10 / 80 = 0.125. The first band runs from -0.125 to
  // -1.375, and the second starts a gap lower at -1.5 and ends at -2.75.
  const TXYRect c1 = w.Doc().SubsoilBandRect(1), c2 = w.Doc().SubsoilBandRect(2);
  // L = 10: bands 1.25 high, 0.125 apart, from the beam's lower edge at 0 down.
  EXPECT_DOUBLE_EQ(c1.X1, 0.0);
  EXPECT_DOUBLE_EQ(c1.X2, 10.0);
  EXPECT_DOUBLE_EQ(c1.Y1, -0.125);
  EXPECT_DOUBLE_EQ(c1.Y2, -1.375);
  EXPECT_DOUBLE_EQ(c2.Y1, -1.5);
  EXPECT_DOUBLE_EQ(c2.Y2, -2.75);
  // On the canvas the courses' colours show only with the entered kinds.
  auto* frame = w.Enter<TSubForm_ReakcePodl>(kModePodlozi);
  ASSERT_NE(frame, nullptr);
  // Grabs the canvas anew on every call, so it can be used before and after a change. The mask
  // leaves the alpha byte out of the comparison.
  auto count = [&](QRgb Colour) {
    const QImage image = w.Form->SchemaView->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF)) ++n;
    return n;
  };
  // C1 in lime; the grid is yellow, so C2's yellow is not told apart.
  const QRgb lime = qRgb(0, 255, 0);
  EXPECT_GT(count(lime), 50);
  frame->BB_Pocitat->click();
  // Lets the pending repaint happen before the canvas is grabbed again.
  QApplication::processEvents();
  EXPECT_EQ(count(lime), 0);
}

// --- Supports -------------------------------------------------------------------------------------

TEST(DediraSupports, TheSymbolFollowsWhatTheSupportPrevents) {
  // All four combinations of the two flags. A support that prevents nothing has no symbol, which
  // is told by -1.
  const struct {
    bool deflection, rotation;
    std::int32_t kind;
  } cases[] = {{true, false, 1}, {false, true, 5}, {true, true, 3}, {false, false, -1}};
  for (const auto& c : cases) {
    TDediraPodpora p;
    p.BranenPosun = c.deflection;
    p.BranenoPootoceni = c.rotation;
    EXPECT_EQ(SupportSymbolKind(p), c.kind) << c.deflection << c.rotation;
  }
}

TEST(DediraSupports, TheDialogNeedsAPreventionAndEnforcementFollowsIt) {
  Window w;
  MessageLog log;
  auto* frame = w.Enter<TSubForm_Dedira_Podpory>(kModePodpory);
  ASSERT_NE(frame, nullptr);
  TQL_Dlg_1_Podpora dialog(frame);
  // A default record prevents neither movement, so the first attempt to add must be refused with a
  // message and leave the list empty.
  dialog.Setup(1, TIO_Podpora_Rec{}, 0);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nová podpora"));
  // The support has to lie on the beam, and a new document's beam is 10 m long.
  EXPECT_EQ(dialog.FE_X->AttrRange()->Max(), 10.0);
  dialog.BB_PridejClick();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Naní zadáno žádné podepření!\rOpravte zadání!"});
  EXPECT_EQ(w.Doc().GetPodpory().GetCount(), 0);
  dialog.CB_BranenPosun->click();
  EXPECT_TRUE(dialog.CB_VynucenaDeformace->isEnabled());
  dialog.CB_VynucenaDeformace->click();
  EXPECT_TRUE(dialog.FE_VynucDef->isEnabled());
  // Taking the prevention away closes the enforcement box and its value field, although the box
  // was ticked just before. That leftover tick is what the grid must not show at the end.
  dialog.CB_BranenPosun->click();
  EXPECT_FALSE(dialog.CB_VynucenaDeformace->isEnabled());
  EXPECT_FALSE(dialog.FE_VynucDef->isEnabled());
  // Preventing the rotation alone is enough for the support to be accepted.
  dialog.CB_BranenoPootoceni->click();
  dialog.FE_X->SetValue(4.0);
  dialog.TakeControls();
  // Drops the earlier refusal, so an empty log means that the second attempt raised no message.
  log.Texts.clear();
  dialog.BB_PridejClick();
  EXPECT_TRUE(log.Texts.empty());
  ASSERT_EQ(w.Doc().GetPodpory().GetCount(), 1);
  const TDediraPodpora& p = *w.Doc().GetPodpory().GetPodpora(1);
  EXPECT_EQ(p.X, 4.0);
  EXPECT_TRUE(p.BranenoPootoceni);
  EXPECT_FALSE(p.BranenPosun);
  // The grid shows neither "ANO" nor a value for the enforced deflection of a free deflection.
  EXPECT_EQ(CellText(frame->CG_Podpory, 0, 1), QStringLiteral("NE"));
  EXPECT_TRUE(CellText(frame->CG_Podpory, 0, 3).isEmpty());
  EXPECT_TRUE(CellText(frame->CG_Podpory, 0, 4).isEmpty());
}

TEST(DediraSupports, AddingStartsFromTheLastSupportAndDeletionAsksByNumber) {
  Window w;
  MessageLog log;
  for (const double x : {1.0, 5.0, 7.0}) {
    auto* p = new TDediraPodpora;
    p->X = x;
    p->BranenPosun = true;
    w.Doc().GetPodpory().Add(p);
  }
  auto* frame = w.Enter<TSubForm_Dedira_Podpory>(kModePodpory);
  ASSERT_NE(frame, nullptr);
  // The focus is put on the support at x = 1, so a 7.0 in the dialog can come from the last
  // support but not from the focused one.
  frame->FocusRow(0);
  double shown = -1;
  // The handler has to wait before BB_PridatClick opens the dialog. It closes it with reject(), so
  // nothing is added and the deletion below starts from three supports.
  OnNextDialog<TQL_Dlg_1_Podpora>([&](TQL_Dlg_1_Podpora* d) {
    shown = d->FE_X->Value();
    d->reject();
  });
  frame->BB_PridatClick();
  EXPECT_EQ(shown, 7.0);
  // Row 1 is support 2 at x = 5, the number the question names; those at 1 and 7 must remain, in
  // that order.
  frame->FocusRow(1);
  log.Answer = [](const TMessageRequest&) { return mrYes; };
  frame->BB_OdstranitClick();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Chcete odstranit podporu: 2"});
  ASSERT_EQ(w.Doc().GetPodpory().GetCount(), 2);
  EXPECT_EQ(w.Doc().GetPodpory().GetPodpora(1)->X, 1.0);
  EXPECT_EQ(w.Doc().GetPodpory().GetPodpora(2)->X, 7.0);
  EXPECT_EQ(frame->CG_Podpory->Rows().Count(), 2);
}

TEST(DediraSupports, ASupportFixingBothDrawsItsSymbolOnTheCanvas) {
  Window w;
  auto* p = new TDediraPodpora;
  p->X = 5.0;
  p->BranenPosun = true;
  p->BranenoPootoceni = true;
  // Added before the mode is entered, so the first drawing of the supports already includes it.
  w.Doc().GetPodpory().Add(p);
  ASSERT_NE(w.Enter<TSubForm_Dedira_Podpory>(kModePodpory), nullptr);
  const QImage image = w.Form->SchemaView->grab().toImage();
  int green = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (qRgb(0, 255, 0) & 0xFFFFFF)) ++green;
  // A low threshold: it shows that a symbol was drawn without depending on its exact pixels.
  EXPECT_GT(green, 10);
  // Hidden supports are neither drawn nor hit.
  w.Form->LayerPodpory->Settings->DrawSupports = {};
  // The layer's item count is what can be hit with the mouse, so it drops to 0 with the drawing
  // flag although the support is still in the document.
  EXPECT_EQ(w.Form->LayerPodpory->GetItemCount(), 0);
}

}  // namespace
