// The boreholes panel and the borehole dialog: copying from the focused borehole, the checks of an
// add (working window, position, number, the 100-borehole limit), editing with OK + Další and
// Storno afterwards, deleting around the generated boreholes, and the preview of the column.
#include "RiruzZ_Dlg_1Vrt.h"
#include "RiruzZ_SubForm_Vrty.h"

#include "KVNumber.h"
#include "KVTypes.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "TerrainPanelTestSupport.h"
#include "VGLViewD.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

// The working window is not set here, so the tests run with its default of -10 to 10 in both
// directions, as the refusal messages show.
class BoreholesPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTerrainClasses();
    data.SetPocetVrstev(3);  // two thicknesses per borehole
    panel.Host.ZmenaDat = [this](bool) { ++changes; };
  }
  // Source is the list position, counted from 1, of the borehole to copy from; -1 means no source.
  // Boreholes must be in the data before the call.
  std::unique_ptr<TDlg_1Vrt> NewDialog(std::int32_t Source = -1) {
    panel.NastavData(&data);
    auto d = std::make_unique<TDlg_1Vrt>(data, &panel);
    d->Inicializuj(1, 0, Source, nullptr);
    d->show();
    return d;
  }
  static void Enter(TDlg_1Vrt& D, const char* X, const char* Y, const char* Z, const char* Number) {
    D.FE_X->setText(X);
    D.FE_Y->setText(Y);
    D.FE_Z->setText(Z);
    D.IE_CisloVrtu->setText(Number);
  }
  // The index counts from 1 in number order and must exist, because the cast does not check the
  // result.
  TTRVrt* Borehole(std::int32_t Index) { return static_cast<TTRVrt*>(data.Vrty->GetItem(Index)); }

  TTRData data;
  TSubForm_Vrty panel;
  AnsweredBoxes boxes;
  int changes = 0;
};

TEST_F(BoreholesPanel, AnEmptyListProposesOneAndCopiesNothing) {
  // The last number 12 is ignored while the list is empty, so the proposal is 1 and not 13. Source
  // 1 names a borehole that does not exist, and the depth stays 0.
  data.PosledniCisla[2] = 12;
  auto d = NewDialog(1);
  EXPECT_EQ(d->IE_CisloVrtu->Value(), 1);
  EXPECT_EQ(d->TE_Nazev->text(), "Vrt číslo 1");
  EXPECT_EQ(d->windowTitle(), "Nový vrt");
  EXPECT_DOUBLE_EQ(d->FE_Hloubka->Value(), 0);
  // Three layers have two thicknesses, and each thickness is one row.
  EXPECT_EQ(d->CG_Vrstvy->Rows().Count(), 2);
  EXPECT_FALSE(panel.BB_Editovat->isEnabled());
  EXPECT_FALSE(panel.BB_Odstranit->isEnabled());
}

