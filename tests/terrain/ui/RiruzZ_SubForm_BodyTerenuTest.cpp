// The terrain points panel and the point dialog: number proposals, the dialog's checks in their
// order (working window, position, uniqueness, the user's number range, the 1000-point limit),
// editing with OK + Další, deleting with the edges, and the global system's coordinates.
#include "RiruzZ_Dlg_3D_Bod.h"
#include "RiruzZ_SubForm_BodyTerenu.h"

#include "RCEdits.h"
#include "RCGrid.h"
#include "TerrainPanelTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

// Enters points through the dialog and the panel and reads the outcome from the terrain's
// collections, the grid rows and the texts of the message boxes. The dialog itself checks an
// entry, stores it in the point list and keeps the panel's rows and focus in step. Rebuilding the
// boundary and reporting the change belong to the panel, so they show up only in tests that go
// through its own methods. The host callbacks merely count and record. NewDialog hands the data to
// the panel, so points placed directly have to be added before it is called.
class PointsPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTerrainClasses();
    panel.Host.ZmenaDat = [this](bool) { ++changes; };
    panel.Host.PrekresliVrstvu = [this](std::int32_t Layer) { redrawn.push_back(Layer); };
  }
  // A new-mode dialog as the panel's "&Přidat" opens it, shown so that its edits are checked.
  std::unique_ptr<TDlg_TR_3D_Bod> NewDialog(bool FromScene = false) {
    panel.NastavData(&data);
    auto d = std::make_unique<TDlg_TR_3D_Bod>(data, &panel);
    d->ZeSceny = FromScene;
    d->Inicializuj(1, nullptr, 0);
    d->show();
    return d;
  }
  // Only the texts are set here. The handlers for a changed value are not relied upon, and the
  // test of global coordinates calls them itself.
  static void Enter(TDlg_TR_3D_Bod& D, const char* X, const char* Y, const char* Z, const char* Number) {
    D.FE_X->setText(X);
    D.FE_Y->setText(Y);
    D.FE_Z->setText(Z);
    D.IE_CisloBodu->setText(Number);
  }

  // The panel keeps working on this object after NastavData, so it is declared first and outlives
  // the panel.
  TTRData data;
  TSubForm_BodyTerenu panel;
  AnsweredBoxes boxes;
  int changes = 0;
  std::vector<std::int32_t> redrawn;
};

TEST_F(PointsPanel, EmptyListProposesOneAndDisablesEditAndDelete) {
  data.PosledniCisla[0] = 41;  // a stored last number does not count while the list is empty
  auto d = NewDialog();
  // With points in the list the stored number would matter and 42 would be the next one; the empty
  // list starts again from 1.
  EXPECT_EQ(d->IE_CisloBodu->Value(), 1);
  EXPECT_EQ(d->windowTitle(), "Nový bod");
  EXPECT_FALSE(panel.BB_Editovat->isEnabled());
  EXPECT_FALSE(panel.BB_Odstranit->isEnabled());
  EXPECT_TRUE(panel.BB_Pridat->isEnabled());
  EXPECT_FALSE(panel.BB_Vsunout->isVisible());
  EXPECT_EQ(panel.LA_Pocet->text(), "Počet : 0");
}

TEST_F(PointsPanel, AddingKeepsTheListSortedAndProposesTheNextFreeNumber) {
  AddPoint(data, 6, 1, 1);
  AddPoint(data, 7, 2, 2);
  auto d = NewDialog();
  Enter(*d, "3", "3", "1.5", "5");
  d->BB_PridejClick();
  EXPECT_TRUE(boxes.texts.empty()) << boxes.Last();
  // There are no boundary points in this list, because the dialog is used without the panel's
  // methods that rebuild the boundary.
  EXPECT_EQ(Numbers(*data.Body), (std::vector<std::int32_t>{5, 6, 7}));
  EXPECT_EQ(data.PosledniCisla[0], 5);
  // Counting goes on from the number just stored, 5, and skips the taken ones: 6 and 7 exist, so 8
  // is proposed. The last number itself stays 5 and is not the highest in the list.
  EXPECT_EQ(d->IE_CisloBodu->Value(), 8);
  EXPECT_TRUE(d->FE_X->text().isEmpty() && d->FE_Z->text().isEmpty());
  EXPECT_TRUE(d->isVisible()) << "the dialog stays open for the next point";
  EXPECT_EQ(panel.CG_3D_Body->Rows().Count(), 3);
  EXPECT_EQ(panel.FocusedRow(), 0);
  EXPECT_TRUE(d->Zmeneno);
}

