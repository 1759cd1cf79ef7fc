// The values-along-a-line window on a free plate 6 x 4 m on subsoil under a uniform load q, whose
// exact results are a uniform settlement w = q / C1 without moments and the contact stress q: the
// graph along any segment shows them; the quantities offered for a line follow its support and its
// beam; moments are drawn reversed; a window without a result source draws nothing; the two line
// dialogs refuse equal points and a line that does not exist.
#include "DS_Form_HodnotyNaLinii.h"

#include "ComUtils.h"
#include "DS_Data.h"
#include "DS_Dlg_CisloLinie.h"
#include "DS_Dlg_Usecka2D.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "RCCtrls.h"
#include "RCEdits.h"
#include "RCSettings.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>

#include <cmath>
#include <string>
#include <vector>

namespace velt::plate {
namespace {

// Together with kC1 this gives the expected settlement: 12 / 24000 = 0.0005 m.
constexpr double kQ = 12.0;     // kN/m2
constexpr double kC1 = 24000;  // kN/m3

// The plate meshed in 2 m squares: mesh points (2i, 2j), i = 0..3, j = 0..2, numbered along x.
// Line 1 runs free along y = 0; line 2 along x = 0 is supported and carries a beam.
struct FreePlate {
  TDSData m;
  TDSZatStav* lc = nullptr;
  FreePlate() {
    RegisterPlateModelClasses();
    auto* macro = new TDSMakroprvek(&m);
    macro->Number = 1;
    macro->OnSubsoil = true;
    m.MacroElements->Add(macro);
    // x runs in the inner loop, so the point (2i, 2j) gets index 4j + i. The element corners and
    // the lines' point lists below rely on this order.
    for (int j = 0; j <= 2; ++j)
      for (int i = 0; i <= 3; ++i) m.MeshPoints.push_back({2.0 * i, 2.0 * j});
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) {
        // Index of the element's corner with the smallest x and y; the others follow
        // counter-clockwise. For i = 2, j = 1 it is 6, the corners are 6, 7, 11, 10 and the bounds
        // run from (4, 2) to (6, 4).
        const std::int32_t a = 4 * j + i;
        m.MeshElements.push_back({{a, a + 1, a + 5, a + 4}, macro, {2.0 * i, 2.0 * j, 2.0 * i + 2, 2.0 * j + 2}});
      }
    m.NewPointTree();
    auto node = [&](std::int32_t n, TXYPt p) {
      auto* s = new TDSStycnik(&m);
      s->Number = n;
      s->Point = p;
      m.Nodes->Add(s);
      return s;
    };
    TDSStycnik* n1 = node(1, {0, 0});
    TDSStycnik* n2 = node(2, {6, 0});
    TDSStycnik* n3 = node(3, {0, 4});
    // Links both ways: the line points to its end nodes and each node lists the line. The mesh
    // point indices are zero-based and run from the start node to the end node.
    auto line = [&](std::int32_t n, TDSStycnik* a, TDSStycnik* b, std::initializer_list<std::int32_t> points) {
      auto* l = new TDSLinie(&m);
      l->Number = n;
      l->StartNode = a;
      l->EndNode = b;
      for (std::int32_t p : points) l->MeshPointIndices->Add(p);
      m.Lines->Add(l);
      a->NodeLines->Add(l);
      b->NodeLines->Add(l);
      return l;
    };
    line(1, n1, n2, {0, 1, 2, 3});
    // Indices 0, 4, 8 are the column x = 0, at y = 0, 2 and 4 m.
    TDSLinie* beam = line(2, n1, n3, {0, 4, 8});
    beam->SupportW.SupportKind = 1;
    beam->IsBeam = true;
    // -1 stands for a mesh point without a reaction. The three points of the supported line get
    // slots 0 to 2, which index the three entries of Reactions below, so both must change
    // together.
    m.ReactionSlots.assign(m.MeshPoints.size(), -1);
    m.ReactionSlots[0] = 0;
    m.ReactionSlots[4] = 1;
    m.ReactionSlots[8] = 2;
    lc = new TDSZatStav(&m);
    lc->Number = 1;
    m.LoadCases->AddZatStav(lc);
    lc->NodeDeformations.assign(m.MeshPoints.size(), TUzlDef{{kQ / kC1, 0, 0}});
    lc->NodeForces.assign(m.MeshPoints.size(), TUzlSily{});
    lc->ContactStress.assign(m.MeshPoints.size(), kQ);
    lc->Reactions.assign(3, TReakce{});
    lc->BeamForces.assign(2, {});
    lc->BeamForces[1].assign(3, TLinSila{});
    m.State = 3;
  }
};

class LineValuesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlateUnits();
    // The host is global, so each test starts from a fresh one. Its callback captures this fixture
    // and has to be dropped again in TearDown.
    LineValuesHost() = TLineValuesHost{};
    LineValuesHost().Model = [this] { return &plate.m; };
    // Messages are collected and answered with OK, so a refusal can be compared by its text and no
    // test waits for a user.
    SetMessagePresenter([this](const TMessageRequest& R) {
      messages.push_back(R.text);
      return mrOk;
    });
    area.resize(900, 600);
    area.show();
    desktop.Show();
    item = desktop.AddItem(TItem_HodnotyNaLinii::StaticClass(), TForm_HodnotyNaLinii::FormClass(), 0);
    form = dynamic_cast<TForm_HodnotyNaLinii*>(item->Form());
    ASSERT_TRUE(form);
  }
  void TearDown() override {
    // The windows go first, while the model callback and the units they were created with are
    // still in place.
    desktop.Clear();
    SetMessagePresenter({});
    LineValuesHost() = TLineValuesHost{};
    DonePlateUnits();
  }
  std::vector<double> Values() const {
    std::vector<double> v;
    // Without a curve the list pointer is null and the result is empty. The loop takes its bounds
    // from the list, last index included, and so does not assume that it starts at zero.
    if (const TDoubleList* y = form->GV_Main->GraphSchema().YData())
      for (std::int32_t i = y->GetBaseIndex(); i <= y->GetLastIndex(); ++i) v.push_back(y->GetValue(i));
    return v;
  }
  std::vector<double> Stations() const {
    std::vector<double> v;
    if (const TDoubleList* x = form->GV_Main->GraphSchema().XData())
      for (std::int32_t i = x->GetBaseIndex(); i <= x->GetLastIndex(); ++i) v.push_back(x->GetValue(i));
    return v;
  }
  QStringList Quantities() const { return form->CX_Velicina->Items(); }

  FreePlate plate;
  QMdiArea area;
  // Declared after area, whose address it takes, so it is also destroyed before it. The raw
  // pointers item and form below come from this desktop and are not to be used after Clear.
  TDesktop desktop{&area, TShortStorageInfoClass{rkCurrentUser, "", "", ""}, asNone, alInitializeEmpty, {}, nullptr,
                   nullptr};
  TDesktopItem* item = nullptr;
  TForm_HodnotyNaLinii* form = nullptr;
  std::vector<std::string> messages;
};