TEST_F(BoreholesPanel, ANewBoreholeCopiesThicknessesAndFromARealBoreholeDepthAndLevels) {
  data.HPV1 = true;
  // The source's values all differ from one another, so a value copied into the wrong field would
  // be noticed.
  TTRVrt* real = AddBorehole(data, 3, 0, 0, 100);
  real->Hloubka = 12;
  real->HPVNarazena = 4;
  real->HPVUstalena = 3.5;
  real->HPVVypoctova1 = 2;
  real->HPVVypoctova2 = 9;  // level 2 is off: not copied
  // Thicknesses are indexed from 1 in the borehole, but SchemaData() returns them as a vector
  // starting at 0.
  real->Mocnosti->SetValue(1, 1.5);
  real->Mocnosti->SetValue(2, 2.5);
  TTRVrt* fictitious = AddBorehole(data, 4, 1, 1, 100);
  fictitious->Fiktivni = true;
  fictitious->Hloubka = 7;
  fictitious->Mocnosti->SetValue(1, 0.25);
  // The last number is 3 and borehole 4 is taken, so the proposal has to pass over 4.
  data.PosledniCisla[2] = 3;

  auto d = NewDialog(1);
  EXPECT_EQ(d->IE_CisloVrtu->Value(), 5) << "the next free number above the last one, 3";
  EXPECT_DOUBLE_EQ(d->FE_Hloubka->Value(), 12);
  EXPECT_DOUBLE_EQ(d->FE_HPVNarazena->Value(), 4);
  EXPECT_DOUBLE_EQ(d->FE_Ustalena->Value(), 3.5);
  EXPECT_DOUBLE_EQ(d->FE_HPVVypoctova_1->Value(), 2);
  // The field is empty and disabled, and does not show the source's 9.
  EXPECT_TRUE(d->FE_HPVVypoctova_2->text().isEmpty());
  EXPECT_FALSE(d->FE_HPVVypoctova_2->isEnabled());
  EXPECT_EQ(d->SchemaData().Mocnosti, (std::vector<double>{1.5, 2.5}));

  auto f = NewDialog(2);
  EXPECT_DOUBLE_EQ(f->FE_Hloubka->Value(), 0) << "a fictitious source gives no depth";
  // The second thickness was never set in the source and is read as 0.
  EXPECT_EQ(f->SchemaData().Mocnosti, (std::vector<double>{0.25, 0}));

  // The add takes the copied values; the next borehole keeps depth and levels, not thicknesses.
  Enter(*d, "5", "5", "99", "5");
  // The add goes through d, which copied the real borehole; f stays open beside it and stores
  // nothing.
  d->BB_PridejClick();
  EXPECT_TRUE(boxes.texts.empty()) << boxes.Last();
  ASSERT_EQ(Numbers(*data.Vrty), (std::vector<std::int32_t>{3, 4, 5}));
  // The new borehole 5 sorts last, so it is the third item.
  const TTRVrt* added = Borehole(3);
  EXPECT_DOUBLE_EQ(added->Hloubka, 12);
  EXPECT_DOUBLE_EQ(added->HPVVypoctova1, 2);
  EXPECT_DOUBLE_EQ(Mocnost(*added->Mocnosti, 2), 2.5);
  EXPECT_EQ(added->Nazev, "Vrt číslo 5");
  EXPECT_EQ(data.PosledniCisla[2], 5);
  EXPECT_EQ(d->IE_CisloVrtu->Value(), 6);
  EXPECT_EQ(d->TE_Nazev->text(), "Vrt číslo 6") << "the proposed name follows the number";
  EXPECT_TRUE(d->FE_X->text().isEmpty());
  EXPECT_DOUBLE_EQ(d->FE_Hloubka->Value(), 12);
  // The thicknesses go back to zero after the add, while the depth of 12 stays.
  EXPECT_EQ(d->SchemaData().Mocnosti, (std::vector<double>{0, 0}));

  // The name now differs from the proposed one, so the dialog must treat it as the user's own and
  // leave it alone when the number moves on.
  d->TE_Nazev->setText(QStringLiteral("Sonda S1"));
  Enter(*d, "6", "6", "99", "6");
  d->BB_PridejClick();
  EXPECT_EQ(Borehole(4)->Nazev, "Sonda S1");
  EXPECT_EQ(d->TE_Nazev->text(), "Sonda S1") << "a typed name stays for the next borehole";
}

