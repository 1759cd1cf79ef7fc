// The basic-data panel: the surface list kept in step with the boreholes and the layers' soils,
// the water-level boxes, the coordinate-system dialog's checks and transform, and the working
// window with what a smaller one deletes.
#include "KVMessage.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RiruzZ_Dlg_PracOkno.h"
#include "RiruzZ_Dlg_SouradneSystemy.h"
#include "RiruzZ_SubForm_Zakl_Data.h"
#include "Riruz_Base.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace {

using namespace velt;

// Answers message boxes in the test itself and keeps their texts. The installed callback holds
// this object's address, so the object must stay where it is; the destructor takes the callback
// out again.
struct Messages {
  std::vector<std::string> Texts;
  std::deque<int> Answers;  // the answers to give, in order; then each box's first button
  Messages() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Texts.push_back(R.text);
      if (Answers.empty()) return DefaultMessageResult(R.buttons);
      const int a = Answers.front();
      Answers.pop_front();
      return a;
    });
  }
  ~Messages() { SetMessageBoxAnswerer(nullptr); }
};

// The tests never delete the point after Add and go on using the returned pointer.
TTRBodTerenu* AddPoint(TTRData& D, std::int32_t Number, double X, double Y, double Z = 0) {
  auto* p = new TTRBodTerenu(&D);
  p->Cislo = Number;
  p->Bod = {X, Y, Z};
  D.Body->Add(p);
  return p;
}

// The surface count is read when the borehole is made, so surfaces have to be added to the
// document first. Thicknesses fill the slots from 1 on; with two surfaces there is one, slot 1.
TTRVrt* AddBorehole(TTRData& D, std::int32_t Number, double X, double Y, std::initializer_list<double> Thicknesses) {
  auto* v = new TTRVrt(&D, D.PocetVrstev());
  v->Cislo = Number;
  v->Bod = {X, Y, 0};
  std::int32_t i = 1;
  for (double t : Thicknesses) v->Mocnosti->SetValue(i++, t);
  D.Vrty->Add(v);
  return v;
}

// Either end may also be a borehole, since TTRVrt converts to TTRBodTerenu.
void AddEdge(TTRData& D, TTRBodTerenu* A, TTRBodTerenu* B, std::int32_t Number) {
  auto* h = new TTRHrana(&D);
  h->Cislo = Number;
  h->Bod1 = A;
  h->Bod2 = B;
  D.Hrany->Add(h);
}

TQLZemina* AddSoil(TTRData& D, const char* Name) {
  auto* s = new TQLZemina();
  s->Nazev = Name;
  D.GetZeminy().Add(s);
  return s;
}

TTRVrt* Borehole(const TTRData& D, std::int32_t I) { return static_cast<TTRVrt*>(D.Vrty->GetItem(D.Vrty->GetBaseIndex() + I)); }

// Data is declared before Form and so outlives it, as the form is given its address. The modified
// flag is cleared before the form gets the document, so that a later GetModified tells of what
// happened from then on.
struct Panel {
  TTRData Data;
  TSubForm_ZaklData Form;
  Panel() {
    Data.SetModified(false);
    Form.NastavData(&Data);
  }
  // Row counts from 0, so row 1 is surface 2. The buttons are refreshed explicitly, because their
  // enabled state depends on the focused row.
  void Focus(int Row) {
    Form.CellGrid->Cells()->SetFocusedRow(Row);
    Form.ObnovTlacitka();
  }
};