TEST_F(PointsPanel, TheWorkingWindowBoundsAreInsideAndAHairBeyondIsRefused) {
  data.PracovniOknoMin = {-10, -5};
  data.PracovniOknoMax = {10, 5};
  // The accepted points stay in the list for the later cases, so each accepted row needs a place
  // of its own. The refused rows exceed a bound by 0.01, the smallest step the edits hold.
  struct Case {
    const char *x, *y;
    const char* message;  // empty: accepted
  } cases[] = {
      {"-10", "0", ""},
      {"10", "1", ""},
      {"0", "5", ""},
      {"10.01", "2", "X-ová souřadnice bodu přesahuje pracovní okno. Povolený rozsah: <-10.00, 10.00>."},
      {"-10.01", "2", "X-ová souřadnice bodu přesahuje pracovní okno. Povolený rozsah: <-10.00, 10.00>."},
      {"1", "-5.01", "Y-ová souřadnice bodu přesahuje pracovní okno. Povolený rozsah: <-5.00, 5.00>."},
  };
  auto d = NewDialog();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " " + c.y);
    boxes.texts.clear();
    const std::int32_t before = data.Body->GetCount();
    // The proposed number is entered again, which keeps it free in every case, so the coordinates
    // alone decide whether the point is accepted.
    Enter(*d, c.x, c.y, "0", d->IE_CisloBodu->text().toUtf8().constData());
    d->BB_PridejClick();
    if (*c.message) {
      EXPECT_EQ(boxes.Last(), c.message);
      EXPECT_EQ(data.Body->GetCount(), before);
    } else {
      EXPECT_TRUE(boxes.texts.empty()) << boxes.Last();
      EXPECT_EQ(data.Body->GetCount(), before + 1);
    }
  }
}

TEST_F(PointsPanel, APointOnAnotherPointOrBoreholeIsRefusedWithItsKindAndNumber) {
  AddPoint(data, 3, 1, 1);
  AddBorehole(data, 4, 2, 2);
  // The rows depend on their order. The last one puts point 4 on the borehole's place, so it has
  // to come after number 11 has been refused there because of the borehole alone.
  struct Case {
    const char *x, *y, *number;
    const char* message;
  } cases[] = {
      {"1.00005", "0.99995", "10",
       "Na těchto souřadnicích již leží bod terénu číslo 3. Opravte souřadnice bodu."},
      {"2", "2", "11", "Na těchto souřadnicích již leží vrt číslo 4. Opravte souřadnice bodu."},
      {"1.01", "1", "12", ""},  // the edits hold centimetres
      {"2", "2", "4", ""},        // a borehole bearing the entered number is skipped
  };
  auto d = NewDialog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    boxes.texts.clear();
    Enter(*d, c.x, c.y, "0", c.number);
    d->BB_PridejClick();
    // An accepted case expects an empty text, which works only because the boxes were cleared
    // before the entry; otherwise the previous refusal would still be the last one.
    EXPECT_EQ(boxes.Last(), c.message);
  }
}