TEST_F(LineValuesWindow, UniformLoadOnAFreePlateShowsQOverC1AndQAlongASegment) {
  EXPECT_EQ(item->Caption().left(7), QStringLiteral("Průběh "));
  // Nothing chosen: no curve, an empty y caption and the unit "[]".
  EXPECT_EQ(form->GV_Main->GraphSchema().GetItemCount(3), 0);
  EXPECT_EQ(form->GV_Main->Osy().PopisY(), "");
  EXPECT_EQ(form->GV_Main->Values().UnitY(), "[]");

  form->SetResultSource(1, 1);
  // A slanted segment from edge to edge: 6 m in x and 2 m in y, hence the last station at sqrt(36
  // + 4) = sqrt(40).
  form->SetSegment({0, 1}, {6, 3});
  const std::vector<double> w = Values();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_GE(w.size(), 2u);
  for (double v : w) EXPECT_NEAR(v, kQ / kC1, 1e-12);
  const std::vector<double> x = Stations();
  EXPECT_NEAR(x.front(), 0, 1e-12);
  EXPECT_NEAR(x.back(), std::sqrt(40.0), 1e-9);
  EXPECT_EQ(form->GV_Main->Osy().PopisY(), "wz");
  EXPECT_FALSE(form->GV_Main->OtocitX());
  // The coordinates are shown, the line's number is not.
  EXPECT_FALSE(form->PlaceShown(form->IE_Linie));
  EXPECT_TRUE(form->PlaceShown(form->FE_X1));
  EXPECT_DOUBLE_EQ(form->FE_X2->Value(), 6);

  form->SetQuantity(11);
  for (double v : Values()) EXPECT_NEAR(v, kQ, 1e-12);
  EXPECT_EQ(form->GV_Main->Osy().PopisY(), "sigma");
  // A moment is drawn reversed.
  form->SetQuantity(3);
  EXPECT_TRUE(form->GV_Main->OtocitX());
  for (double v : Values()) EXPECT_EQ(v, 0);
  EXPECT_EQ(form->GV_Main->Values().YMin, 0);
  EXPECT_EQ(form->GV_Main->Values().YMax, 0);
}

