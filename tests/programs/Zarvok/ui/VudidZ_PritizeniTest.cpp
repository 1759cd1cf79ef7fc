// The surcharge mode of the spread-footing window: the first surcharge and the zero refusal,
// copying the current row, repeated insertion at one index, the dimension end points worked out
// by hand, the dimensions left out on an axis, deletion of selected rows, editing to zero, and the
// layer's settings with their stream.

#include "FConst.h"
#include "QLZ_ListGrid.h"
#include "RCEdits.h"
#include "VudidN_Pritizeni.h"
#include "VudidZ_Pritizeni.h"
#include "WRStream.h"
#include "ZarvokWindow.h"

#include "../../../support/UnaccentedWords.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

using namespace velt;
using namespace velt::footing;
using zarvoktest::MessageLog;
using zarvoktest::PixelsOf;
using zarvoktest::Window;

struct Surcharges {
  Surcharges() {
    w.Button(kModePritizeni)->click();
    frame = dynamic_cast<TSubForm_SedPritizeni*>(w.Form->CurrentFrame());
  }
  TSedPritizeniList& List() { return w.Stage().GetSedPritizeni(); }
  TSedPritizeni& At(std::int32_t P) { return *List().GetItem(List().GetBaseIndex() + P); }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < List().GetCount(); ++i) out.push_back(At(i).Nazev);
    return out;
  }
  void Add(const std::string& Name, double X, double Y, double Q = 10) {
    auto* s = new TSedPritizeni;
    s->Nazev = Name;
    s->Stred = TXYPt{X, Y};
    s->RozmerX = s->RozmerY = 1;
    s->Velikost = Q;
    std::int32_t index = -1;
    w.Stage().SetSedPritizeni(index, s);
  }
  // Each time the dialog opens: Step on it, and close it with Result.
  void OnDialog(std::function<void(TVudidZ_Dlg_1_SedPritizeni&)> Step, int Result = QDialog::Rejected) {
    frame->OnExecuteDialog = [this, Step, Result](TVudidZ_Dlg_1_SedPritizeni& D) {
      opened.push_back(D.ControlsToRec());
      Step(D);
      if (Result == QDialog::Accepted) D.BB_OK->click();
      return D.result();
    };
  }
  Window w;
  MessageLog log;
  TSubForm_SedPritizeni* frame = nullptr;
  std::vector<TIO_SedPritizeni_Rec> opened;  // what each dialog opened with
};

TEST(VudidPritizeni, TheFirstSurchargeIsNumberOneAndAZeroMagnitudeIsRefused) {
  Surcharges s;
  ASSERT_NE(s.frame, nullptr);
  EXPECT_TRUE(s.frame->BB_Pridat->isEnabled());
  for (QPushButton* b : {s.frame->BB_Vsunout, s.frame->BB_Editovat, s.frame->BB_Odstranit})
    EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(s.w.Form->LayerPritizeni->GetItemCount(), 1);  // the axis marker alone
  EXPECT_TRUE(s.w.Form->LayerPritizeni->Active());
  s.w.Doc().SetModified(false);
  s.OnDialog([](TVudidZ_Dlg_1_SedPritizeni& D) {
    EXPECT_EQ(D.windowTitle(), QString::fromUtf8("Nové přitížení"));
    EXPECT_FALSE(D.BB_OK->isVisibleTo(&D));
    // The picture names the centre with lowered indices, as the labels of its fields do.
    for (const QLabel* label : D.findChildren<QLabel*>())
      EXPECT_TRUE(velt::test::UnaccentedWords(label->text()).isEmpty()) << label->text().toStdString();
    // A new surcharge opens with sides of 0, which its fields refuse: the sides come first.
    D.FE_ex->SetValue(2);
    D.FE_ez->SetValue(1);
    D.BB_Pridej->click();  // q 0
    D.FE_x->SetValue(1.5);
    D.FE_q->SetValue(25);
    D.BB_Pridej->click();
    EXPECT_EQ(D.TE_Nazev->text(), QString::fromUtf8("Přitížení číslo: 2"));
  });
  s.frame->BB_Pridat->click();
  ASSERT_EQ(s.opened.size(), 1u);
  EXPECT_EQ(s.opened[0].Nazev, "Přitížení číslo: 1");
  EXPECT_EQ(s.opened[0].x_s, 0);
  EXPECT_EQ(s.opened[0].q, 0);
  EXPECT_EQ(s.log.Texts, (std::vector<std::string>{"Je zadána nulová hodnota přitížení!"}));
  ASSERT_EQ(s.List().GetCount(), 1);
  EXPECT_EQ(s.At(0).Nazev, "Přitížení číslo: 1");
  EXPECT_EQ(s.At(0).Velikost, 25);
  // The corners follow: x from 0.5 to 2.5, y from -0.5 to 0.5.
  EXPECT_NEAR(s.At(0).Rohy[0].X, 0.5, 1e-12);
  EXPECT_NEAR(s.At(0).Rohy[3].Y, -0.5, 1e-12);
  EXPECT_TRUE(s.w.Doc().GetModified());
  EXPECT_EQ(list_grid::RowCount(s.frame->CG_Pritizeni), 1);
  EXPECT_TRUE(s.frame->BB_Odstranit->isEnabled());
  EXPECT_EQ(s.w.Form->LayerPritizeni->GetItemCount(), 2);
  EXPECT_TRUE(s.At(0).Flags & TSedPritizeni::c_SedPritizeniFocus);
}

