/*
 * Checks the Czech texts of the enumerated values, the reading back of stored model objects by
 * class name, and the model's extent in turned axes. The text and stream tests need no model; the
 * extent test builds its own from nodes, an arc and a circle, adding items step by step and asking
 * for the extent again after changes.
 */
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_RozsahModelu.h"
#include "DS_Texts.h"

#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velt;
using namespace velt::plate;

TEST(PlateEnumTexts, TablesAndErrors) {
  EXPECT_EQ(TextPodepreni(2), "pružná");
  EXPECT_EQ(TextTvaruLinie(0), "Úsečka");
  EXPECT_EQ(TextRozlozeniZatLinie(5), "(různé)");
  EXPECT_EQ(TextTypuSite(1), "Čtyřúhelníková");
  EXPECT_EQ(TextZnamenka(1), "Záporný");
  try {
    TextRozlozeniZatLinie(6);
    ADD_FAILURE();
  } catch (const EVeltException& e) {
    // The message has to name its source position, so a bare exception type is not enough here.
    EXPECT_NE(std::string(e.what()).find("DS_Data (51)"), std::string::npos);
  }
  EXPECT_THROW(TextZnamenka(-1), EVeltException);
  EXPECT_THROW(TextPodepreni(3), EVeltException);
}

TEST(PlateEnumTexts, StoredClassesReadBackByName) {
  for (TVeltClass cls : {TDSStycnik::StaticClass(), TDSLinie::StaticClass(), TDSMakroprvek::StaticClass(),
                         TDSOtvor::StaticClass(), TDSDediraPrurez::StaticClass()}) {
    std::unique_ptr<TVeltObject> made(cls->NewInstance());
    TMemoryStream s;
    WriteObject(s, made.get(), 0);
    // Writing leaves the position at the end, so the stream is rewound before reading.
    s.SetPosition(0);
    std::unique_ptr<TVeltObject> back = ReadObject(s, 0);
    ASSERT_TRUE(back) << cls->Name;
    EXPECT_EQ(back->ClassType(), cls);
  }
  TMemoryStream s;
  WriteString(s, "TDSNeznamy");
  s.SetPosition(0);
  EXPECT_THROW(ReadObject(s, 0), Exception);
}

TEST(PlateExtent, TurnedAxes) {
  TDSData m;
  // An empty model gives zeros, not an inverted rectangle.
  EXPECT_EQ(RozsahModelu(m, 30).X2, 0.0);
  // Positive angles turn counterclockwise: -90 takes (1, 0) to (0, -1).
  const TXYPt turned = OtocBod({1, 0}, -90);
  EXPECT_NEAR(turned.X, 0, 1e-15);
  EXPECT_NEAR(turned.Y, -1, 1e-15);

  auto* a = new TDSStycnik(&m);
  a->Number = 1;
  a->Point = {1, 0};
  m.Nodes->Add(a);
  // The axes turn by the angle, so the points turn by its opposite: with 90 the node (1, 0) lands
  // at (0, -1).
  TXYRect r = RozsahModelu(m, 90);
  EXPECT_NEAR(r.X1, 0, 1e-15);
  EXPECT_NEAR(r.Y1, -1, 1e-15);

  auto* b = new TDSStycnik(&m);
  b->Number = 2;
  b->Point = {-1, 0};
  m.Nodes->Add(b);
  // The upper half circle through both nodes bulges to y = 1.
  auto* arc = new TDSLinie(&m);
  arc->Number = 1;
  arc->LineKind = kLineArc;
  arc->StartNode = a;
  arc->EndNode = b;
  arc->Radius = 1;
  m.Lines->Add(arc);
  r = RozsahModelu(m, 0);
  EXPECT_NEAR(r.Y2, 1.0, 1e-9);
  EXPECT_NEAR(r.Y1, 0.0, 1e-9);
  EXPECT_NEAR(r.X1, -1.0, 1e-9);

  // A circle turned by 45 degrees contributes the corners of its square: r sqrt 2 from the centre.
  TDSData c;
  auto* circle = new TDSLinie(&c);
  circle->LineKind = kLineCircle;
  circle->Radius = 1;
  c.Lines->Add(circle);
  r = RozsahModelu(c, 45);
  EXPECT_NEAR(r.X2, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(r.Y1, -std::sqrt(2.0), 1e-12);
  // A line kind that the extent does not know raises an error instead of being left out.
  circle->LineKind = 5;
  EXPECT_THROW(RozsahModelu(c, 0), EVeltException);
}

}  // namespace