TEST_F(PointsPanel, NumbersStayBelowTenThousandOnAddAndOnEdit) {
  AddPoint(data, 1, 0, 0);
  AddPoint(data, 10001, -10, -10, 0, true);
  auto d = NewDialog();
  // The place (1, 1) is free, so only the number can be refused: first 10000 as above the limit,
  // then 1 as already taken.
  Enter(*d, "1", "1", "0", "10000");
  d->BB_PridejClick();
  EXPECT_EQ(boxes.Last(), "Číslo bodu může být maximálně 9999.");
  Enter(*d, "1", "1", "0", "1");
  boxes.texts.clear();
  d->BB_PridejClick();
  EXPECT_EQ(boxes.Last(), "Bod číslo 1 již existuje!");
  EXPECT_EQ(data.Body->GetCount(), 2);

  TDlg_TR_3D_Bod edit(data, &panel);
  edit.Inicializuj(2, nullptr, 1);
  edit.show();
  // Renumbered where it stands, the point does not find itself there.
  edit.IE_CisloBodu->setText("10000");
  boxes.texts.clear();
  // The query is called directly, which runs the checks without closing the dialog. Receiving the
  // number's message shows that the position check was passed, although the point stands exactly
  // where it is being entered.
  EXPECT_FALSE(edit.FormCloseQuery());
  EXPECT_EQ(boxes.Last(), "Číslo bodu může být maximálně 9999.");
  edit.IE_CisloBodu->setText("1");  // its own number
  boxes.texts.clear();
  EXPECT_TRUE(edit.FormCloseQuery()) << boxes.Last();

  // A generated point keeps its number: only its elevation is the user's.
  TDlg_TR_3D_Bod generated(data, &panel);
  generated.Inicializuj(2, nullptr, 2);
  generated.show();
  EXPECT_FALSE(generated.FE_X->isEnabled());
  EXPECT_FALSE(generated.IE_CisloBodu->isEnabled());
  EXPECT_TRUE(generated.FE_Z->isEnabled());
  generated.FE_Z->setText("4.5");
  EXPECT_TRUE(generated.FormCloseQuery()) << boxes.Last();
  // The elevation is read back without OK being pressed, so a successful close query does more
  // than check: it also writes the values to the point.
  EXPECT_DOUBLE_EQ(static_cast<TTRBodTerenu*>(data.Body->GetItem(2))->Bod.Z, 4.5);
}

TEST_F(PointsPanel, TheThousandthPointEndsTheDialog) {
  // The points run from x = -9.99 to x = 0 in steps of 0.01, each at its own place, and leave (5,
  // 5) free. The limit is then the only reason to refuse the next one.
  for (int i = 1; i <= 1000; ++i) AddPoint(data, i, -10 + i * 0.01, 0);
  auto d = NewDialog();
  Enter(*d, "5", "5", "0", "1001");
  d->BB_PridejClick();
  EXPECT_EQ(boxes.Last(), "Maximální počet bodů je 1000 !");
  // At the limit the dialog also closes itself, as no further point could be added from it.
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(data.Body->GetCount(), 1000);
}

// An empty field is refused first, naming it: the first empty one of X, Y, Z and the number.
TEST_F(PointsPanel, EmptyFieldsAreRefusedFirstNamingTheField) {
  const struct {
    const char *x, *y, *z, *number, *message;
  } cases[] = {{"", "", "0", "1", "Souřadnice X: Data nejsou správně zadána."},
               {"1", "", "0", "1", "Souřadnice Y: Data nejsou správně zadána."},
               {"1", "2", "", "1", "Souřadnice Z: Data nejsou správně zadána."},
               {"1", "2", "0", "", "Číslo: Data nejsou správně zadána."}};
  for (const auto& c : cases) {
    // Each case gets a new dialog, so no text from the previous case can fill a field. The first
    // row leaves both X and Y empty and must name X.
    auto d = NewDialog();
    Enter(*d, c.x, c.y, c.z, c.number);
    d->BB_PridejClick();
    EXPECT_EQ(boxes.Last(), c.message);
    EXPECT_EQ(data.Body->GetCount(), 0);
  }
}

TEST_F(PointsPanel, OkAndNextStoresThePointAndFollowsItsNewPlace) {
  for (int i = 1; i <= 3; ++i) AddPoint(data, i, i, 0);
  panel.NastavData(&data);
  TDlg_TR_3D_Bod d(data, &panel);
  d.Inicializuj(2, nullptr, 1);
  d.show();
  EXPECT_EQ(d.windowTitle(), "Editace bodu");
  EXPECT_FALSE(d.Buttons.OK_Prev->isEnabled());
  EXPECT_TRUE(d.Buttons.OK_Next->isEnabled());
  // Renumbering from 1 to 5 moves the point from the first position to the third, since the list
  // is sorted by number. The dialog must look up the new position before stepping on, or it would
  // load a different point.
  d.IE_CisloBodu->setText("5");
  d.FE_Y->setText("2.5");
  d.Buttons.OK_Next->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(Numbers(*data.Body), (std::vector<std::int32_t>{2, 3, 5}));
  // Point 5 is now the last: it stays loaded, with OK + Další disabled.
  EXPECT_EQ(d.Index, 3);
  EXPECT_EQ(d.IE_CisloBodu->Value(), 5);
  EXPECT_DOUBLE_EQ(d.FE_Y->Value(), 2.5);
  EXPECT_FALSE(d.Buttons.OK_Next->isEnabled());
  d.Buttons.OK_Prev->click();
  EXPECT_EQ(d.Index, 2);
  EXPECT_EQ(d.IE_CisloBodu->Value(), 3);
  // Grid rows count from 0 and list positions from 1, so position 2, which holds point 3, is row
  // 1.
  EXPECT_EQ(panel.FocusedRow(), 1);
  d.reject();
  EXPECT_TRUE(d.Zmeneno) << "stored points stay stored after Storno";
}

