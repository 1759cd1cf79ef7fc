/*
 * Runs the verification panel with its layer on a document with one soil and checks the records,
 * the table of forces, the drawing and the printed details. VerificationMode prepares document,
 * layer and mode; Open then selects the mode, and the tests work the controls and read the result
 * from the list of records in the active phase. Where a test writes to a record or the geometry
 * directly, the panel shows it only after a call such as SelectVerification. LayerSpocteneSily is
 * shared by the whole program, so the fixture sets it and takes it back.
 */
#include "VizivFrameHost.h"
#include "VizivZ_Posouzeni.h"
#include "WallWindowTestSupport.h"
#include "YseltTestSupport.h"

#include "QLZ_NastaveniKresby.h"
#include "RCEdits.h"
#include "RCCells.h"
#include "ReportUi.h"
#include "RCGrid.h"
#include "RCLabels.h"
#include "TL_Riruz.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

using namespace yselttest;

// The frame with the preview of "Podrobně" caught: its text and caption.
class TPreviewedFrame : public TSubForm_Viziv_Posouzeni {
 public:
  using TSubForm_Viziv_Posouzeni::TSubForm_Viziv_Posouzeni;
  std::string Shown;

 protected:
  // The text is taken from the preview and kept in Shown instead of being displayed. A failed
  // ASSERT_EQ returns from here at once, so output is not used when GetVystup gave none.
  void ShowPreview(velt::report::IVeltVystupPreview* Preview) override {
    velt::com::ComPtr<velt::report::IVeltVystup> output;
    ASSERT_EQ(Preview->GetVystup(output.Put()), velt::com::S_OK);
    output->GetText(&Shown);
  }
};

// The verification mode on a document over one soil, by the classical theory unless told.
struct VerificationMode {
  // The soil is added with 30 and 4, the values the panel later shows in FE_Fi and FE_c when a
  // record takes its soil's parameters.
  explicit VerificationMode(bool Classical = true) {
    soil = AddSoil(host.Document, 30, 4);
    if (!Classical) host.Document.GetNastaveni().SetMethod(TTLNastaveni::kMetodaCSN);
    // Adding the soil and choosing the method may count as changes; clearing the flag here means
    // that a set flag after Open comes from the panel.
    host.Document.SetModified(false);
    layer = host.AddLayer<TLayer_Viziv_Posouzeni>();
    layer->Document = &host.Document;
    LayerSpocteneSily = layer;
    mode.CreateFrame = [](QWidget* Parent) -> QWidget* { return new TPreviewedFrame(Parent); };
    mode.Layers = {layer};
    mode.SetLayersFrame = [this](QWidget* F) {
      layer->Frame = static_cast<TSubForm_Viziv_Posouzeni*>(F);
      // Without a frame the layer is given null forces, so it does not hold on to pointers handed
      // to it earlier.
      if (!F) layer->SetForces(nullptr, nullptr);
    };
  }
  ~VerificationMode() {
    // Two fixtures can live at once, and the later one takes over the pointer. Only the fixture
    // whose layer is still registered clears it, so the end of one cannot unregister the layer of
    // the other.
    if (LayerSpocteneSily == layer) LayerSpocteneSily = nullptr;
  }
  // host.Frame is read only after SelectMode has created the frame. The object is really a
  // TPreviewedFrame, which lets the details test cast the reference down.
  TSubForm_Viziv_Posouzeni& Open() {
    EXPECT_TRUE(host.SelectMode(mode));
    host.Window.show();
    return *static_cast<TSubForm_Viziv_Posouzeni*>(host.Frame);
  }
  // The list is looked up through the active phase at each call, and its records are numbered from
  // 1.
  TVizivPosouzeniList& Records() { return host.Document.GetAktVizivFaze()->GetVizivPosouzeni(); }
  // Counts the pixels of the section view in the colour ColorSleepZadavani, as a measure of how
  // much of the state's outline is drawn.
  int Grey() { return walltest::CountColour(host.Section({-8, -4, 12, 14}), ColorSleepZadavani); }

  CzechTexts texts;
  velt::test::TInputMode mode;  // outlives the host, which leaves its mode when it goes
  TVizivFrameHost host;
  TQLZemina* soil;
  TLayer_Viziv_Posouzeni* layer;
};