TEST_F(LineValuesWindow, ValuesOutsideTheMeshAreDrawnAsZero) {
  form->SetResultSource(1, 1);
  form->SetQuantity(11);
  form->SetSegment({-2, 1}, {4, 1});  // the first 2 m outside the plate: no contact stress there
  // Only the two ends are compared, because the curve changes from 0 to q on the way, where the
  // segment enters the plate at x = 0. The y range must cover both values.
  const std::vector<double> sigma = Values();
  ASSERT_FALSE(sigma.empty());
  EXPECT_EQ(sigma.front(), 0);
  EXPECT_NEAR(sigma.back(), kQ, 1e-12);
  EXPECT_LE(form->GV_Main->Values().YMin, 0);
  EXPECT_GE(form->GV_Main->Values().YMax, kQ);
}

TEST_F(LineValuesWindow, QuantitiesOfALineFollowItsSupportAndItsBeam) {
  form->SetResultSource(1, 1);
  form->SetLine(1);
  // The basic offer, indices 0 to 11, for a line with neither support nor beam.
  EXPECT_EQ(Quantities().size(), 12);
  EXPECT_FALSE(Quantities().contains(QStringLiteral("pz(lin)")));
  EXPECT_FALSE(Quantities().contains(QStringLiteral("q3(nos)")));
  EXPECT_EQ(form->LA_InfoLinie->text(), QStringLiteral(" (Úsečka) "));
  // Choosing a line unsets the segment's coordinates, so the window follows either a line or a
  // segment.
  EXPECT_TRUE(IsUnsetDouble(form->FE_X1->Value()));
  EXPECT_TRUE(form->PlaceShown(form->IE_Linie));
  EXPECT_FALSE(form->PlaceShown(form->LAU_Y2));
  // wz at the line's four mesh points, 2 m apart.
  EXPECT_EQ(Stations(), (std::vector<double>{0, 2, 4, 6}));
  for (double v : Values()) EXPECT_NEAR(v, kQ / kC1, 1e-12);

  form->SetLine(2);
  const QStringList all = Quantities();
  // The 12 basic quantities, two from the line support and three from the beam: 12 + 2 + 3 = 17.
  EXPECT_EQ(all.size(), 17);
  for (const char* q : {"pz(lin)", "mt(lin)", "q3(nos)", "m1(nos)", "m2(nos)"}) EXPECT_TRUE(all.contains(QString::fromUtf8(q))) << q;
  form->SetQuantity(15);
  EXPECT_TRUE(form->GV_Main->OtocitX());
  form->SetQuantity(12);
  EXPECT_FALSE(form->GV_Main->OtocitX());
  EXPECT_TRUE(form->LA_SumaVel->isVisibleTo(form));
  EXPECT_TRUE(form->LA_SumaVel->text().startsWith(QStringLiteral("Suma pz = ")));
  // Back to a line without support: the quantity is no longer offered and the first one takes over.
  form->SetLine(1);
  EXPECT_EQ(form->GetQuantity(), 0);
  EXPECT_FALSE(form->LA_SumaVel->isVisibleTo(form));
}

TEST_F(LineValuesWindow, ALineDeletedSinceItWasChosenLeavesTheWindowFollowingNothing) {
  form->SetResultSource(1, 1);
  form->SetLine(1);
  ASSERT_EQ(Stations().size(), 4u);
  plate.m.LineByNumber(1)->Number = 9;  // line 1 is no more
  // The refresh is where the missing line is noticed: the number returns to 0, the curve is
  // removed and the coordinate fields are shown again.
  form->RefreshLineView(0xFFFFFFFFu);
  EXPECT_EQ(form->GetLineNumber(), 0);
  EXPECT_EQ(form->GV_Main->GraphSchema().GetItemCount(3), 0);
  EXPECT_TRUE(form->PlaceShown(form->FE_X1));
}

