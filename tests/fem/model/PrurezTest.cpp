#include "Brenzo_Prurez.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

using velt::com::OleCheck;
using velt::editors::IGeometriePrurezu;

namespace {

constexpr double kPi = std::numbers::pi;

// The area an outline of points and arcs encloses: the shoelace sum over its chords plus, for
// every arc, the circular segment between the arc and its chord, R²/2 (θ − sin θ) with θ the
// angle the arc sweeps, added for a counter-clockwise arc and taken off for a clockwise one.
double OutlineArea(IGeometriePrurezu& G, std::int32_t Element) {
  std::int32_t parts = 0;
  OleCheck(G.PartCount(Element, &parts));
  struct End {
    double X, Y;
  };
  auto endOf = [&](std::int32_t P) {
    std::int32_t kind = 0;
    OleCheck(G.PartKind(Element, P, &kind));
    End e{};
    if (kind == 0) {
      OleCheck(G.PartPoint(Element, P, &e.X, &e.Y));
    } else {
      double cx = 0, cy = 0, r = 0;
      OleCheck(G.PartArc(Element, P, &e.X, &e.Y, &cx, &cy, &r));
    }
    return e;
  };
  double area = 0;
  End from = endOf(parts - 1);
  for (std::int32_t p = 0; p < parts; ++p) {
    const End to = endOf(p);
    area += (from.X * to.Y - to.X * from.Y) / 2;
    std::int32_t kind = 0;
    OleCheck(G.PartKind(Element, p, &kind));
    if (kind == 1) {
      double x = 0, y = 0, cx = 0, cy = 0, r = 0;
      OleCheck(G.PartArc(Element, p, &x, &y, &cx, &cy, &r));
      double sweep = std::atan2(y - cy, x - cx) - std::atan2(from.Y - cy, from.X - cx);
      if (r < 0) sweep = -sweep;
      sweep = std::fmod(sweep + 4 * kPi, 2 * kPi);
      area += (r < 0 ? -1 : 1) * r * r / 2 * (sweep - std::sin(sweep));
    }
    from = to;
  }
  return area;
}

std::array<double, 4> ExtentOf(IGeometriePrurezu& G) {
  std::array<double, 4> e{};
  OleCheck(G.Extent(&e[0], &e[1], &e[2], &e[3]));
  return e;
}

}  // namespace

// A section as the beam dialog makes it (a rectangle, a rolled section): its area, moments and
// dimensions from 0 within a structure's; one holding another is refused on reading.
TEST(SectionStream, AValueNoSectionHasIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  velt::test::ExpectOnlyTakenValuesRead<TBrenzoPrurez>(
      {{"A", &TBrenzoPrurez::A, {0, 0.3, 100}, {nan, inf, -0.3, 100.01}},
       {"Iy", &TBrenzoPrurez::Iy, {0, 0.00225, 1e5}, {nan, inf, -1e-3, 1.0001e5}},
       {"Iz", &TBrenzoPrurez::Iz, {0, 0.025, 1e5}, {nan, -inf, -1, 1e300}},
       {"Iyz", &TBrenzoPrurez::Iyz, {-1e5, 0, 1e5}, {nan, inf, -1.0001e5}},
       {"h", &TBrenzoPrurez::Vyska, {0, 0.3, 1000}, {nan, inf, -0.3, 1000.01}},
       {"b", &TBrenzoPrurez::Sirka, {0, 1, 1000}, {nan, inf, -1, 1e300}}});
  EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(*RectangleSection(1, 0.3))));
  EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(*SteelSection(100, 11))));
}

TEST(SectionOutline, RectangleSpansWidthAndHeightAboutItsCentre) {
  const auto section = RectangleSection(0.4, 0.6);
  const auto g = SectionOutline(*section);
  ASSERT_TRUE(g);
  std::int32_t elements = 0, kind = 0;
  OleCheck(g->ElementCount(&elements));
  ASSERT_EQ(elements, 1);
  OleCheck(g->ElementKind(0, &kind));
  EXPECT_EQ(kind, 3);
  const auto box = ExtentOf(*g);
  EXPECT_DOUBLE_EQ(box[0], -0.2);
  EXPECT_DOUBLE_EQ(box[1], 0.2);
  EXPECT_DOUBLE_EQ(box[2], -0.3);
  EXPECT_DOUBLE_EQ(box[3], 0.3);
  EXPECT_NEAR(OutlineArea(*g, 0), 0.24, 1e-15);
}

TEST(SectionOutline, RolledISectionsEncloseTheTablesArea) {
  // Web and flange thickness and root radius [mm] of the IPE series: the outline encloses
  // 2 b tf + (h − 2 tf) tw + (4 − π) r², which the table rounds to three significant digits.
  const struct {
    double Tw, Tf, R;
  } thicknesses[] = {{3.8, 5.2, 5},  {4.1, 5.7, 7},   {4.4, 6.3, 7},   {4.7, 6.9, 7},
                     {5.0, 7.4, 9},  {5.3, 8.0, 9},   {5.6, 8.5, 12},  {5.9, 9.2, 12},
                     {6.2, 9.8, 15}, {6.6, 10.2, 15}, {7.1, 10.7, 15}};
  for (std::int32_t n = 1; n <= 11; ++n) {
    const auto section = SteelSection(100, n);
    ASSERT_TRUE(section);
    const auto g = SectionOutline(*section);
    ASSERT_TRUE(g) << section->Nazev;
    std::int32_t kind = 0;
    OleCheck(g->ElementKind(0, &kind));
    EXPECT_EQ(kind, 1);

    const double h = section->Vyska, b = section->Sirka;
    const auto box = ExtentOf(*g);
    EXPECT_NEAR(box[0], -b / 2, 1e-15) << section->Nazev;
    EXPECT_NEAR(box[1], b / 2, 1e-15) << section->Nazev;
    EXPECT_NEAR(box[2], -h / 2, 1e-15) << section->Nazev;
    EXPECT_NEAR(box[3], h / 2, 1e-15) << section->Nazev;

    const auto& t = thicknesses[n - 1];
    const double tw = t.Tw / 1000, tf = t.Tf / 1000, r = t.R / 1000;
    const double closed = 2 * b * tf + (h - 2 * tf) * tw + (4 - kPi) * r * r;
    const double area = OutlineArea(*g, 0);
    EXPECT_NEAR(area, closed, 1e-12 * closed) << section->Nazev;
    // Half a unit in the table's last digit.
    const double rounding = 0.5 * std::pow(10.0, std::floor(std::log10(section->A)) - 2);
    EXPECT_NEAR(area, section->A, rounding) << section->Nazev;
  }
}

TEST(SectionOutline, NothingWithoutAKnownShape) {
  auto unknown = SteelSection(100, 5);
  unknown->Nazev = "HEB 200";  // an I-section whose thicknesses the table does not hold
  EXPECT_FALSE(SectionOutline(*unknown));
  TBrenzoPrurez bare;  // no geometry code
  bare.Sirka = bare.Vyska = 1;
  EXPECT_FALSE(SectionOutline(bare));
}