// The default abutment, 5 m long with hanging wings 0.4 m thick on a 5.4 m footing: the table's
// forces are per metre of the 5 m, the earth pressure on 4.2 m of it (x 0.840), the checks per
// metre of the footing (x 5 / 5.4 = 0.926).
TEST(VizivPosouzeniFrame, TheLengthsOfTheForcesAndTheirFactorsStandAboveTheTable) {
  VerificationMode m;
  TSubForm_Viziv_Posouzeni& f = m.Open();
  ASSERT_EQ(m.host.Document.GetGeometrie().TypKridla, TVizivGeometrie::kZavesenaSym);
  const QString expected = QString::fromUtf8(
      "Síly na 1 m délky opěry L = 5.00 m, zemní tlak na délce 4.20 m: × 0.840\n"
      "Posouzení na 1 m délky základu Lf = 5.40 m: × 0.926 (L / Lf)");
  EXPECT_EQ(f.LA_Delky->text(), expected);
  const QFontMetrics metrics(f.LA_Delky->font());
  // Both lines are measured in the label's own font, since text wider than the label would be cut
  // off.
  for (const QString& line : expected.split('\n')) EXPECT_LE(metrics.horizontalAdvance(line), f.LA_Delky->width());
  EXPECT_LE(f.LA_Delky->geometry().bottom(), f.PN_4->height());
  EXPECT_GE(f.CG_SpocteneSily->y(), f.PN_4->geometry().bottom());
  // Another footing length is shown at the next showing.
  m.host.Document.GetGeometrie().SirkaZakladu = 6.0;
  // Writing the geometry did not touch the label; showing the record again rebuilds it, now with 5
  // / 6 = 0.833.
  f.SelectVerification(1);
  EXPECT_TRUE(f.LA_Delky->text().endsWith(QString::fromUtf8("Lf = 6.00 m: × 0.833 (L / Lf)")))
      << f.LA_Delky->text().toStdString();
}