TEST(BasicData, NewDocumentShowsTheTerrainAloneWithItsButtonsAndWaterLevelsOff) {
  Panel p;
  EXPECT_EQ(p.Form.CellGrid->Rows().Count(), 1);
  p.Focus(0);
  EXPECT_FALSE(p.Form.BB_Vsunout->isEnabled());
  EXPECT_FALSE(p.Form.BB_Odstranit->isEnabled());
  EXPECT_TRUE(p.Form.BB_Pridat->isEnabled());
  // With the terrain alone both water levels are off; CB_HPV1 comes on once a second surface
  // exists, as the next test checks.
  EXPECT_FALSE(p.Form.CB_HPV1->isEnabled());
  EXPECT_FALSE(p.Form.CB_HPV2->isEnabled());
  EXPECT_EQ(p.Form.L_XMin->text().toStdString(), "-10.00");
  EXPECT_EQ(p.Form.L_YMax->text().toStdString(), "10.00");
  EXPECT_EQ(p.Form.L_AktivniOkraj->text().toStdString(), "Aktivní okraj: 0.00 %");
}

// With n surfaces each borehole has n - 1 thicknesses while the document has n layer soils:
// thickness i lies between surfaces i and i + 1, and the lowest layer has a soil but no thickness.
// Every add, insert and remove must keep both in step.
TEST(BasicData, SurfaceAddInsertAndRemoveKeepThicknessesAndSoilsInStep) {
  Panel p;
  TQLZemina* top = AddSoil(p.Data, "Hlína");
  TQLZemina* lower = AddSoil(p.Data, "Písek");
  p.Data.SetZeminaVrstvy(1, top);
  AddBorehole(p.Data, 1, 0, 0, {});
  AddBorehole(p.Data, 2, 1, 1, {});
  int rebuilt = 0;
  // Counts the notifications to the host; one click has to give exactly one.
  p.Form.Host.ZmenaDat = [&](bool) { ++rebuilt; };

  // A surface at the bottom: every borehole a thickness 0, the new layer no soil.
  p.Form.BB_PridatClick();
  ASSERT_EQ(p.Data.PocetVrstev(), 2);
  EXPECT_EQ(p.Form.CellGrid->Rows().Count(), 2);
  // The focus moves to the new surface, so the next click acts on that row.
  EXPECT_EQ(p.Form.FocusedRow(), 1);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Borehole(p.Data, i)->Mocnosti->GetCount(), 1);
    EXPECT_EQ(Mocnost(*Borehole(p.Data, i)->Mocnosti, 1), 0.0);
  }
  EXPECT_EQ(p.Data.ZeminaVrstvy(1), top);
  EXPECT_EQ(p.Data.ZeminaVrstvy(2), nullptr);
  EXPECT_TRUE(p.Data.GetModified());
  EXPECT_TRUE(p.Form.CB_HPV1->isEnabled());
  EXPECT_TRUE(p.Form.BB_Odstranit->isEnabled());
  EXPECT_EQ(rebuilt, 1);

  // Three surfaces, layers 2 m and 3 m thick, soils top / lower / none.
  p.Form.BB_PridatClick();
  p.Data.SetZeminaVrstvy(2, lower);
  for (int i = 0; i < 2; ++i) {
    Borehole(p.Data, i)->Mocnosti->SetValue(1, 2.0);
    Borehole(p.Data, i)->Mocnosti->SetValue(2, 3.0);
  }
  // Inserting before surface 2: the layer above it gets 0 and keeps its soil.
  p.Focus(1);
  // Thicknesses 2, 3 become 0, 2, 3 and soils top, lower, none become top, none, lower, none. The
  // old 2 m now belong to layer 2, which has no soil yet.
  p.Form.BB_VsunoutClick();
  ASSERT_EQ(p.Data.PocetVrstev(), 4);
  EXPECT_EQ(p.Form.CellGrid->Rows().Count(), 4);
  EXPECT_EQ(Mocnost(*Borehole(p.Data, 0)->Mocnosti, 1), 0.0);
  EXPECT_EQ(Mocnost(*Borehole(p.Data, 0)->Mocnosti, 2), 2.0);
  EXPECT_EQ(Mocnost(*Borehole(p.Data, 0)->Mocnosti, 3), 3.0);
  EXPECT_EQ(p.Data.ZeminaVrstvy(1), top);
  EXPECT_EQ(p.Data.ZeminaVrstvy(2), nullptr);
  EXPECT_EQ(p.Data.ZeminaVrstvy(3), lower);

  // Removing surface 2 again (row 1): layers 1 and 2 merge with the lower one's soil, 0 + 2 m.
  p.Data.SetZeminaVrstvy(2, lower);
  p.Form.BB_OdstranitClick();
  ASSERT_EQ(p.Data.PocetVrstev(), 3);
  EXPECT_EQ(p.Form.CellGrid->Rows().Count(), 3);
  EXPECT_EQ(p.Data.ZeminaVrstvy(1), lower);
  ASSERT_EQ(Borehole(p.Data, 0)->Mocnosti->GetCount(), 2);
  EXPECT_EQ(Mocnost(*Borehole(p.Data, 0)->Mocnosti, 1), 2.0);
  EXPECT_EQ(Mocnost(*Borehole(p.Data, 0)->Mocnosti, 2), 3.0);

  // Removing surface 2 of three merges layers 1 and 2: soil of layer 2, 2 + 3 m.
  p.Data.SetZeminaVrstvy(1, top);
  p.Focus(1);
  p.Form.BB_OdstranitClick();
  ASSERT_EQ(p.Data.PocetVrstev(), 2);
  EXPECT_EQ(p.Data.ZeminaVrstvy(1), lower);
  // Looks at the second borehole this time, since a removal must reach all of them and not just
  // the first.
  ASSERT_EQ(Borehole(p.Data, 1)->Mocnosti->GetCount(), 1);
  EXPECT_EQ(Mocnost(*Borehole(p.Data, 1)->Mocnosti, 1), 5.0);
}