TEST(VudidPritizeni, AddingCopiesTheCurrentRowAndInsertionsLandAtOneIndex) {
  Surcharges s;
  s.Add("A", 1, 2);
  s.Add("B", 3, 4);
  s.At(1).Natoceni = 30;
  s.At(1).Hloubka = 0.5;
  s.frame->SetDocument(&s.w.Doc());
  list_grid::SetFocusedRow(s.frame->CG_Pritizeni, 1);
  s.OnDialog([](TVudidZ_Dlg_1_SedPritizeni&) {});
  s.frame->BB_Pridat->click();
  ASSERT_EQ(s.opened.size(), 1u);
  const TIO_SedPritizeni_Rec& r = s.opened[0];
  EXPECT_EQ(r.Nazev, "Přitížení číslo: 3");
  EXPECT_EQ(r.x_s, 3);
  EXPECT_EQ(r.y_s, 4);
  EXPECT_EQ(r.q, 10);
  EXPECT_EQ(r.Alfa, 30);
  EXPECT_EQ(r.Hloubka, 0.5);
  EXPECT_EQ(s.List().GetCount(), 2);  // Storno adds nothing

  // Two insertions in one run at row 1: both land there, the second in front of the first.
  s.OnDialog([](TVudidZ_Dlg_1_SedPritizeni& D) {
    EXPECT_EQ(D.BB_Pridej->text(), QString::fromUtf8("&Vsuň"));
    D.TE_Nazev->setText(QStringLiteral("C"));
    D.BB_Pridej->click();
    D.TE_Nazev->setText(QStringLiteral("D"));
    D.BB_Pridej->click();
  });
  s.frame->BB_Vsunout->click();
  EXPECT_EQ(s.Names(), (std::vector<std::string>{"A", "D", "C", "B"}));
  EXPECT_EQ(list_grid::RowCount(s.frame->CG_Pritizeni), 4);
  EXPECT_EQ(list_grid::CellValue(s.frame->CG_Pritizeni, 1, 0).Text, QStringLiteral("D"));
  EXPECT_TRUE(s.log.Texts.empty());
}