TEST_F(BoreholesPanel, TheChecksOfAnAddRunInOrder) {
  // Point 7 at (2, 2) and borehole 1 at (3, 3) are the occupied places for the position checks.
  AddPoint(data, 7, 2, 2);
  AddBorehole(data, 1, 3, 3);
  // The first row expects an empty text, meaning the add is accepted: it lies on a corner of the
  // window, whose bounds are inclusive. The row with 2.00001 is refused because a place that close
  // to 2 counts as the same one.
  struct Case {
    const char *x, *y, *number, *message;
  } cases[] = {
      {"10", "-10", "2", ""},
      {"10.01", "0", "3", "X-ová souřadnice vrtu přesahuje pracovní okno. Povolený rozsah: <-10.00, 10.00>."},
      {"0", "-10.01", "3", "Y-ová souřadnice vrtu přesahuje pracovní okno. Povolený rozsah: <-10.00, 10.00>."},
      {"2.00001", "2", "3", "Na těchto souřadnicích již leží bod terénu číslo 7. Opravte souřadnice vrtu."},
      {"3", "3", "3", "Na těchto souřadnicích již leží vrt číslo 1. Opravte souřadnice vrtu."},
      {"4", "4", "1", "Vrt číslo 1 již existuje."},
      {"4", "4", "10001", "Číslo vrtu může být maximálně 9999."},
      {"4", "", "3", "Souřadnice Y: Data nejsou správně zadána."},
  };
  // One dialog serves all the rows, since Enter() overwrites each of the four fields.
  auto d = NewDialog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Without this an accepted row would still see the message of an earlier refusal.
    boxes.texts.clear();
    Enter(*d, c.x, c.y, "0", c.number);
    d->BB_PridejClick();
    EXPECT_EQ(boxes.Last(), c.message);
  }
  // Of the eight rows just the first was stored, as borehole 2.
  EXPECT_EQ(Numbers(*data.Vrty), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(BoreholesPanel, TheHundredthBoreholeEndsTheDialog) {
  // The boreholes run from X -9.9 to 0 in steps of 0.1, so the place (5, 5) and number 101 are
  // free and the limit is what refuses the add.
  for (int i = 1; i <= 100; ++i) AddBorehole(data, i, -10 + i * 0.1, 0);
  auto d = NewDialog();
  Enter(*d, "5", "5", "0", "101");
  d->BB_PridejClick();
  EXPECT_EQ(boxes.Last(), "Maximální počet vrtů je 100 !");
  // Unlike the other refused adds, this one closes the dialog, as no further borehole can be
  // accepted.
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(data.Vrty->GetCount(), 100);
}

TEST_F(BoreholesPanel, EditingKeepsItsNumberWritesThicknessesAndOkAndNextThenStornoKeepsTheDocumentModified) {
  AddBorehole(data, 1, 0, 0, 10);
  AddBorehole(data, 2, 1, 0, 10);
  panel.NastavData(&data);
  panel.FocusVrt(1);
  // Cleared so that the final check reports what the edit did.
  data.SetModified(false);
  // The dialog is modal, so the second lambda operates it from inside the button's call; the
  // checks below run after it has closed.
  const bool changed = DriveModal<TDlg_1Vrt>([&] { panel.BB_EditovatClick(); return true; },
                                             [&](TDlg_1Vrt& d) {
                                               EXPECT_EQ(d.windowTitle(), "Editace vrtu");
                                               EXPECT_EQ(d.Buttons.OK->text(), "OK");
                                               // Moved, renumbered where it stands and re-levelled.
                                               d.IE_CisloVrtu->setText("5");
                                               d.FE_Z->setText("12");
                                               // These calls follow what the grid does when a cell
                                               // is edited: load the value into the shared editor,
                                               // change it, and write it back. Row 0 is thickness
                                               // 1.
                                               d.CG_Vrstvy->OnDataRead(d.CG_Vrstvy, 0, 0, d.FC_Vrstvy);
                                               d.FC_Vrstvy->SetValue(3.25);
                                               d.CG_Vrstvy->OnDataWrite(d.CG_Vrstvy, 0, 0, d.FC_Vrstvy);
                                               // Renumbered from 1 to 5, the borehole moves behind
                                               // number 2 and becomes the last one. There is
                                               // nothing after it, so the dialog stays on it.
                                               d.Buttons.OK_Next->click();
                                               EXPECT_TRUE(d.isVisible());
                                               EXPECT_EQ(d.IE_CisloVrtu->Value(), 5) << "already the last";
                                               // The borehole in front is now number 2, which shows
                                               // that the step uses the new order.
                                               d.Buttons.OK_Prev->click();
                                               EXPECT_EQ(d.IE_CisloVrtu->Value(), 2);
                                               // Cancelling drops the current entry, but what the
                                               // two OK steps stored remains.
                                               d.Buttons.Storno->click();
                                             });
  EXPECT_TRUE(changed);
  // The rebuilt boundary boreholes stand beside the two.
  EXPECT_EQ(data.Vrty->GetCount(), 6);
  // Counted from the list's base, the second item is the borehole now numbered 5; number 2 comes
  // before it and the generated ones after it.
  const std::int32_t moved = data.Vrty->GetBaseIndex() + 1;
  EXPECT_EQ(Borehole(moved)->Cislo, 5);
  EXPECT_DOUBLE_EQ(Borehole(moved)->Bod.Z, 12);
  EXPECT_DOUBLE_EQ(Mocnost(*Borehole(moved)->Mocnosti, 1), 3.25);
  EXPECT_TRUE(data.GetModified());
  // Two boreholes were confirmed in one dialog, and the panel reports a single change.
  EXPECT_EQ(changes, 1);
}

TEST_F(BoreholesPanel, MarkedGeneratedBoreholesSurviveTheDelete) {
  AddBorehole(data, 1, 0, 0)->Oznaceny = true;
  AddBorehole(data, 2, 1, 1);
  data.GenerujOkraj();
  // Everything except borehole 2 is marked, including the four generated boreholes, so their
  // survival is due to the panel and not to a missing mark.
  for (std::int32_t i = 1; i <= data.Vrty->GetLastIndex(); ++i) Borehole(i)->Oznaceny = Borehole(i)->Cislo != 2;
  panel.NastavData(&data);
  panel.BB_OdstranitClick();
  EXPECT_EQ(boxes.Last(), "Opravdu odstranit označené vrty?");
  // Marked borehole 1 is gone and 10001 to 10004 remain, whereas the edges panel deletes marked
  // generated edges.
  EXPECT_EQ(Numbers(*data.Vrty), (std::vector<std::int32_t>{2, 10001, 10002, 10003, 10004}));
  EXPECT_FALSE(data.Mazani);
  // The scene's delete passes generated boreholes by too.
  boxes.texts.clear();
  // Position 2 holds the generated borehole 10001. The call returns without asking and the count
  // stays at 5.
  panel.OdstranVrt(2);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(data.Vrty->GetCount(), 5);
  // Position 1 is borehole 2, the last one that was not generated. Removing it takes the four
  // generated ones along, so the count falls from 5 to 0.
  panel.OdstranVrt(1);
  EXPECT_EQ(boxes.Last(), "Opravdu odstranit vrt?");
  EXPECT_EQ(data.Vrty->GetCount(), 0) << "without boreholes and points the boundary goes";
}

// Red pixels of the preview: the marker's depth bar is the only red of a column without soils.
int RedPixels(TDlg_1Vrt& D) {
  // The schema is redrawn and pending events are processed before the picture is grabbed, so the
  // count belongs to the dialog's present state.
  D.PrekresliSchema();
  QApplication::processEvents();
  const QImage image = D.StaticSchemaView->grab().toImage();
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The limits allow for shades of red, while white and grey fail because their green and blue
      // are high as well.
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
    }
  return red;
}

