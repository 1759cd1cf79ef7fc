// The soil-assignment frames: the first soil for every layer on opening, the toolbar without
// soils, assignment by clicking a band or a region, and the layer's bands.
#include "FrameHost.h"
#include "GridClicks.h"
#include "ProfilDocs.h"
#include "QLZ_NastaveniRozhrani_2D.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Prirazeni_2D.h"
#include "RCCells.h"
#include "RCGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace velt;
using namespace velt::test;

namespace {

std::vector<TQLZemina*> Soils1D(const TTestBase1D& Doc) {
  std::vector<TQLZemina*> out;
  const TQLRozhrani1DList& list = Doc.GetAktFaze()->GetRozhrani();
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) out.push_back(list.GetRozhrani(i)->Zemina);
  return out;
}

TEST(Prirazeni1D, OpeningGivesTheFirstSoilToEveryLayerWithoutOne) {
  TTestBase1D doc;
  doc.SetDepths({0, 2, 5});
  TQLZemina* clay = AddSoil(doc.GetZeminy(), "Jíl", 0x0000FF, "JIL");
  TQLZemina* sand = AddSoil(doc.GetZeminy(), "Písek", 0x00FFFF, "PIS");
  doc.GetAktFaze()->GetRozhrani().GetRozhrani(doc.GetAktFaze()->GetRozhrani().GetBaseIndex() + 1)->Zemina = sand;
  TSubForm_Prirazeni1D frame;
  int assigned = 0;
  frame.OnAssigned = [&] { ++assigned; };
  frame.SetDocument(&doc);
  EXPECT_EQ(frame.SelectedSoilButton, 1);
  frame.FormShow();
  EXPECT_EQ(Soils1D(doc), (std::vector<TQLZemina*>{clay, sand, clay}));
  EXPECT_EQ(assigned, 2);
  EXPECT_EQ(frame.LA_Zeminy->text(), QStringLiteral("Zeminy:"));
  ASSERT_EQ(frame.SoilButtons.size(), 2u);
  EXPECT_EQ(frame.SoilButtons[1]->toolTip(), QStringLiteral("Písek"));
  EXPECT_EQ(frame.CG_PrirazeniZemin->Rows().Count(), 3);
  // The deepest layer's thickness shows no value; the others the distance to the next interface.
  frame.CG_PrirazeniZemin->OnDataRead(frame.CG_PrirazeniZemin, 1, 0, frame.FC_Tloustka);
  EXPECT_DOUBLE_EQ(frame.FC_Tloustka->Value(), 3.0);
  frame.CG_PrirazeniZemin->OnDataRead(frame.CG_PrirazeniZemin, 2, 0, frame.FC_Tloustka);
  EXPECT_TRUE(frame.FC_Tloustka->Text().trimmed().isEmpty());
}

TEST(Prirazeni1D, WithoutSoilsTheToolbarSaysSoInRed) {
  TTestBase1D doc;
  doc.SetDepths({0, 2});
  TSubForm_Prirazeni1D frame;
  frame.SetDocument(&doc);
  EXPECT_EQ(frame.SelectedSoilButton, -1);
  frame.FormShow();
  EXPECT_EQ(frame.LA_Zeminy->text(), QStringLiteral("Není zadána žádná zemina pro přiřazení."));
  EXPECT_TRUE(frame.LA_Zeminy->styleSheet().contains(QStringLiteral("red")));
  EXPECT_EQ(Soils1D(doc), (std::vector<TQLZemina*>{nullptr, nullptr}));
}