TEST(BasicData, RemovingTheOnlyInterfaceAsksBeforeItDeletesTheBoreholes) {
  Panel p;
  p.Form.BB_PridatClick();
  TTRBodTerenu* a = AddPoint(p.Data, 1, 0, 0);
  TTRVrt* v = AddBorehole(p.Data, 1, 5, 5, {1.0});
  AddEdge(p.Data, a, v, 1);
  // Row 1 is the second of two surfaces; without it only the terrain is left, which is the case
  // that asks.
  p.Focus(1);
  Messages m;
  // Without this the box would get its default answer. The refusal must leave both the surface and
  // the borehole in place.
  m.Answers = {mrNo};
  p.Form.BB_OdstranitClick();
  ASSERT_EQ(m.Texts.size(), 1u);
  EXPECT_EQ(m.Texts[0], "Odstranění tohoto rozhraní zapříčiní odstranění všech vrtů. Chcete opravdu provést uvedené "
                        "změny?");
  EXPECT_EQ(p.Data.PocetVrstev(), 2);
  EXPECT_EQ(p.Data.Vrty->GetCount(), 1);

  // The first answer has been used up, so the queue is filled again for the second box.
  m.Answers = {mrYes};
  p.Form.BB_OdstranitClick();
  EXPECT_EQ(p.Data.PocetVrstev(), 1);
  EXPECT_EQ(p.Data.Vrty->GetCount(), 0);
  // The edge to the borehole went with it; the point stays (beside the rebuilt boundary).
  for (std::int32_t i = p.Data.Hrany->GetBaseIndex(); i <= p.Data.Hrany->GetLastIndex(); ++i)
    EXPECT_TRUE(static_cast<TTRHrana*>(p.Data.Hrany->GetItem(i))->Generovana);
  // The first item of the collection is still the user's point 1, although it was an end of the
  // deleted edge.
  EXPECT_EQ(static_cast<TTRBodTerenu*>(p.Data.Body->GetItem(p.Data.Body->GetBaseIndex()))->Cislo, 1);
}