TEST_F(BoreholesPanel, AFictitiousBoreholesPreviewHasNoMarker) {
  TTRVrt* v = AddBorehole(data, 1, 0, 0, 100);
  v->Hloubka = 10;
  v->Mocnosti->SetValue(1, 3);
  panel.NastavData(&data);
  TDlg_1Vrt d(data, &panel);
  // Mode 2 edits the borehole at position 1; -1 again means that nothing is copied.
  d.Inicializuj(2, 1, -1, nullptr);
  d.show();
  // A lower limit is used because the exact number of red pixels depends on the size of the
  // drawing.
  EXPECT_GT(RedPixels(d), 20);
  // Ticking the box disables the depth field and removes the bar, though the borehole's stored
  // depth is still 10.
  d.CB_FiktivniVrt->click();
  EXPECT_FALSE(d.FE_Hloubka->isEnabled());
  EXPECT_EQ(RedPixels(d), 0);
}

// The user enters the edit, types Text over what it holds and leaves it by Tab.
void TypeAndLeave(TCustomTextEdit* Edit, const char* Text) {
  // The focus events are sent straight to the field, so the helper does not depend on which window
  // is active. Their order matters: the value is judged on leaving, and setText() alone does not
  // leave the field.
  QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(Edit, &in);
  Edit->setText(QString::fromUtf8(Text));
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(Edit, &out);
  QCoreApplication::processEvents();
}