TEST_F(LineValuesWindow, ImpossibleResultSourcesAndQuantitiesAreInternalErrors) {
  TPostprocessorHodnotyNaLiniiSettings s;
  TLineCourses c;
  struct Case {
    std::int32_t kind, number, line;
    int error;
  };
  for (const Case& k : {Case{1, 9, 0, 7}, Case{2, 9, 0, 8}, Case{3, 9, 0, 9}, Case{4, 4, 0, 1}, Case{6, 0, 0, 6},
                        Case{1, 9, 1, 11}, Case{2, 9, 1, 12}, Case{3, 9, 1, 13}, Case{4, -1, 1, 2}, Case{7, 0, 1, 10}}) {
    s.ResultKind = k.kind;
    s.ResultNumber = k.number;
    s.LineNumber = k.line;
    // The segment is a proper one on the plate, so the result source alone can cause the error.
    s.P1 = {0, 1};
    s.P2 = {6, 1};
    try {
      BuildLineCourses(plate.m, s, c);
      ADD_FAILURE() << "kind " << k.kind << " line " << k.line;
    } catch (const EVeltException& e) {
      // The error number stands in brackets after the unit's name, so this tells which check
      // threw, not merely that one did.
      EXPECT_NE(std::string(e.what()).find("DS_Form_HodnotyNaLinii (" + std::to_string(k.error) + ")"),
                std::string::npos)
          << e.what();
    }
  }
  EXPECT_THROW(BuildLineGraph(c, 31, 1), EVeltException);
  // A segment whose points are not given has no courses.
  TPostprocessorHodnotyNaLiniiSettings none;
  // The source is valid here, so only the points are lacking. That is an ordinary state of the
  // window: the call returns without throwing and leaves the deformations empty.
  none.ResultKind = 1;
  none.ResultNumber = 1;
  BuildLineCourses(plate.m, none, c);
  EXPECT_FALSE(c.Deformations);
}

TEST_F(LineValuesWindow, TheDialogsRefuseEqualPointsAndAMissingLine) {
  TDS_Dlg_Usecka2D segment;
  segment.SetPoints({1, 2}, {1, 2});
  // Calling done directly takes the path of the OK button without a modal loop. A refusal leaves
  // the result at 0, and the same dialog can be corrected and accepted afterwards.
  segment.done(QDialog::Accepted);
  EXPECT_EQ(messages, (std::vector<std::string>{"Body musí být různé!"}));
  EXPECT_EQ(segment.result(), 0);
  segment.SetPoints({1, 2}, {3, 2});
  segment.done(QDialog::Accepted);
  EXPECT_EQ(segment.result(), QDialog::Accepted);
  // Still the one message from the refusal, so accepting added none.
  EXPECT_EQ(messages.size(), 1u);

  messages.clear();
  TDlg_CisloLinie line(&plate.m);
  line.IE_Cislo->SetValue(7);
  line.done(QDialog::Accepted);
  EXPECT_EQ(messages, (std::vector<std::string>{"Linie číslo 7 neexistuje!"}));
  EXPECT_EQ(line.result(), 0);
  line.IE_Cislo->SetValue(2);
  line.done(QDialog::Accepted);
  EXPECT_EQ(line.result(), QDialog::Accepted);
}

TEST_F(LineValuesWindow, TheItemKeepsItsSettingsInTheStream) {
  form->SetResultSource(1, 1);
  form->SetLine(2);
  form->SetQuantity(13);
  RegisterLineValuesClasses();
  TMemoryStream stream;
  WriteObject(stream, item, 0);
  // Writing leaves the position at the end of the stream; reading has to start from the beginning.
  stream.SetPosition(0);
  const std::unique_ptr<TItem_HodnotyNaLinii> copy = ReadObjectAs<TItem_HodnotyNaLinii>(stream, 0);
  ASSERT_TRUE(copy);
  // The values were set through the form but are read from the copied item, so this also shows
  // that the form keeps its choices in the item's settings.
  EXPECT_EQ(copy->Settings->ResultKind, 1);
  EXPECT_EQ(copy->Settings->LineNumber, 2);
  EXPECT_EQ(copy->Settings->Velicina, 13);
  EXPECT_EQ(copy->ArrangeOrder, 3u);
  EXPECT_EQ(copy->ProportionX(), 2);
  EXPECT_EQ(copy->ProportionY(), 1);
}

}  // namespace
}  // namespace velt::plate