TEST(Prirazeni1D, ClickingABandAssignsThePressedSoil) {
  TFrameHost host;
  TTestBase1D doc;
  doc.SetDepths({0, 2, 5});
  doc.Bottom = 4;
  AddSoil(doc.GetZeminy(), "Jíl", 0x0000FF, "JIL");
  TQLZemina* sand = AddSoil(doc.GetZeminy(), "Písek", 0x00FFFF, "PIS");
  auto* layer = static_cast<TLayer_Prirazeni1D*>(host.Schema.Layers().AddLayer(TLayer_Prirazeni1D::StaticClass()));
  layer->SetDocument(&doc);
  TSubForm_Prirazeni1D frame;
  frame.Layer = layer;
  layer->Frame = &frame;
  layer->SetActive(true);
  frame.SetDocument(&doc);
  frame.FormShow();
  // Bands: the last one reaches one metre below the deeper of its interface and the drawn bottom.
  TXYPt c[4];
  ASSERT_TRUE(layer->Band(2, c));
  EXPECT_EQ(c[0].Y, 5);
  EXPECT_EQ(c[2].Y, 6);  // max(5, 4) + 1
  EXPECT_TRUE(layer->ItemContainsPt(nullptr, 1, TXYPt{1, 4.5}));
  // Drawn only down to the structure, every band stops at the drawn bottom.
  doc.GetAktFaze()->ProfilFlag = true;
  ASSERT_TRUE(layer->Band(2, c));
  EXPECT_EQ(c[0].Y, 4);
  EXPECT_EQ(c[2].Y, 4);
  EXPECT_TRUE(layer->ItemContainsPt(nullptr, 1, TXYPt{1, 3}));
  EXPECT_FALSE(layer->ItemContainsPt(nullptr, 1, TXYPt{1, 4.5}));
  frame.SoilButtons[1]->click();
  layer->ItemMouseClick(nullptr, 1, Qt::LeftButton, {}, TXYPt{1, 3});
  EXPECT_EQ(Soils1D(doc)[1], sand);
  const TQLRozhrani1DList& list = doc.GetAktFaze()->GetRozhrani();
  EXPECT_EQ(list.GetRozhrani(list.GetBaseIndex() + 1)->Flags & 1, 1);
  layer->Frame = nullptr;
}

// A soil button pressed while a layer is selected (its row clicked in the table) gives that layer
// the soil, every time; pressed with no layer selected it only chooses the soil for the drawing.
TEST(Prirazeni1D, ASoilButtonGivesTheSelectedLayerItsSoil) {
  TTestBase1D doc;
  doc.SetDepths({0, 5});
  TQLZemina* clay = AddSoil(doc.GetZeminy(), "Jíl", 0x0000FF, "JIL");
  TQLZemina* sand = AddSoil(doc.GetZeminy(), "Písek", 0x00FFFF, "PIS");
  TQLZemina* gravel = AddSoil(doc.GetZeminy(), "Štěrk", 0x808080, "STE");
  TSubForm_Prirazeni1D frame;
  frame.SetDocument(&doc);
  frame.resize(525, 200);
  frame.show();
  QApplication::processEvents();
  ASSERT_EQ(frame.SoilButtons.size(), 3u);
  QTest::mouseClick(frame.SoilButtons[1], Qt::LeftButton);
  EXPECT_EQ(Soils1D(doc), (std::vector<TQLZemina*>{clay, clay}));
  EXPECT_EQ(frame.CurrentSoil(), sand);
  const struct {
    int Row, Column, Button;
    std::vector<TQLZemina*> Soils;
  } tries[] = {{1, 0, 1, {clay, sand}}, {1, 1, 2, {clay, gravel}}, {0, 0, 2, {gravel, gravel}}, {1, 0, 0, {gravel, clay}}};
  for (const auto& t : tries) {
    ClickCell(*frame.CG_PrirazeniZemin, t.Row, t.Column);
    QTest::mouseClick(frame.SoilButtons[static_cast<std::size_t>(t.Button)], Qt::LeftButton);
    EXPECT_EQ(Soils1D(doc), t.Soils) << "row " << t.Row << ", button " << t.Button;
  }
}

struct Section {
  TFrameHost host;
  TTestBase2D doc;
  TNastaveniRozhrani_2D settings;
  TLayer_Prirazeni2D* layer;
  TSubForm_Prirazeni2D frame;
  Section() {
    doc.SetInterfaces({0, -3});
    layer = static_cast<TLayer_Prirazeni2D*>(host.Schema.Layers().AddLayer(TLayer_Prirazeni2D::StaticClass()));
    layer->SetDocument(&doc);
    layer->Settings = &settings;
    frame.Layer = layer;
    layer->Frame = &frame;
    layer->SetActive(true);
  }
  ~Section() { layer->Frame = nullptr; }
  TQLZemina* SoilOf(std::int32_t Region) const {
    const TQLRozhrani2DList& list = doc.Stage()->GetRozhrani();
    return list.GetItem(list.GetBaseIndex() + Region)->Zemina;
  }
};

TEST(Prirazeni2D, WithNeitherSoilsNorBodiesTheToolbarSaysSo) {
  Section f;
  f.frame.SetDocument(&f.doc);
  ASSERT_NE(f.frame.LA_Zadne, nullptr);
  EXPECT_EQ(f.frame.LA_Zadne->text(), QStringLiteral(" Nejsou zadány žádné zeminy ani tuhá tělesa"));
  EXPECT_TRUE(f.frame.Buttons.empty());
  EXPECT_EQ(f.frame.CG_PrirazeniZemin->Rows().Count(), 2);
}