TEST(BasicData, ClearingTheFirstWaterLevelClearsAndDisablesTheSecond) {
  Panel p;
  p.Form.BB_PridatClick();
  p.Form.CB_HPV1->setChecked(true);
  // setChecked emits no clicked signal, so the tests call the click handler themselves after it.
  p.Form.CB_HPV1Click();
  EXPECT_TRUE(p.Data.HPV1);
  EXPECT_TRUE(p.Form.CB_HPV2->isEnabled());
  p.Form.CB_HPV2->setChecked(true);
  p.Form.CB_HPV2Click();
  EXPECT_TRUE(p.Data.HPV2);
  // Only the first box is cleared here; its handler has to reset the second flag, its check mark
  // and its enabled state.
  p.Form.CB_HPV1->setChecked(false);
  p.Form.CB_HPV1Click();
  EXPECT_FALSE(p.Data.HPV1);
  EXPECT_FALSE(p.Data.HPV2);
  EXPECT_FALSE(p.Form.CB_HPV2->isChecked());
  EXPECT_FALSE(p.Form.CB_HPV2->isEnabled());
}

// Two reference points in local coordinates and, in G1 and G2, the same two points in the global
// system.
struct Reference {
  double X1, Y1, X2, Y2, G1x, G1y, G2x, G2y;
};

// Fills the coordinate dialog and confirms it.
std::function<int(QDialog&)> Fill(int Kind, const Reference& R) {
  // Kind and R are captured by value, because the function runs only later, when the form opens
  // its dialog through Spust. The unchecked cast means it may be used only where the form opens
  // the coordinate dialog.
  return [Kind, R](QDialog& D) {
    auto& d = static_cast<TDlg_TR_SouradneSystemy&>(D);
    d.COB_SS->setCurrentIndex(Kind);
    d.FE_X1Lokal->SetValue(R.X1);
    d.FE_Y1Lokal->SetValue(R.Y1);
    d.FE_X2Lokal->SetValue(R.X2);
    d.FE_Y2Lokal->SetValue(R.Y2);
    d.FE_X1SS->SetValue(R.G1x);
    d.FE_Y1SS->SetValue(R.G1y);
    d.FE_X2SS->SetValue(R.G2x);
    d.FE_Y2SS->SetValue(R.G2y);
    // A failed confirmation is reported as Rejected, so the form sees it as a dialog left without
    // a result.
    return d.Potvrd() ? QDialog::Accepted : QDialog::Rejected;
  };
}

TEST(BasicData, CoordinateSystemAcceptsEqualDistancesAndMapsTheReferencePoints) {
  // Local (0, 0) - (3, 4) is 5 m long; the global pair 5.005 m (accepted) or 5.02 m (refused).
  struct Case {
    double G2x;
    bool Accepted;
  };
  // The global lengths are hypot(3.005, 4), about 5.003 m, and hypot(3.02, 4), about 5.012 m.
  // Against the local 5 m they differ by 0.003 and 0.012, on either side of the 0.01 limit.
  for (const Case c : {Case{1003.005, true}, Case{1003.02, false}}) {
    Panel p;
    Messages m;
    // Cartesian: the global pair lies along the same direction, shifted by (1000, 2000).
    p.Form.Spust = Fill(2, {0, 0, 3, 4, 1000, 2000, c.G2x, 2004});
    // Along a 3-4-5 line the extra length comes only from x: check the two distances.
    const double global = std::hypot(c.G2x - 1000, 4.0);
    // Checks the test's own numbers first, so that a case on the wrong side of the limit is not
    // blamed on the dialog.
    ASSERT_EQ(std::fabs(global - 5) <= 0.01, c.Accepted);
    EXPECT_EQ(p.Form.OtevriSouradneSystemy(), c.Accepted) << c.G2x;
    EXPECT_EQ(p.Data.SouradnySystem->Spocteno, c.Accepted);
    // A refused dialog must leave the document unmodified, an accepted one must mark it.
    EXPECT_EQ(p.Data.GetModified(), c.Accepted);
    if (!c.Accepted) {
      ASSERT_EQ(m.Texts.size(), 1u);
      EXPECT_EQ(m.Texts[0], "Vzdálenosti bodů v lokálních a v globálních souřadnicích musí být shodné.");
    }
  }
  // JTSK turns both axes: local (0, 0) - (0, 5) against global (-100, -200) - (-100, -205) is a
  // pure shift in the right-handed system (100, 200) + (0, 5): the first point maps onto itself.
  Panel p;
  p.Form.Spust = Fill(0, {0, 0, 0, 5, -100, -200, -100, -205});
  ASSERT_TRUE(p.Form.OtevriSouradneSystemy());
  // Local (0, 5) is the second reference point, so it must land on the global (-100, -205): 5 more
  // in local y is 5 less in global y. The height 7 passes through unchanged, hence the exact
  // comparison.
  const TXYZPt g = p.Data.SouradnySystem->LokalniNaGlobalni({0, 5, 7});
  EXPECT_NEAR(g.X, -100, 1e-9);
  EXPECT_NEAR(g.Y, -205, 1e-9);
  EXPECT_EQ(g.Z, 7);
  EXPECT_EQ(p.Data.SouradnySystem->Druh, 0);
}