// The borehole's depth and the depths where water was struck and where it settled are depths below
// its top, under one rule: from 0 down to a length's bound. The design water levels may stand above
// the top (artesian water) within a length's bound of ±100000 m. A value beyond is refused as the
// field is left, naming the field, and the field shows again the value in use; one within is taken
// and added.
TEST_F(BoreholesPanel, DepthsBelowTheTopStartAtZeroAndEveryLevelIsALength) {
  // Both design levels are switched on, because the field of a level that is off is disabled.
  data.HPV1 = data.HPV2 = true;
  auto d = NewDialog();
  const std::string depth = ": Hodnota musí být v rozsahu <0.00, 100000.00>.";
  const std::string level = ": Hodnota musí být v rozsahu <-100000.00, 100000.00>.";
  const struct {
    TFloatEdit* edit;
    const char* caption;
    bool fromTop;
  } fields[] = {{d->FE_Hloubka, "Hloubka", true},
                {d->FE_HPVNarazena, "HPV naražená", true},
                {d->FE_Ustalena, "HPV ustálená", true},
                {d->FE_HPVVypoctova_1, "HPV výpočtová 1", false},
                {d->FE_HPVVypoctova_2, "HPV výpočtová 2", false}};
  for (const auto& f : fields) {
    // The value 2 lies in both ranges and gives the refused entries a known value to return to.
    f.edit->SetValue(2);
    // 1e90 is a readable number far out of range, and 100000.01 misses the bound by a hundredth.
    // The small negative entries are added just for the depths, since a design level may be
    // negative.
    std::vector<const char*> refused{"1e90", "100000.01", "-100000.01"};
    if (f.fromTop) refused.insert(refused.end(), {"-1", "-0.01"});
    for (const char* typed : refused) {
      SCOPED_TRACE(std::string(f.caption) + " " + typed);
      boxes.texts.clear();
      TypeAndLeave(f.edit, typed);
      // Comparing the whole list also proves that the message appears exactly once.
      EXPECT_EQ(boxes.texts, std::vector<std::string>{f.caption + (f.fromTop ? depth : level)});
      EXPECT_EQ(f.edit->text(), QStringLiteral("2.00"));
    }
    // For depths both bounds are taken, 0 and 100000; for design levels the second value is -1,
    // which a depth would refuse.
    for (const char* taken : {"0", f.fromTop ? "100000" : "-1"}) {
      boxes.texts.clear();
      TypeAndLeave(f.edit, taken);
      EXPECT_TRUE(boxes.texts.empty()) << f.caption << " " << taken << ": " << boxes.Last();
    }
  }
  // The loop left 100000 in the three depth fields, so they get ordinary values before the
  // borehole is added.
  TypeAndLeave(d->FE_Hloubka, "12.5");
  TypeAndLeave(d->FE_HPVNarazena, "3");
  TypeAndLeave(d->FE_Ustalena, "2.5");
  Enter(*d, "1", "1", "100", "1");
  d->BB_PridejClick();
  EXPECT_TRUE(boxes.texts.empty()) << boxes.Last();
  ASSERT_EQ(data.Vrty->GetCount(), 1);
  EXPECT_DOUBLE_EQ(Borehole(1)->Hloubka, 12.5);
  EXPECT_DOUBLE_EQ(Borehole(1)->HPVNarazena, 3);
  EXPECT_DOUBLE_EQ(Borehole(1)->HPVUstalena, 2.5);
  // This field was not typed into again, so it still carries the -1 accepted last in the loop, and
  // a negative level reaches the stored borehole.
  EXPECT_DOUBLE_EQ(Borehole(1)->HPVVypoctova2, -1);
}

}  // namespace