TEST_F(PointsPanel, EditFromThePanelRebuildsTheBoundaryAndMarksTheDocument) {
  AddPoint(data, 1, 0, 0, 3);
  panel.NastavData(&data);
  // Cleared after the setup, so that the flag found set at the end can only come from the edit.
  data.SetModified(false);
  // The first callable opens the modal dialog, the second plays the user inside it.
  const bool changed = DriveModal<TDlg_TR_3D_Bod>([&] { panel.BB_EditovatClick(); return true; },
                                                  [](TDlg_TR_3D_Bod& d) {
                                                    d.FE_Z->setText("7");
                                                    d.Buttons.OK->click();
                                                  });
  EXPECT_TRUE(changed);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(data.GetModified());
  // The four corners of the working window came with the rebuild.
  EXPECT_EQ(Numbers(*data.Body), (std::vector<std::int32_t>{1, 10001, 10002, 10003, 10004}));
  EXPECT_EQ(panel.CG_3D_Body->Rows().Count(), 5);
  EXPECT_EQ(redrawn, (std::vector<std::int32_t>{15, 0, 2}));
}

TEST_F(PointsPanel, FromTheSceneTheDialogTakesThePickedPlaceAndClosesAfterOneAdd) {
  panel.NastavData(&data);
  DriveModal<TDlg_TR_3D_Bod>([&] { panel.PridejBodZeSceny(2.5, -3); return true; },
                             [](TDlg_TR_3D_Bod& d) {
                               EXPECT_DOUBLE_EQ(d.FE_X->Value(), 2.5);
                               EXPECT_DOUBLE_EQ(d.FE_Y->Value(), -3);
                               EXPECT_EQ(d.focusWidget(), d.FE_Z);  // the edit the dialog gives the focus, whether or not the display has activated it yet
                               d.FE_Z->setText("1");
                               // One add ends the dialog here, while a dialog opened for plain
                               // adding stays open for the next point.
                               d.Buttons.Pridej->click();
                               EXPECT_FALSE(d.isVisible());
                             });
  ASSERT_EQ(data.Body->GetCount(), 5) << "the point and the four corners of the rebuilt boundary";
  EXPECT_EQ(static_cast<TTRBodTerenu*>(data.Body->GetItem(1))->Cislo, 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(panel.CG_3D_Body->Rows().Count(), 5);

  // A generated point's new elevation is kept: no rebuild replaces it.
  changes = 0;
  // Position 2 is the first corner of the boundary, because the user's point 1 sorts before the
  // generated numbers. A rebuild would make the corners anew and lose the 8, yet the change is
  // still reported once.
  DriveModal<TDlg_TR_3D_Bod>([&] { panel.EditujBod(2); return true; },
                             [](TDlg_TR_3D_Bod& d) {
                               d.FE_Z->setText("8");
                               d.Buttons.OK->click();
                             });
  EXPECT_EQ(changes, 1);
  EXPECT_DOUBLE_EQ(static_cast<TTRBodTerenu*>(data.Body->GetItem(2))->Bod.Z, 8);
}

TEST_F(PointsPanel, DeletingAPointDeletesItsEdgesAndKeepsMarkedGeneratedPoints) {
  TTRBodTerenu* a = AddPoint(data, 1, 0, 0);
  TTRBodTerenu* b = AddPoint(data, 2, 1, 0);
  TTRBodTerenu* c = AddPoint(data, 3, 1, 1);
  AddEdge(data, 1, a, b);
  AddEdge(data, 2, b, c);
  AddEdge(data, 3, c, a);
  panel.NastavData(&data);
  panel.OdstranBod(1);
  EXPECT_EQ(boxes.Last(), "Opravdu odstranit bod?");
  // Edges 1 (1-2) and 3 (3-1) end at point 1 and are deleted with it. Edge 2 (2-3) remains and
  // comes first in the list, before the generated ones.
  EXPECT_EQ(Numbers(*data.Hrany).front(), 2);
  // Only edge 2 of the user's is left beside the rebuilt boundary edges.
  for (std::int32_t i = 1; i <= data.Hrany->GetLastIndex(); ++i) {
    auto* h = static_cast<TTRHrana*>(data.Hrany->GetItem(i));
    if (!h->Generovana) {
      EXPECT_EQ(h->Cislo, 2);
    }
  }
  for (std::int32_t i = 1; i <= data.Body->GetLastIndex(); ++i)
    static_cast<TTRBodTerenu*>(data.Body->GetItem(i))->Oznaceny = true;
  // The two subtracted are the user's points 2 and 3, so the rest must be the four corners of the
  // window.
  const std::int32_t generated = data.Body->GetCount() - 2;
  ASSERT_EQ(generated, 4);
  panel.BB_OdstranitClick();
  EXPECT_EQ(boxes.Last(), "Opravdu odstranit označené body?");
  EXPECT_FALSE(data.Mazani);
  // The user's points went; the rebuild made the corners again.
  EXPECT_EQ(data.Body->GetCount(), 0) << "without user points the boundary goes too";
}

TEST_F(PointsPanel, DeclinedDeleteChangesNothing) {
  AddPoint(data, 1, 0, 0);
  panel.NastavData(&data);
  boxes.answers = {velt::mrNo};
  panel.OdstranBod(1);
  EXPECT_EQ(data.Body->GetCount(), 1);
  // Declining also skips the after-change steps, not just the removal.
  EXPECT_EQ(changes, 0);
}

TEST_F(PointsPanel, GlobalCoordinatesFollowTheLocalOnesAndWarnWhileTheSystemIsNotSetUp) {
  data.GlobalniZadani = true;
  auto d = NewDialog();
  EXPECT_TRUE(d->FGB_GlobalniSouradnice->isVisible());
  EXPECT_EQ(d->CB_SS->text(), "Zadávat v systému JTSK");
  d->FE_X->setText("1");
  d->FE_Y->setText("2");
  // The handler is called by hand to stand for a finished entry. With the system not yet computed
  // it can only warn.
  d->FE_X->OnChangedValue(d->FE_X);
  EXPECT_EQ(boxes.Last(),
            "Globální souřadný systém nebyl incializován. Zvolte nabídku Základní data v hlavním panelu.");

  // A Cartesian system turned by 90 degrees and shifted by (100, 200): (1, 2) -> (98, 201).
  boxes.texts.clear();
  data.SouradnySystem->Druh = 2;
  data.SouradnySystem->Natoceni = M_PI / 2;
  data.SouradnySystem->Pocatek = {100, 200};
  data.SouradnySystem->Spocteno = true;
  d->FE_Y->OnChangedValue(d->FE_Y);
  EXPECT_TRUE(boxes.texts.empty());
  // Turned by 90 degrees, the sine is 1 and the cosine nearly 0: 100 + 1·0 - 2·1 = 98 and 200 +
  // 1·1 + 2·0 = 201. The cosine of M_PI / 2 is not exactly zero, hence the tolerance.
  EXPECT_NEAR(d->FE_GX->Value(), 98, 1e-9);
  EXPECT_NEAR(d->FE_GY->Value(), 201, 1e-9);

  // Entered in the system: the local edits are locked and follow the global ones.
  d->CB_SS->click();
  EXPECT_TRUE(data.GlobalniZadaniVrtu);
  EXPECT_FALSE(d->FE_X->isEnabled());
  d->FE_GX->setText("100");
  d->FE_GY->setText("205");
  d->FE_GX->OnChangedValue(d->FE_GX);
  // The way back: (100, 205) less the origin is (0, 5), and turning it by -90 degrees gives x = 5
  // and y = 0.
  EXPECT_NEAR(d->FE_X->Value(), 5, 1e-9);
  EXPECT_NEAR(d->FE_Y->Value(), 0, 1e-9);
}

}  // namespace