TEST(BasicData, CoordinateSystemRefusesALocalPointOutsideTheWorkingWindow) {
  Panel p;
  Messages m;
  // Both pairs are 10.5 long, so the distance check has nothing to object to; only the y of 10.5
  // beyond the window's 10 can cause the refusal.
  p.Form.Spust = Fill(2, {0, 0, 0, 10.5, 0, 0, 0, 10.5});
  EXPECT_FALSE(p.Form.OtevriSouradneSystemy());
  ASSERT_EQ(m.Texts.size(), 1u);
  EXPECT_EQ(m.Texts[0],
            "Y-ová souřadnice bodu přesahuje pracovní okno. Povolený rozsah: <-10.00, 10.00>.");
  EXPECT_FALSE(p.Data.SouradnySystem->Spocteno);
}

// Margin is in percent: 10 entered here is stored in the document as 0.1. The values are captured
// by copy, since the dialog opens after this function has returned.
std::function<int(QDialog&)> Window(double X1, double Y1, double X2, double Y2, double Margin = 0) {
  return [=](QDialog& D) {
    auto& d = static_cast<TDlg_TR_PracOkno&>(D);
    d.FE_Xmin->SetValue(X1);
    d.FE_Ymin->SetValue(Y1);
    d.FE_Xmax->SetValue(X2);
    d.FE_YMax->SetValue(Y2);
    d.FE_Okraj->SetValue(Margin);
    // Through the dialog's own OK button: refused values keep it open with no result.
    d.setResult(QDialog::Rejected);
    d.BB_OK->click();
    return d.result();
  };
}

TEST(BasicData, WorkingWindowRefusesEmptySpans) {
  struct Case {
    double X1, Y1, X2, Y2;
    const char* Text;
  };
  // Each case breaks one axis and leaves the other valid, so exactly one message is expected. The
  // first shows that equal bounds, 5 to 5, are refused as well as reversed ones.
  const Case cases[] = {
      {5, 0, 5, 10, "Maximální hodnota mezních souřadnic X je menší než minimální hodnota mezních souřadnic X."},
      {0, 6, 10, 2, "Maximální hodnota mezních souřadnic Y je menší než minimální hodnota mezních souřadnic Y."},
  };
  for (const Case& c : cases) {
    Panel p;
    Messages m;
    p.Form.Spust = Window(c.X1, c.Y1, c.X2, c.Y2);
    p.Form.BB_EditovatClick();
    ASSERT_EQ(m.Texts.size(), 1u);
    EXPECT_EQ(m.Texts[0], c.Text);
    // The default bound 10 is still there, so nothing of the refused entry reached the document.
    EXPECT_EQ(p.Data.PracovniOknoMax.X, 10);
    EXPECT_FALSE(p.Data.GetModified());
  }
}