TEST(VizivPosouzeniFrame, FirstShowingCreatesARecordAndDeletingTheLastLeavesNothingComputed) {
  VerificationMode m;
  TSubForm_Viziv_Posouzeni& f = m.Open();
  ASSERT_EQ(m.Records().GetCount(), 1);
  EXPECT_NE(dynamic_cast<TVizivPosouzeni*>(m.Records().GetPosouzeni(1)), nullptr);
  // The record made by the first showing is a change of the document, although nothing was
  // clicked.
  EXPECT_TRUE(m.host.Document.GetModified());
  EXPECT_EQ(f.TC_Posouzeni->count(), 1);
  EXPECT_GT(f.CG_SpocteneSily->Rows().Count(), 0);
  EXPECT_NE(f.LA_Preklopeni_2->text(), QString::fromUtf8("Nepočítám"));

  f.BB_Posouzeni_Del->click();
  EXPECT_EQ(m.Records().GetCount(), 0);
  EXPECT_EQ(f.TC_Posouzeni->count(), 0);
  EXPECT_EQ(f.CG_SpocteneSily->Rows().Count(), 0);
  for (QLabel* l : {f.LA_Preklopeni_2, f.LA_Posunuti_2, f.LA_Excentr_2, f.LA_ZaklPuda_2})
    EXPECT_EQ(l->text(), QString::fromUtf8("Nepočítám"));
  // The casts give the list one element type, since the controls are of different classes.
  for (QWidget* w : {static_cast<QWidget*>(f.BB_Posouzeni_Del), static_cast<QWidget*>(f.CX_StavebniStav),
                     static_cast<QWidget*>(f.CB_PosouzeniNaPosun), static_cast<QWidget*>(f.FE_Rd)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST(VizivPosouzeniFrame, DeletingAMiddleOrLastRecordShowsItsNeighbour) {
  VerificationMode m;
  TSubForm_Viziv_Posouzeni& f = m.Open();
  f.BB_Posouzeni_Add->click();
  f.BB_Posouzeni_Add->click();
  ASSERT_EQ(m.Records().GetCount(), 3);
  // The states serve as marks: after a deletion the index shown in CX_StavebniStav tells which of
  // the records is on display.
  m.Records().GetRecord(1)->StavebniStav = 0;
  m.Records().GetRecord(2)->StavebniStav = 1;
  m.Records().GetRecord(3)->StavebniStav = 2;
  f.SelectVerification(3);
  f.BB_Posouzeni_Del->click();
  // Deleting record 3 of 3 falls back to number 2. Deleting record 1 afterwards moves the former
  // second one to number 1, so state 1 is shown both times.
  EXPECT_EQ(f.GetAnalysisNumber(), 2);
  EXPECT_EQ(f.CX_StavebniStav->currentIndex(), 1);
  f.SelectVerification(1);
  f.BB_Posouzeni_Del->click();
  EXPECT_EQ(f.GetAnalysisNumber(), 1);
  EXPECT_EQ(f.CX_StavebniStav->currentIndex(), 1);
}

TEST(VizivPosouzeniFrame, StateSlidingAndHiddenFactorsAreStored) {
  VerificationMode m;  // classical: no reduction of the soil's parameters
  TSubForm_Viziv_Posouzeni& f = m.Open();
  EXPECT_TRUE(f.FE_Gama_Fi->isHidden());
  EXPECT_TRUE(f.FE_Gama_c->isHidden());
  EXPECT_FALSE(f.FE_Rd->isHidden());
  // The two factors are hidden under this theory, yet their values must reach the record together
  // with those of the visible controls.
  f.FE_Gama_Fi->SetValue(1.25);
  f.FE_Gama_c->SetValue(1.4);
  f.CX_StavebniStav->setCurrentIndex(2);
  f.CB_PosouzeniNaPosun->click();
  const TVizivPosouzeni& r = *m.Records().GetRecord(1);
  EXPECT_EQ(r.StavebniStav, 2);
  EXPECT_FALSE(r.NaPosun);
  EXPECT_DOUBLE_EQ(r.GamaMpsi, 1.25);
  EXPECT_DOUBLE_EQ(r.GamaMa, 1.4);

  // With the other method the same two fields are visible. This fixture overlaps m, and is
  // destroyed before it.
  VerificationMode limit(false);
  TSubForm_Viziv_Posouzeni& g = limit.Open();
  EXPECT_FALSE(g.FE_Gama_Fi->isHidden());
  EXPECT_FALSE(g.FE_Gama_c->isHidden());
}

TEST(VizivPosouzeniFrame, ClearingTheAdjustBoxPutsTheSoilsParametersBack) {
  VerificationMode m;
  TSubForm_Viziv_Posouzeni& f = m.Open();
  TVizivPosouzeni& r = *m.Records().GetRecord(1);
  // The record is given values of its own, 22 and 9, that differ from the soil's 30 and 4, so
  // going back to the soil can be seen.
  r.Zemina = m.soil;
  r.UzivHodnoty = true;
  r.Psi = 22;
  r.A = 9;
  f.SelectVerification(1);
  // The document's only soil stands at index 1, so entry 0 of the list is not a soil of the
  // document.
  EXPECT_EQ(f.CX_SeznamZemin->currentIndex(), 1);
  EXPECT_TRUE(f.GB_ParametryZeminy->isEnabled());
  m.host.Document.SetModified(false);
  // The box is checked because UzivHodnoty was set, so this click clears it.
  f.CB_UpravitParametryZeminy->click();
  EXPECT_FALSE(f.GB_ParametryZeminy->isEnabled());
  EXPECT_DOUBLE_EQ(f.FE_Fi->Value(), 30);
  EXPECT_DOUBLE_EQ(f.FE_c->Value(), 4);
  EXPECT_FALSE(r.UzivHodnoty);
  EXPECT_DOUBLE_EQ(r.Psi, 30);
  EXPECT_DOUBLE_EQ(r.A, 4);
  EXPECT_TRUE(m.host.Document.GetModified());
}

TEST(VizivPosouzeniFrame, SameCoefficientTypedAgainChangesNothing) {
  VerificationMode m;
  TSubForm_Viziv_Posouzeni& f = m.Open();
  ASSERT_GT(f.CG_SpocteneSily->Rows().Count(), 0);
  m.host.Document.SetModified(false);
  f.FC_Koef->SetValue(1.0);
  // Called directly in place of editing a cell: the value comes from FC_Koef. Row 0 of the table
  // belongs to coefficient 1 of the record, which starts at 1.0, so the same number must not mark
  // the document as changed.
  f.CG_SpocteneSilyDataWrite(0, 5);
  EXPECT_FALSE(m.host.Document.GetModified());
  f.FC_Koef->SetValue(1.35);
  f.CG_SpocteneSilyDataWrite(0, 5);
  EXPECT_TRUE(m.host.Document.GetModified());
  EXPECT_DOUBLE_EQ(m.Records().GetRecord(1)->Koeficient(1), 1.35);
}

TEST(VizivPosouzeniFrame, StatesDrawTheLevelOrTheTerrainAndTheWing) {
  VerificationMode m;
  TSubForm_Viziv_Posouzeni& f = m.Open();
  m.host.Document.GetGeometrie().TypKridla = TVizivGeometrie::kZavesenaSym;
  m.host.Document.StructureChanged();
  f.CX_StavebniStav->setCurrentIndex(0);
  const int level = m.Grey();
  EXPECT_GT(level, 0);
  f.CX_StavebniStav->setCurrentIndex(1);
  const int terrain = m.Grey();
  // The terrain and the wing's outline draw more grey than the level line alone.
  EXPECT_GT(terrain, level);
  // A terrain shape the layer does not know is an internal error of the layer's unit.
  m.host.Document.GetAktVizivFaze()->GetRiruz().Typ = 7;
  // Both states that are passed here, 1 and 3, have to look at the terrain's shape and so meet the
  // unknown 7.
  EXPECT_ANY_THROW(VizivDrawStateOutline(*m.host.ViewRez.GetWorld(), m.host.Document, 1, 1, "VizivZ_Posouzeni"));
  EXPECT_ANY_THROW(VizivDrawStateOutline(*m.host.ViewRez.GetWorld(), m.host.Document, 3, 1, "VizivZ_Posouzeni"));
  // A known shape is put back so that a later repaint of the window, which is still shown, does
  // not meet the unknown one.
  m.host.Document.GetAktVizivFaze()->GetRiruz().Typ = 0;
}

TEST(VizivPosouzeniFrame, DetailsShowTheStateThePressuresAndTheVerdicts) {
  // Registered before the click on BB_Podrobne, which builds the report and fills Shown before it
  // returns.
  velt::report::RegisterReportUiClasses();
  VerificationMode m;
  auto& f = static_cast<TPreviewedFrame&>(m.Open());
  f.CX_StavebniStav->setCurrentIndex(1);
  f.BB_Podrobne->click();
  for (const char* expected : {"Provozní stav - bez nahodilého zatížení mostu", "Aktivní tlak", "VYHOVUJE"})
    EXPECT_NE(f.Shown.find(expected), std::string::npos) << expected << "\n" << f.Shown;
}

TEST(VizivPosouzeniFrame, LeavingTheModeRestoresThePlainOutline) {
  velt::test::TInputMode other;  // outlives the host, which leaves its mode when it goes
  VerificationMode m;
  m.Open();
  other.CreateFrame = [](QWidget* Parent) -> QWidget* { return new QWidget(Parent); };
  // An outline the verification left changed (a point more) is not what the other modes see.
  const TXYPtList& now = m.host.Document.GetAktVizivFaze()->GetKonstrukce().GetObrys();
  TXYPtList changed;
  // The list is walked from its own base index to its last one, without assuming that it starts at
  // 0.
  for (std::int32_t i = now.GetBaseIndex(); i <= now.GetLastIndex(); ++i) changed.Add(now.GetPoint(i));
  changed.Add(TXYPt{0, 9});
  m.host.Document.GetAktVizivFaze()->GetKonstrukce().SetObrys(changed);
  EXPECT_TRUE(m.host.SelectMode(other));
  // The plain outline has 13 points, so the point appended above must be gone once the other mode
  // is selected.
  EXPECT_EQ(m.host.Document.GetAktVizivFaze()->GetKonstrukce().GetObrys().GetCount(), 13);
}

}  // namespace


#include <QFocusEvent>
#include <QKeyEvent>

namespace {

// "nan" typed into Rd, as the user types it, and the field left by Enter: the message names the
// field and, after its OK, the field shows again the capacity in use, which the record keeps.
TEST(VizivPosouzeniFrame, ARefusedNanInRdGivesWayToTheCapacityInUse) {
  VerificationMode m;
  // Created before the mode opens, so the single message expected below also means that opening
  // gave none.
  walltest::MessageLog log;
  TSubForm_Viziv_Posouzeni& f = m.Open();
  QApplication::setActiveWindow(f.FE_Rd->window());
  f.FE_Rd->setFocus();
  QApplication::processEvents();
  // Focus events are sent by hand as well, so the edit receives them even where the window does
  // not become active.
  QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(f.FE_Rd, &in);
  const QString before = f.FE_Rd->text();
  // With everything selected the first key replaces the old text, leaving exactly "nan" in the
  // field.
  f.FE_Rd->selectAll();
  for (QChar c : QStringLiteral("nan")) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(f.FE_Rd, &press);
  }
  ASSERT_EQ(f.FE_Rd->text(), QStringLiteral("nan"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(f.FE_Rd, &enter);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(f.FE_Rd, &out);
  QApplication::processEvents();
  // Enter and the loss of focus both follow the bad text, but the user must be told only once.
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts.front().rfind("Rd: ", 0), 0u) << log.Texts.front();
  EXPECT_EQ(f.FE_Rd->text(), before);
  // The record keeps its 0.0. A stored NaN would fail here too, because it compares equal to
  // nothing.
  EXPECT_EQ(m.Records().GetPosouzeni(1)->Rd, 0.0);
}

}  // namespace