TEST(Prirazeni2D, ClickWithAButtonAssignsAndWithoutOneRemovesTheAssignment) {
  Section f;
  TQLZemina* clay = AddSoil(f.doc.GetZeminy(), "Jíl", 0x0000FF, "JIL");
  TQLZemina* rock = AddSoil(f.doc.GetTuhaTelesa(), "Beton", 0x808080, "BET");
  f.frame.SetDocument(&f.doc);
  f.frame.show();  // a click assigns only while the frame is shown
  ASSERT_EQ(f.frame.Buttons.size(), 2u);
  EXPECT_TRUE(f.frame.Buttons[0]->isChecked());
  EXPECT_EQ(f.frame.LA_Zadne, nullptr);
  EXPECT_EQ(f.frame.DC_PrirazenaZemina->Items(), (QStringList{"(nepřiřazeno)", " Jíl", " Beton"}));

  // The region below the second interface: clicked inside it.
  ASSERT_TRUE(f.layer->ItemContainsPt(nullptr, 1, TXYPt{10, -4}));
  EXPECT_FALSE(f.layer->ItemContainsPt(nullptr, 1, TXYPt{10, -1}));
  f.frame.Buttons[1]->click();
  EXPECT_FALSE(f.frame.Buttons[0]->isChecked());
  f.layer->ItemMouseClick(nullptr, 1, Qt::LeftButton, {}, TXYPt{10, -4});
  EXPECT_EQ(f.SoilOf(1), rock);
  f.frame.Buttons[0]->click();
  f.layer->ItemMouseClick(nullptr, 0, Qt::LeftButton, {}, TXYPt{10, -1});
  EXPECT_EQ(f.SoilOf(0), clay);
  // The table shows the object's place: soils first, then the rigid bodies.
  f.frame.CG_PrirazeniZemin->OnDataRead(f.frame.CG_PrirazeniZemin, 1, 0, f.frame.DC_PrirazenaZemina);
  EXPECT_EQ(f.frame.DC_PrirazenaZemina->ItemIndex(), 2);
  EXPECT_TRUE(f.doc.GetModified());

  f.frame.Buttons[0]->click();  // released: no button is down
  EXPECT_EQ(f.frame.PressedObject(), nullptr);
  f.layer->ItemMouseClick(nullptr, 1, Qt::LeftButton, {}, TXYPt{10, -4});
  EXPECT_EQ(f.SoilOf(1), nullptr);
  EXPECT_EQ(f.SoilOf(0), clay);
}

TEST(Prirazeni2D, HatchWhileAssigningFollowsTheCheckBox) {
  Section f;
  f.frame.SetDocument(&f.doc);
  EXPECT_TRUE(f.frame.CB_KreslitVzorekZemin->isChecked());
  f.frame.CB_KreslitVzorekZemin->click();
  EXPECT_FALSE(f.settings.KreslitVzorekPriPrirazeni);
  EXPECT_TRUE(f.doc.GetModified());
}

}  // namespace

namespace {

// The soil button's face as the user sees it, without the pattern that fills its middle.
QImage ButtonFrame(QAbstractButton* Button) {
  QApplication::processEvents();
  QImage image = Button->grab().toImage();
  return image.copy(0, 0, image.width(), 3);
}

}  // namespace

// The pressed soil button shows that it is pressed: its face differs from the released one's.
TEST(Prirazeni2D, ThePressedSoilButtonLooksPressed) {
  Section f;
  AddSoil(f.doc.GetZeminy(), "Jíl", 0x0000FF, "JIL");
  AddSoil(f.doc.GetZeminy(), "Písek", 0x00FFFF, "PIS");
  f.frame.SetDocument(&f.doc);
  f.frame.show();
  ASSERT_EQ(f.frame.Buttons.size(), 2u);
  ASSERT_TRUE(f.frame.Buttons[0]->isChecked());
  const QImage pressed = ButtonFrame(f.frame.Buttons[0]);
  const QImage released = ButtonFrame(f.frame.Buttons[1]);
  EXPECT_NE(pressed, released);
  QTest::mouseClick(f.frame.Buttons[1], Qt::LeftButton);
  EXPECT_EQ(ButtonFrame(f.frame.Buttons[1]), pressed);
  EXPECT_EQ(ButtonFrame(f.frame.Buttons[0]), released);
}