TEST(VudidPritizeni, DimensionEndsFollowTheQuadrantOfTheCentre) {
  struct Case {
    double X, Y;
    TXYPt From0, To0, From1, To1, From3, To3;
  };
  // Sides 1 x 1, no rotation: corners [1] (x-0.5, y+0.5), [2] (x-0.5, y-0.5), [3] (x+0.5, y+0.5),
  // [4] (x+0.5, y-0.5).
  const Case cases[] = {
      // Left of the axis, above it: the y dimension on the left side with its ends exchanged.
      {-2, 1, {-2, 1.5}, {0, 1.5}, {-2.5, 0}, {-2.5, 1}, {-1.5, 1.5}, {-1.5, 0.5}},
      {2, 1, {0, 1.5}, {2, 1.5}, {2.5, 1}, {2.5, 0}, {1.5, 0.5}, {1.5, 1.5}},
      {2, -1, {0, -0.5}, {2, -0.5}, {2.5, 0}, {2.5, -1}, {1.5, -1.5}, {1.5, -0.5}},
      {-2, -1, {-2, -0.5}, {0, -0.5}, {-2.5, -1}, {-2.5, 0}, {-1.5, -0.5}, {-1.5, -1.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
    TSedPritizeni s;
    s.Stred = TXYPt{c.X, c.Y};
    s.RozmerX = s.RozmerY = 1;
    ComputeCorners(s);
    TXYPt from, to;
    auto expect = [&](std::int32_t Index, TXYPt F, TXYPt T) {
      SurchargeDimensionEnds(s, Index, from, to);
      EXPECT_NEAR(from.X, F.X, 1e-12) << Index;
      EXPECT_NEAR(from.Y, F.Y, 1e-12) << Index;
      EXPECT_NEAR(to.X, T.X, 1e-12) << Index;
      EXPECT_NEAR(to.Y, T.Y, 1e-12) << Index;
    };
    expect(0, c.From0, c.To0);
    expect(1, c.From1, c.To1);
    expect(2, TXYPt{c.X + 0.5, c.Y - 0.5}, TXYPt{c.X - 0.5, c.Y - 0.5});
    expect(3, c.From3, c.To3);
  }
  // Turned by 90 degrees: the x dimension runs at the highest corner (y 2), the y dimension at
  // the larger of the unturned right side (1 + 4/2) and the corners' x (1.5).
  TSedPritizeni t;
  t.Stred = TXYPt{1, 0};
  t.RozmerX = 4;
  t.RozmerY = 1;
  t.Natoceni = 90;
  ComputeCorners(t);
  TXYPt from, to;
  SurchargeDimensionEnds(t, 0, from, to);
  EXPECT_NEAR(from.Y, 2, 1e-9);
  SurchargeDimensionEnds(t, 1, from, to);
  EXPECT_NEAR(from.X, 3, 1e-9);
  EXPECT_THROW(SurchargeDimensionEnds(t, 4, from, to), std::exception);
}

TEST(VudidPritizeni, ThePlanDrawsTheSurchargeAndNoDimensionAlongAnAxisItSitsOn) {
  Surcharges s;
  TForm_Main& f = *s.w.Form;
  f.resize(1200, 800);
  TNastaveniVudid_Pritizeni& set = *f.LayerPritizeni->Settings;
  set.KreslitCelkoveKoty = {true, false};
  set.BarvaCelkoveKoty = 0x123456;
  set.BarvaPritizeni = 0x0000FE;
  auto draw = [&](double X, double Y) {
    s.List().Clear();
    s.Add("P", X, Y);
    s.frame->SetDocument(&s.w.Doc());
    f.ReinitializeWorld();
    f.GDESchema->InvalidateAll();
    f.GDESchema->Refresh();
    QApplication::processEvents();
    return f.SchemaViewPudorys->grab().toImage();
  };
  const QImage centre = draw(0, 0);
  const QImage onX = draw(0, 1);
  const QImage both = draw(1, 1);
  // The axis marker takes the overall dimensions' colour: on both axes it is all there is.
  const int marker = PixelsOf(centre, 0x123456);
  EXPECT_GT(PixelsOf(centre, 0x0000FE), 40);  // the outline
  EXPECT_GT(marker, 20);
  EXPECT_GT(PixelsOf(onX, 0x123456), marker + 20);  // the y dimension only
  EXPECT_GT(PixelsOf(both, 0x123456), PixelsOf(onX, 0x123456) + 20);
  // The detailed dimensions were never on: without the overall ones nothing is dimensioned.
  set.KreslitCelkoveKoty = {false, false};
  EXPECT_EQ(PixelsOf(draw(1, 1), 0x123456), marker);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    set.Reset(1);
    set.KreslitCelkoveKoty = set.KreslitPodrobneKoty = {true, true};
    s.Add("Q", -0.8, -0.6);
    s.At(1).Natoceni = 30;
    s.w.Stage().SedPritizeniChanged(s.List().GetBaseIndex() + 1);
    s.frame->SetDocument(&s.w.Doc());
    list_grid::SetFocusedRow(s.frame->CG_Pritizeni, 1);
    f.GDESchema->InvalidateAll();
    f.GDESchema->Refresh();
    QApplication::processEvents();
    f.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/zarvok_pritizeni.png"));
  }
}

TEST(VudidPritizeni, ThreeOfFiveSelectedRowsAreDeletedExactly) {
  Surcharges s;
  for (const char* n : {"A", "B", "C", "D", "E"}) s.Add(n, 1, 1);
  s.frame->SetDocument(&s.w.Doc());
  for (int r : {0, 2, 3}) list_grid::SetSelected(s.frame->CG_Pritizeni, r, true);
  EXPECT_TRUE(s.At(2).Flags & TSedPritizeni::c_SedPritizeniSelect);
  // Declined: nothing goes and the marks come back.
  s.log.Answer = [](const TMessageRequest&) { return mrNo; };
  s.frame->BB_OdstranitClick();
  EXPECT_EQ(s.log.Texts.back(), "Chcete odstranit všechna vybraná přitížení (aktuální počet: 3 z 5)");
  EXPECT_EQ(s.List().GetCount(), 5);
  EXPECT_EQ(s.At(2).Flags & TSedPritizeni::c_SedPritizeniToDelete, 0);
  EXPECT_TRUE(s.At(2).Flags & TSedPritizeni::c_SedPritizeniSelect);
  s.log.Answer = [](const TMessageRequest&) { return mrYes; };
  s.frame->BB_OdstranitClick();
  EXPECT_EQ(s.Names(), (std::vector<std::string>{"B", "E"}));
  EXPECT_EQ(list_grid::RowCount(s.frame->CG_Pritizeni), 2);
  // One row, no selection: the focused one after a confirmation.
  list_grid::SetSelected(s.frame->CG_Pritizeni, 0, false);
  list_grid::SetSelected(s.frame->CG_Pritizeni, 1, false);
  list_grid::SetFocusedRow(s.frame->CG_Pritizeni, 1);
  s.log.Answer = [](const TMessageRequest&) { return mrYes; };
  s.frame->BB_OdstranitClick();
  EXPECT_EQ(s.log.Texts.back(), "Chcete odstranit přitížení: E");
  EXPECT_EQ(s.Names(), (std::vector<std::string>{"B"}));
}

TEST(VudidPritizeni, EditingMayKeepAZeroMagnitudeAndTheDimensionEditStoresThrough) {
  Surcharges s;
  s.Add("A", 1, 1);
  s.frame->SetDocument(&s.w.Doc());
  list_grid::SetFocusedRow(s.frame->CG_Pritizeni, 0);
  s.OnDialog(
      [](TVudidZ_Dlg_1_SedPritizeni& D) {
        EXPECT_EQ(D.windowTitle(), QString::fromUtf8("Editace přitížení"));
        D.FE_q->SetValue(0);
        D.FE_ex->SetValue(3);
      },
      QDialog::Accepted);
  s.frame->BB_Editovat->click();
  EXPECT_EQ(s.At(0).Velikost, 0);
  EXPECT_NEAR(s.At(0).Rohy[3].X, 2.5, 1e-12);
  EXPECT_TRUE(s.log.Texts.empty());
  // The layer's dimensions: the centre's y typed in place.
  s.w.Doc().SetModified(false);
  s.w.Form->LayerPritizeni->SetDimensionValue(0, 1, -2);
  EXPECT_EQ(s.At(0).Stred.Y, -2);
  EXPECT_NEAR(s.At(0).Rohy[0].Y, -1.5, 1e-12);
  EXPECT_TRUE(s.w.Doc().GetModified());
  EXPECT_EQ(list_grid::CellValue(s.frame->CG_Pritizeni, 0, 2).Number, -2);
  EXPECT_THROW(s.w.Form->LayerPritizeni->SetDimensionValue(0, 4, 1), std::exception);
  EXPECT_THROW(s.w.Form->LayerPritizeni->GetDimensionValue(0, 4), std::exception);
  // A point inside the turned outline hits the item, one outside does not.
  EXPECT_TRUE(s.w.Form->LayerPritizeni->ItemContainsPt(s.w.Form->SchemaViewPudorys->GetWorld(), 0, TXYPt{2.4, -2}));
  EXPECT_FALSE(s.w.Form->LayerPritizeni->ItemContainsPt(s.w.Form->SchemaViewPudorys->GetWorld(), 0, TXYPt{1, 0}));
}

TEST(VudidPritizeni, TheSettingsResetToEitherSchemeAndStreamBack) {
  TNastaveniVudid_Pritizeni s;
  EXPECT_EQ(s.KreslitVypln, (TDrawFlags{false, false}));
  EXPECT_EQ(s.BarvaPritizeni, 0xFF00FF);
  s.Reset(2);
  EXPECT_EQ(s.BarvaPritizeni, 0x800080);
  EXPECT_EQ(s.BarvaCelkoveKoty, 0x000000);
  EXPECT_EQ(s.BarvaPodrobneKoty, 0xFF0000);
  EXPECT_EQ(s.BarvaVyplne, 0x008000);
  s.KreslitPodrobneKoty = {true, false};
  s.BarvaVyplne = 0x123456;
  TMemoryStream out;
  s.SaveSettings(out);
  EXPECT_EQ(out.GetSize(), 4 + 3 * 6 + 4 * 4);
  out.SetPosition(0);
  TNastaveniVudid_Pritizeni back;
  back.LoadSettings(out);
  EXPECT_EQ(back.KreslitPodrobneKoty, (TDrawFlags{true, false}));
  EXPECT_EQ(back.BarvaVyplne, 0x123456);
  EXPECT_EQ(back.BarvaCelkoveKoty, 0x000000);
  EXPECT_THROW(s.Reset(3), std::exception);
}

}  // namespace
