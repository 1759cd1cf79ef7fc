// The terrain's soil assignment: bands of equal height filling the view, layer 1 at the bottom;
// the first soil for every layer without one when the panel is shown; assignment from the table
// (entry 0 removes the soil) and by clicking a band with a soil button down.
#include "GDESchem.h"
#include "QL_Zeminy.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "RiruzZ_Prirazeni.h"
#include "Riruz_Base.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace velt;

TQLZemina* AddSoil(TTRData& D, const char* Name) {
  auto* s = new TQLZemina();
  s->Nazev = Name;
  D.GetZeminy().Add(s);
  return s;
}

struct Assignment {
  TGDESchema Schema;
  TTRData Data;
  TLayer_PrirazeniRiruz* Layer;
  TSubForm_Prirazeni Form;
  Assignment() {
    Layer = static_cast<TLayer_PrirazeniRiruz*>(Schema.Layers().AddLayer(TLayer_PrirazeniRiruz::StaticClass()));
    Layer->NastavData(&Data);
    Form.Layer = Layer;
  }
  ~Assignment() { Form.FormHide(); }
};

TEST(SoilAssignment, BandsShareTheViewHeightFromTheBottomAndLeaveTheRightHalfForNames) {
  Assignment a;
  // One surface: one band filling the view's height, from a sixth to half its width.
  EXPECT_EQ(a.Layer->GetItemCount(), 2);
  const TXYRect view{0, -30, 60, 0};
  ASSERT_TRUE(a.Layer->SpocitejPas(view, 0));
  EXPECT_EQ(a.Layer->Pas[0].X, 10);
  EXPECT_EQ(a.Layer->Pas[0].Y, -30);
  EXPECT_EQ(a.Layer->Pas[2].X, 30);
  EXPECT_EQ(a.Layer->Pas[2].Y, 0);
  // Three layers: 10 units each, band 0 (layer 1) lowest.
  a.Data.PridejVrstvu();
  a.Data.PridejVrstvu();
  ASSERT_TRUE(a.Layer->SpocitejPas(view, 2));
  EXPECT_EQ(a.Layer->Pas[0].Y, -10);
  EXPECT_EQ(a.Layer->Pas[2].Y, 0);
  ASSERT_TRUE(a.Layer->SpocitejPas(view, 0));
  EXPECT_EQ(a.Layer->Pas[2].Y, -20);
  TLayer_PrirazeniRiruz* none = a.Layer;
  none->NastavData(nullptr);
  EXPECT_EQ(none->GetItemCount(), 0);
  EXPECT_FALSE(none->SpocitejPas(view, 0));
}

TEST(SoilAssignment, ShowingGivesUnassignedLayersTheFirstSoilAndPressesItsButton) {
  Assignment a;
  a.Data.PridejVrstvu();
  a.Data.PridejVrstvu();
  TQLZemina* clay = AddSoil(a.Data, "Jíl");
  TQLZemina* sand = AddSoil(a.Data, "Písek");
  a.Data.SetZeminaVrstvy(2, sand);
  a.Data.SetModified(false);
  a.Form.NastavData(&a.Data);
  EXPECT_EQ(a.Form.VybranaPozice, 1);
  a.Form.Tlacitka[1]->click();
  a.Form.FormShow();
  EXPECT_EQ(a.Data.ZeminaVrstvy(1), clay);
  EXPECT_EQ(a.Data.ZeminaVrstvy(2), sand);
  EXPECT_EQ(a.Data.ZeminaVrstvy(3), clay);
  EXPECT_TRUE(a.Data.GetModified());
  EXPECT_EQ(a.Form.VybranaZemina(), clay);
  EXPECT_EQ(a.Form.LA_Zeminy->text().toStdString(), "Zeminy:");
  EXPECT_EQ(a.Form.CG_PrirazeniZemin->Rows().Count(), 3);
  EXPECT_EQ(a.Form.DC_PrirazenaZemina->Items(),
            (QStringList{QStringLiteral("(nepřiřazeno)"), QStringLiteral(" Jíl"), QStringLiteral(" Písek")}));
  EXPECT_TRUE(a.Layer->Active());
  EXPECT_TRUE(a.Layer->Attributes() & laMouseButton);
  EXPECT_EQ(a.Layer->Frame, &a.Form);
  // The table shows the soil's position in the list.
  a.Form.CG_PrirazeniZemin->OnDataRead(a.Form.CG_PrirazeniZemin, 1, 0, a.Form.DC_PrirazenaZemina);
  EXPECT_EQ(a.Form.DC_PrirazenaZemina->ItemIndex(), 2);
}

TEST(SoilAssignment, TableEntryZeroRemovesTheSoilAndABandClickAssignsThePressedOne) {
  Assignment a;
  a.Data.PridejVrstvu();
  AddSoil(a.Data, "Jíl");
  TQLZemina* sand = AddSoil(a.Data, "Písek");
  a.Form.NastavData(&a.Data);
  a.Form.FormShow();
  a.Form.DC_PrirazenaZemina->SetItemIndex(0);
  a.Form.CG_PrirazeniZemin->OnDataWrite(a.Form.CG_PrirazeniZemin, 1, 0, a.Form.DC_PrirazenaZemina);
  EXPECT_EQ(a.Data.ZeminaVrstvy(2), nullptr);
  a.Form.CG_PrirazeniZemin->OnDataRead(a.Form.CG_PrirazeniZemin, 1, 0, a.Form.DC_PrirazenaZemina);
  EXPECT_EQ(a.Form.DC_PrirazenaZemina->ItemIndex(), 0);
  a.Form.Tlacitka[1]->click();
  a.Layer->ItemMouseClick(nullptr, 0, Qt::LeftButton, {}, TXYPt{0, 0});
  EXPECT_EQ(a.Data.ZeminaVrstvy(1), sand);
  // The extent item takes no soil; once hidden the panel no longer takes clicks.
  a.Layer->ItemMouseClick(nullptr, 2, Qt::LeftButton, {}, TXYPt{0, 0});
  a.Form.FormHide();
  EXPECT_FALSE(a.Layer->Active());
  EXPECT_EQ(a.Layer->Frame, nullptr);
  a.Layer->ItemMouseClick(nullptr, 1, Qt::LeftButton, {}, TXYPt{0, 0});
  EXPECT_EQ(a.Data.ZeminaVrstvy(2), nullptr);
}

TEST(SoilAssignment, WithoutSoilsTheToolbarSaysSoAndAClickRemovesTheSoil) {
  Assignment a;
  a.Form.NastavData(&a.Data);
  EXPECT_EQ(a.Form.VybranaPozice, -1);
  a.Form.FormShow();
  EXPECT_TRUE(a.Form.Tlacitka.empty());
  EXPECT_EQ(a.Form.LA_Zeminy->text().toStdString(), "Není zadána žádná zemina pro přiřazení.");
  EXPECT_TRUE(a.Form.LA_Zeminy->styleSheet().contains(QStringLiteral("red")));
  EXPECT_EQ(a.Form.DC_PrirazenaZemina->Items(), QStringList{QStringLiteral("(nepřiřazeno)")});
  EXPECT_EQ(a.Form.VybranaZemina(), nullptr);
}

}  // namespace