TEST(BasicData, ShrinkingTheWorkingWindowDeletesWhatLiesOutsideOnlyOnYes) {
  // Measured against a new window from -5 to 5, point 1 lies inside, point 2 outside at x = 8 and
  // point 3 exactly on the corner. The boundary is generated for the old window, so that the
  // change has old corners to replace.
  auto make = [](Panel& p) {
    TTRBodTerenu* in = AddPoint(p.Data, 1, 1, 1, 2);
    TTRBodTerenu* out = AddPoint(p.Data, 2, 8, 0, 3);
    TTRBodTerenu* edge = AddPoint(p.Data, 3, 5, 5, 4);  // on the new boundary: stays
    AddEdge(p.Data, in, out, 1);
    AddEdge(p.Data, in, edge, 2);
    p.Data.GenerujOkraj();
  };
  {
    Panel p;
    make(p);
    Messages m;
    m.Answers = {mrNo};
    p.Form.Spust = Window(-5, -5, 5, 5, 10);
    p.Form.BB_EditovatClick();
    ASSERT_EQ(m.Texts.size(), 1u);
    EXPECT_EQ(m.Texts[0], "Některé prvky modelu terénu přesahují přes nově vytvořené meze pracovního okna a proto "
                          "budou odstraněny. Chcete opravdu provést uvedené změny?");
    // After No the bounds and their labels are the old ones again.
    EXPECT_EQ(p.Data.PracovniOknoMin.X, -10);
    EXPECT_EQ(p.Data.PracovniOknoMax.Y, 10);
    EXPECT_EQ(p.Form.L_XMax->text().toStdString(), "10.00");
    // The margin keeps its new value.
    EXPECT_DOUBLE_EQ(p.Data.AktivniOkraj, 0.1);
  }
  Panel p;
  make(p);
  Messages m;
  m.Answers = {mrYes};
  int refits = 0;
  // Set only after the document is built, so it counts just the change made through the dialog.
  p.Form.Host.PracovniOknoZmeneno = [&] { ++refits; };
  p.Form.Spust = Window(-5, -5, 5, 5);
  p.Form.BB_EditovatClick();
  EXPECT_EQ(refits, 1);
  EXPECT_EQ(p.Form.L_AktivniOkraj->text().toStdString(), "Aktivní okraj: 0.00%");
  // The user's points 1 and 3 stay, 2 went with its edge; the generated corners stand at the new
  // window's corners.
  std::vector<std::int32_t> user;
  std::vector<std::pair<double, double>> corners;
  for (std::int32_t i = p.Data.Body->GetBaseIndex(); i <= p.Data.Body->GetLastIndex(); ++i) {
    auto* b = static_cast<TTRBodTerenu*>(p.Data.Body->GetItem(i));
    if (b->Generovany) {
      // Among the generated points those numbered up to 10004 are taken as the corners. Further
      // boundary points may follow; they only have to lie within the new window.
      if (b->Cislo <= 10004) corners.emplace_back(b->Bod.X, b->Bod.Y);
      EXPECT_LE(std::fabs(b->Bod.X), 5.0);
      EXPECT_LE(std::fabs(b->Bod.Y), 5.0);
    } else {
      user.push_back(b->Cislo);
    }
  }
  EXPECT_EQ(user, (std::vector<std::int32_t>{1, 3}));
  // The comparison includes the order: counterclockwise from the lower left corner.
  const std::vector<std::pair<double, double>> expected{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
  EXPECT_EQ(corners, expected);
  std::vector<std::int32_t> edges;
  for (std::int32_t i = p.Data.Hrany->GetBaseIndex(); i <= p.Data.Hrany->GetLastIndex(); ++i) {
    auto* h = static_cast<TTRHrana*>(p.Data.Hrany->GetItem(i));
    // Generated boundary edges are left out. Edge 1 ended in the deleted point 2, while edge 2
    // survives because its end on the boundary does.
    if (!h->Generovana) edges.push_back(h->Cislo);
  }
  EXPECT_EQ(edges, (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(p.Data.GetModified());
}

}  // namespace
