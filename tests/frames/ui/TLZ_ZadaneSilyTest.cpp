// The given-forces mode headless: the dialog adding and inserting forces without closing, refusing
// zero forces only when adding, the panel's deletion question, and the layer's arrows, cursor and
// mouse buttons.
#include "TLZ_ZadaneSily.h"

#include "GDEAdmin.h"
#include "GraphicsTestUtil.h"
#include "KVMessage.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "VGLSchem.h"
#include "WallStage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace velt;
using walltest::GivenForce;

namespace {

// Answers every message box with Answer and keeps its texts.
struct Messages {
  explicit Messages(int Answer = mrOk) {
    SetMessageBoxAnswerer([this, Answer](const TMessageRequest& r) {
      texts.push_back(r.text);
      return Answer;
    });
  }
  ~Messages() { SetMessageBoxAnswerer(nullptr); }
  std::vector<std::string> texts;
};

struct GivenForces {
  walltest::TWallDocument doc;
  TGDESchema schema;
  TLayer_ZadaneSily* layer =
      static_cast<TLayer_ZadaneSily*>(schema.Layers().AddLayer(TLayer_ZadaneSily::StaticClass()));
  TSubForm_ZadaneSily panel;

  GivenForces() {
    LayerZadaneSily = layer;
    layer->SetDocument(&doc);
    layer->Frame = &panel;
    panel.SetDocument(&doc);
  }
  ~GivenForces() { LayerZadaneSily = nullptr; }
  TTLZadanaSilaList& List() { return doc.Stage().GetZadaneSily(); }
  std::vector<std::string> Names() {
    std::vector<std::string> n;
    for (std::int32_t i = 1; i <= List().GetCount(); ++i) n.push_back(List().GetSila(i)->Nazev);
    return n;
  }
  void Add(double Fx, double Fz) {
    doc.Stage().SetZadanaSila(-1, GivenForce("F" + std::to_string(List().GetCount() + 1), Fx, Fz,
                                             TXYPt{1.0 * List().GetCount(), 1}));
    panel.SetDocument(&doc);
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST(ZadanaSilaDialog, AddsWithoutClosingAndProposesTheNextName) {
  GivenForces g;
  TQL_ZadanaSila dialog;
  dialog.Panel = &g.panel;
  dialog.Setup(1, IO_ZadanaSila_Rec{"Síla číslo: 1", 10, -5, 0.5, 1.5}, 0);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Nová síla"));
  EXPECT_TRUE(dialog.BB_OK->isHidden());
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(dialog.TE_Nazev->text(), QString::fromUtf8("Síla číslo: ") + QString::number(n));
    dialog.BB_Pridej->click();
    ASSERT_EQ(g.List().GetCount(), n);
    // The new force is the focused row and the only focused force.
    EXPECT_EQ(g.panel.CG_ZadaneSily->Cells()->FocusedRow(), n - 1);
    for (std::int32_t i = 1; i <= n; ++i)
      EXPECT_EQ((g.List().GetSila(i)->Flags & c_ZadanaSilaFocus) != 0, i == n) << "after " << n << ", force " << i;
  }
  EXPECT_EQ(g.Names(), (Names{"Síla číslo: 1", "Síla číslo: 2", "Síla číslo: 3"}));
  EXPECT_EQ(g.List().GetSila(3)->Fz, -5);
  EXPECT_EQ(g.List().GetSila(3)->Bod.Y, 1.5);
  EXPECT_EQ(g.panel.CG_ZadaneSily->Rows().Count(), 3);
  EXPECT_TRUE(g.doc.GetModified());
}

TEST(ZadanaSilaDialog, InsertingAtTheFirstRowPutsEachNewForceFirst) {
  GivenForces g;
  g.Add(1, 0);
  TQL_ZadanaSila dialog;
  dialog.Panel = &g.panel;
  dialog.Setup(3, IO_ZadanaSila_Rec{"A", 5, 0, 0, 0}, 1);
  EXPECT_EQ(dialog.BB_Pridej->text(), QString::fromUtf8("&Vsuň"));
  dialog.BB_Pridej->click();
  dialog.TE_Nazev->setText("B");
  dialog.BB_Pridej->click();
  EXPECT_EQ(g.Names(), (Names{"B", "A", "F1"}));
  EXPECT_EQ(g.panel.CG_ZadaneSily->Rows().Count(), 3);
}

TEST(ZadanaSilaDialog, ZeroForceRefusedWhenAddedAcceptedWhenEdited) {
  GivenForces g;
  Messages m;
  TQL_ZadanaSila add;
  add.Panel = &g.panel;
  add.Setup(1, IO_ZadanaSila_Rec{"Nula", 0, 0, 1, 1}, 0);
  add.BB_Pridej->click();
  EXPECT_EQ(g.List().GetCount(), 0);
  EXPECT_EQ(m.texts, (Names{"Je zadána nulová hodnota zadané síly!"}));

  g.Add(10, 0);
  TQL_ZadanaSila edit;
  edit.Panel = &g.panel;
  edit.Setup(2, {}, 1);
  EXPECT_EQ(edit.windowTitle(), QString::fromUtf8("Editace síly"));
  EXPECT_TRUE(edit.BB_Pridej->isHidden());
  edit.FE_Fx->SetValue(0);
  edit.open();
  edit.BB_OK->click();
  EXPECT_EQ(edit.result(), QDialog::Accepted);
  EXPECT_EQ(g.List().GetSila(1)->Fx, 0);
  EXPECT_EQ(m.texts.size(), 1u);
  // An unknown mode is an internal error.
  EXPECT_THROW(edit.Setup(4, {}, 1), std::exception);
}

TEST(ZadaneSilyPanel, DeletionQuestion) {
  GivenForces g;
  for (int i = 0; i < 3; ++i) g.Add(10.0 * (i + 1), 0);
  TRows& rows = g.panel.CG_ZadaneSily->Rows();
  rows.SetLSelected(0, true);
  rows.SetLSelected(2, true);
  const std::uint8_t before[] = {g.List().GetSila(1)->Flags, g.List().GetSila(2)->Flags, g.List().GetSila(3)->Flags};
  EXPECT_EQ(before[0] & c_ZadanaSilaSelect, c_ZadanaSilaSelect);
  {
    Messages no(mrNo);
    g.panel.BB_OdstranitClick();
    EXPECT_EQ(no.texts, (Names{"Chcete odstranit všechny vybrané síly (aktuální počet: 2 z 3)"}));
  }
  EXPECT_EQ(g.List().GetCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g.List().GetSila(i + 1)->Flags, before[i]) << "force " << i + 1;
  EXPECT_TRUE(rows.LSelected(0) && !rows.LSelected(1) && rows.LSelected(2));
  {
    Messages yes(mrYes);
    g.panel.BB_OdstranitClick();
  }
  EXPECT_EQ(g.Names(), (Names{"F2"}));
  EXPECT_EQ(rows.Count(), 1);

  // Without a selection the focused row goes, after its own question.
  rows.SetLSelected(0, false);
  g.panel.CG_ZadaneSily->Cells()->SetFocusedRow(0);
  Messages yes(mrYes);
  g.panel.BB_OdstranitClick();
  EXPECT_EQ(yes.texts, (Names{"Chcete odstranit sílu: F2"}));
  EXPECT_EQ(g.List().GetCount(), 0);
  EXPECT_FALSE(g.panel.BB_Odstranit->isEnabled());
}

TEST(LayerZadaneSily, ArrowLengthsCursorAndButtons) {
  GivenForces g;
  g.Add(10, 0);
  g.Add(0, 30);
  // A world in which 1 mm of paper is 10 world units.
  test::ImageWorld canvas(400, 400);
  canvas.PixelMapping();
  canvas.world->FixedSizes = true;
  // Lengths as drawn: 5 mm for 10, 10 mm for 30 (and the axes item last).
  EXPECT_EQ(g.layer->GetItemCount(), 3);
  g.layer->ItemDraw(canvas.world.get(), 0, TXYRect{});
  EXPECT_EQ(g.layer->MaxSila, 30);
  EXPECT_EQ(g.layer->MinSila, 10);
  // A single force (equal extremes) is 10 mm long.
  EXPECT_DOUBLE_EQ(TLayer_ZadaneSily::ArrowLengthMM(7, 7, 7), 10);
  // The hit test follows the drawn arrow: 4 mm behind the point of the 10 kN/m force (drawn 5 mm
  // towards -x) hits, 6 mm behind does not.
  const TXYPt p = g.List().GetSila(1)->Bod;
  const double mm = canvas.world->MMToWorld(1);
  EXPECT_TRUE(g.layer->ItemContainsPt(canvas.world.get(), 0, TXYPt{p.X - 4 * mm, p.Y}));
  EXPECT_FALSE(g.layer->ItemContainsPt(canvas.world.get(), 0, TXYPt{p.X - 6 * mm, p.Y + 3 * mm}));
  // The 30 kN/m force along +z is drawn 10 mm long, ending at its point.
  const TXYPt q = g.List().GetSila(2)->Bod;
  EXPECT_TRUE(g.layer->ItemContainsPt(canvas.world.get(), 1, TXYPt{q.X, q.Y - 9.5 * mm}));
  EXPECT_FALSE(g.layer->ItemContainsPt(canvas.world.get(), 1, TXYPt{q.X, q.Y - 11.5 * mm}));
  EXPECT_FALSE(g.layer->ItemContainsPt(canvas.world.get(), 2, TXYPt{0, 0}));

  TSchemaControl control;
  g.layer->ItemMouseEnter(&control, 0);
  EXPECT_NE(control.cursor().shape(), Qt::PointingHandCursor) << "only while the mode is active";
  g.layer->SetActive(true);
  g.layer->ItemMouseEnter(&control, 0);
  EXPECT_EQ(control.cursor().shape(), Qt::PointingHandCursor);
  g.layer->ItemMouseLeave(&control, 0);
  EXPECT_EQ(control.cursor().shape(), Qt::ArrowCursor);
  // A click focuses the row; a right double click opens nothing (a dialog would block the test).
  g.layer->ItemMouseClick(&control, 1, Qt::LeftButton, {}, p);
  EXPECT_EQ(g.panel.CG_ZadaneSily->Cells()->FocusedRow(), 1);
  EXPECT_FALSE(g.layer->ItemMouseDblClick(&control, 1, Qt::RightButton, {}, p));
}

TEST(NastaveniZadaneSily, ForcesOffClearsAndDisablesTheRowsBelow) {
  TNastaveniZadaneSily s;
  EXPECT_EQ(s.KreslitOsy, (TDrawFlags{false, true}));
  EXPECT_THROW(s.Reset(0), std::exception);
  GivenForces g;
  TSubForm_NastaveniZadaneSily page;
  page.Layer = g.layer;
  page.LoadControls();
  ASSERT_TRUE(page.CB_KreslitHodnota->isChecked());
  page.CB_KreslitZadaneSily->click();
  EXPECT_FALSE(g.layer->Settings->KreslitZadaneSily.Always);
  EXPECT_FALSE(g.layer->Settings->KreslitHodnota.Always);
  EXPECT_FALSE(g.layer->Settings->KreslitZnackyBodu.Always);
  EXPECT_FALSE(page.CB_KreslitHodnota->isEnabled());
  EXPECT_FALSE(page.RB_KreslitSlozkySil->isEnabled());
  page.CB_KreslitZadaneSily->click();
  EXPECT_TRUE(page.CB_KreslitOsy->isEnabled());
  page.RB_KreslitSlozkySil->click();
  EXPECT_TRUE(g.layer->Settings->KreslitSlozkySil.Always);
}
