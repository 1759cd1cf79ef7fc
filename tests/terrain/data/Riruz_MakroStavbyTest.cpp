/*
 * Checks how a structure's outline is built into a terrain: an outline ring, a ring offset inwards
 * at the structure's elevation, and edges joining the two. The fixtures hold the document, the
 * helpers fill its numbered lists, and the tests run the command and compare points, edges,
 * boreholes and last numbers. A run that succeeds uses up the structure's outline, while one that
 * is refused or ends on the way must leave document and outline as they were. The later tests
 * cover moving a single outline point, random convex outlines, and the volume edition, which can
 * also copy the upper outline into the terrain.
 */
#include "Riruz_MakroStavby.h"

#include "HXOPoly.h"
#include "KVTypes.h"
#include "Riruz_Base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace velt::riruz;

namespace {

// The owner's type picks the constructor, so one helper serves both the terrain and the volume
// document. The number is set before Add because the lists are read back in number order.
template <class Owner>
TTRBodTerenu* Point(Owner* O, TWRCollection& List, std::int32_t Number, double X, double Y, double Z = 0) {
  auto* p = new TTRBodTerenu(O);
  p->Cislo = Number;
  p->Bod = {X, Y, Z};
  List.Add(p);
  return p;
}

// Both ends must already exist as points. The edge keeps plain pointers to them, which is why the
// tests can compare Bod1 and Bod2 by address.
template <class Owner>
TTRHrana* Edge(Owner* O, TWRCollection& List, std::int32_t Number, TTRBodTerenu* A, TTRBodTerenu* B) {
  auto* h = new TTRHrana(O);
  h->Cislo = Number;
  h->Bod1 = A;
  h->Bod2 = B;
  List.Add(h);
  return h;
}

// Numbers the corners from 1 in the order given, and that order is the order of the outline. The
// structure's list has to be empty beforehand, or the numbers would repeat. The cast is needed
// because Owner cannot be deduced from a bare nullptr.
void Outline(TTRStavba& S, const std::vector<TXYPt>& Corners, double Z = 100) {
  std::int32_t n = 0;
  for (const TXYPt& c : Corners) Point(static_cast<TTRData*>(nullptr), *S.BodyStavby, ++n, c.X, c.Y, Z);
}

// Reads the numbers in list order without sorting them, so a comparison with an ascending vector
// also proves that the list itself is ordered by number. The cast to the common base lets it take
// points and edges alike.
std::vector<std::int32_t> Numbers(const TWRCollection& List) {
  std::vector<std::int32_t> n;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    n.push_back(static_cast<const TTRBase*>(List.GetItem(i))->Cislo);
  return n;
}

// The index is the position in the list, counted from 1, not the point's number. The two differ as
// soon as numbering starts at 2 or has a gap.
TTRBodTerenu* PointAt(const TWRCollection& List, std::int32_t I) { return static_cast<TTRBodTerenu*>(List.GetItem(I)); }
TTRHrana* EdgeAt(const TWRCollection& List, std::int32_t I) { return static_cast<TTRHrana*>(List.GetItem(I)); }

// A terrain with a wide working window.
struct Terrain : ::testing::Test {
  TTRData data;
  Terrain() {
    data.PracovniOknoMin = {-1000, -1000};
    data.PracovniOknoMax = {1000, 1000};
  }
  // The layer count is one more than the thicknesses given, and it is set before the borehole is
  // created because the constructor takes it. Thicknesses are indexed from 1 in Mocnosti but from
  // 0 in the vector. Boreholes in one test should have equally many layers, since each call sets
  // the count for the whole document.
  TTRVrt* Borehole(std::int32_t Number, double X, double Y, double Z, std::vector<double> Layers) {
    data.SetPocetVrstev(static_cast<std::int32_t>(Layers.size()) + 1);
    auto* v = new TTRVrt(&data, data.PocetVrstev());
    v->Cislo = Number;
    v->Bod = {X, Y, Z};
    for (std::size_t i = 0; i < Layers.size(); ++i) v->Mocnosti->SetValue(static_cast<std::int32_t>(i) + 1, Layers[i]);
    data.Vrty->Add(v);
    return v;
  }
};

const std::vector<TXYPt> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

}  // namespace

// The outline keeps its own height of 100, while the inner ring takes the structure's 99. With an
// offset of 1 the corner (10, 0) gives the inner corner (9, 1).
TEST_F(Terrain, SquareBecomesOutlineInnerSquareAndTwelveEdges) {
  data.Stavba->NadmorskaVyska = 99;
  data.Stavba->Offset = 1;
  Outline(*data.Stavba, kSquare, 100);
  const TMakroVysledek r = ProvedMakroStavby(data, true);
  ASSERT_TRUE(r.Provedeno) << r.Zprava;
  // Numbering from 1 on an empty terrain starts at the first free number above it.
  EXPECT_EQ(Numbers(*data.Body), (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Numbers(*data.Hrany), (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  const TXYPt inner[4] = {{1, 1}, {9, 1}, {9, 9}, {1, 9}};
  for (int k = 0; k < 4; ++k) {
    // Outline points hold positions 1 to 4 and inner points 5 to 8 in the same corner order, so
    // corner k pairs with position k + 5.
    const TTRBodTerenu* o = PointAt(*data.Body, k + 1);
    const TTRBodTerenu* i = PointAt(*data.Body, k + 5);
    EXPECT_DOUBLE_EQ(o->Bod.X, kSquare[k].X);
    EXPECT_DOUBLE_EQ(o->Bod.Y, kSquare[k].Y);
    EXPECT_DOUBLE_EQ(o->Bod.Z, 100);
    EXPECT_NEAR(i->Bod.X, inner[k].X, 1e-9);
    EXPECT_NEAR(i->Bod.Y, inner[k].Y, 1e-9);
    EXPECT_DOUBLE_EQ(i->Bod.Z, 99);
    // The outline ring, the inner ring and the joining edges, in this order.
    const TTRHrana* ring = EdgeAt(*data.Hrany, k + 1);
    EXPECT_EQ(ring->Bod1, o);
    // The remainder closes the ring: for k = 3 the edge runs from the fourth point back to the
    // first.
    EXPECT_EQ(ring->Bod2, PointAt(*data.Body, (k + 1) % 4 + 1));
    const TTRHrana* innerRing = EdgeAt(*data.Hrany, k + 5);
    EXPECT_EQ(innerRing->Bod1, i);
    EXPECT_EQ(innerRing->Bod2, PointAt(*data.Body, (k + 1) % 4 + 5));
    const TTRHrana* join = EdgeAt(*data.Hrany, k + 9);
    EXPECT_EQ(join->Bod1, o);
    EXPECT_EQ(join->Bod2, i);
    EXPECT_EQ(join->Typ, 2);
    EXPECT_EQ(join->TypParametr, 10);
  }
  EXPECT_EQ(data.PosledniCisla[0], 9);
  EXPECT_EQ(data.PosledniCisla[1], 13);
  // Success empties the structure's outline, so the next outline can be numbered from 1 again.
  EXPECT_EQ(data.Stavba->BodyStavby->GetCount(), 0);
}

// An offset of 6 moves opposite sides of the 10 m square past each other, as 6 + 6 exceeds 10.
// Three points on one line enclose no area, so no offset fits and the same message is expected.
TEST_F(Terrain, RefusalsLeaveTheDocumentAlone) {
  struct Case {
    std::vector<TXYPt> corners;
    double offset;
    bool model;
    const char* message;
  } cases[] = {
      {{{0, 0}, {10, 0}}, 1, true, "Musí být zadány alespoň tři body."},
      {kSquare, 1, false, "K této operaci je nutné mít vygenerovaný model."},
      // The corners 1, 3, 2, 4 of the square.
      {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 1, true, "Hrany polygonu se kříží. Není možné provést zadanou operaci."},
      {kSquare, 6, true, "Zadaná hodnota offsetu je příliž velká"},
      {{{0, 0}, {5, 0}, {10, 0}}, 1, true, "Zadaná hodnota offsetu je příliž velká"},
  };
  // This point lies within the square and a completed run would remove it, so finding it unchanged
  // shows that the refusal came without lasting removals.
  TTRBodTerenu* inside = Point(&data, *data.Body, 1, 5, 5, 50);
  for (const Case& c : cases) {
    data.Stavba->BodyStavby->Clear();
    data.Stavba->Offset = c.offset;
    Outline(*data.Stavba, c.corners);
    const TMakroVysledek r = ProvedMakroStavby(data, c.model);
    EXPECT_FALSE(r.Provedeno);
    EXPECT_EQ(r.Zprava, c.message);
    EXPECT_EQ(data.Body->GetCount(), 1);
    EXPECT_EQ(data.Body->GetItem(1), inside);
    EXPECT_EQ(data.Stavba->BodyStavby->GetCount(), static_cast<std::int32_t>(c.corners.size()));
  }
}

// A point on the outline counts as belonging to the structure. Edge 1 has only one end there and
// still goes, as an edge cannot outlive its end point; edge 3 joins two outer points and stays.
TEST_F(Terrain, PointsInsideAndOnTheOutlineGoWithTheirEdges) {
  TTRBodTerenu* onBoundary = Point(&data, *data.Body, 1, 10, 5);
  TTRBodTerenu* inside = Point(&data, *data.Body, 2, 3, 3);
  TTRBodTerenu* out1 = Point(&data, *data.Body, 3, 20, 5);
  TTRBodTerenu* out2 = Point(&data, *data.Body, 4, 20, 20);
  Edge(&data, *data.Hrany, 1, onBoundary, out1);
  Edge(&data, *data.Hrany, 2, inside, onBoundary);
  TTRHrana* stays = Edge(&data, *data.Hrany, 3, out1, out2);
  data.Stavba->Offset = 1;
  Outline(*data.Stavba, kSquare);
  ASSERT_TRUE(ProvedMakroStavby(data, true).Provedeno);
  EXPECT_NE(data.Body->IndexOf(out1), -1);
  EXPECT_NE(data.Body->IndexOf(out2), -1);
  EXPECT_EQ(data.Body->GetCount(), 2 + 8);
  EXPECT_EQ(data.Hrany->GetCount(), 1 + 12);
  // The surviving edge keeps number 3. A new edge has taken the freed number 2 and sorts before
  // it, so the survivor stands second.
  EXPECT_EQ(data.Hrany->GetItem(2), stays);
  // The numbers of the points that went are free again: 1 and 2 are taken first.
  EXPECT_EQ(Numbers(*data.Body), (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(Numbers(*data.Hrany).front(), 2);
}

// Lowering the top from 105 to 100 removes 5 m from above: the first layer's 2 m, then 3 m of the
// second, leaving 0, 1, 3. For 95 the 10 m exceed the 9 m held, so the thicknesses stop at zero
// while the top still moves to 95.
TEST(Borehole, LayersAreCutOrTheFirstGrows) {
  struct Case {
    double elevation;
    double top;
    std::vector<double> layers;
  } cases[] = {
      {100, 100, {0, 1, 3}},  // 5 m removed: the first layer and 3 m of the second
      {107, 107, {4, 4, 3}},  // 2 m added to the first layer
      {105, 105, {2, 4, 3}},
      {95, 95, {0, 0, 0}},    // more removed than the layers hold
  };
  for (const Case& c : cases) {
    TTRData data;
    data.SetPocetVrstev(4);
    TTRVrt v(&data, 4);
    v.Bod = {1, 1, 105};
    for (std::int32_t i = 1; i <= 3; ++i) v.Mocnosti->SetValue(i, std::vector<double>{2, 4, 3}[i - 1]);
    UpravVrtStavbou(v, c.elevation);
    EXPECT_DOUBLE_EQ(v.Bod.Z, c.top);
    for (std::int32_t i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(Mocnost(*v.Mocnosti, i), c.layers[i - 1]) << c.elevation;
  }
}

// Only a borehole within the outline is cut. The one at (50, 5) keeps its top and its layers.
TEST_F(Terrain, BoreholeInsideTakesTheStructureElevation) {
  TTRVrt* in = Borehole(1, 5, 5, 105, {2, 4, 3});
  TTRVrt* out = Borehole(2, 50, 5, 105, {2, 4, 3});
  data.Stavba->NadmorskaVyska = 100;
  data.Stavba->Offset = 1;
  Outline(*data.Stavba, kSquare);
  ASSERT_TRUE(ProvedMakroStavby(data, true).Provedeno);
  EXPECT_DOUBLE_EQ(in->Bod.Z, 100);
  EXPECT_DOUBLE_EQ(Mocnost(*in->Mocnosti, 1), 0);
  EXPECT_DOUBLE_EQ(Mocnost(*in->Mocnosti, 2), 1);
  EXPECT_DOUBLE_EQ(out->Bod.Z, 105);
  EXPECT_DOUBLE_EQ(Mocnost(*out->Mocnosti, 1), 2);
}

TEST_F(Terrain, AnEndOnTheWayLeavesTheDocumentAsItWas) {
  // 998 points far off and one that the structure would remove: the third outline point would
  // be the thousandth.
  for (std::int32_t n = 1; n <= 998; ++n) Point(&data, *data.Body, n, 100 + n % 40, 100 + n / 40.0);
  TTRBodTerenu* inside = Point(&data, *data.Body, 999, 5, 5);
  // It stands inside the outline with its top above the structure, so a run left half done would
  // show as a lowered top.
  TTRVrt* borehole = Borehole(1, 4, 4, 105, {2});
  data.Stavba->NadmorskaVyska = 100;
  Outline(*data.Stavba, kSquare);
  TMakroVysledek r = ProvedMakroStavby(data, true);
  EXPECT_FALSE(r.Provedeno);
  EXPECT_EQ(r.Zprava, "Maximální počet bodů je 1000 !");
  EXPECT_TRUE(r.ZavritPanel);
  EXPECT_EQ(data.Body->GetCount(), 999);
  EXPECT_NE(data.Body->IndexOf(inside), -1);
  EXPECT_DOUBLE_EQ(borehole->Bod.Z, 105);
  EXPECT_EQ(data.Stavba->BodyStavby->GetCount(), 4);
  // The last used number must be restored too, or the next command would number its points
  // differently.
  EXPECT_EQ(data.PosledniCisla[0], 0);

  // The preparing step ends the command silently at the second point.
  data.Body->AtClear(data.Body->GetLastIndex() - 1);
  // Point 999 inside the outline is still in the list, as the one taken out was the far point 998.
  // The count of 998 at the end therefore also proves that the inside point was kept.
  int asked = 0;
  // The preparing function is called for a point before it is stored. Zero lets the command go on;
  // the 1 returned on the second call ends it with no message.
  r = ProvedMakroStavby(data, true, [&asked](TXYZPt&) { return ++asked == 2 ? 1 : 0; });
  EXPECT_FALSE(r.Provedeno);
  EXPECT_TRUE(r.Zprava.empty());
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(data.Body->GetCount(), 998);
  EXPECT_DOUBLE_EQ(borehole->Bod.Z, 105);
}

TEST_F(Terrain, ThePreparedPointIsTheOneStored) {
  Outline(*data.Stavba, kSquare, 100);
  // The point is passed by reference, so a change made here reaches the document: 100 becomes 101.
  ASSERT_TRUE(ProvedMakroStavby(data, true, [](TXYZPt& P) {
                P.Z += 1;
                return 0;
              }).Provedeno);
  EXPECT_DOUBLE_EQ(PointAt(*data.Body, 1)->Bod.Z, 101);
}

TEST(MoveStructurePoint, TheRunAboveTheNewNumberMovesUp) {
  TTRStavba s;
  for (std::int32_t n = 1; n <= 6; ++n) Point(static_cast<TTRData*>(nullptr), *s.BodyStavby, n, n, 0);
  TTRBodTerenu* moved = PointAt(*s.BodyStavby, 3);
  // The second argument is a position in the list and the last one the new number. Here 5 is
  // occupied, so 5 and 6 become 6 and 7, while 4 stays and 3 is left as a gap.
  PresunBodStavby(s, 3, 30, 40, 5);
  EXPECT_EQ(Numbers(*s.BodyStavby), (std::vector<std::int32_t>{1, 2, 4, 5, 6, 7}));
  EXPECT_EQ(s.BodyStavby->GetItem(4), moved);
  EXPECT_DOUBLE_EQ(moved->Bod.X, 30);
  EXPECT_DOUBLE_EQ(moved->Bod.Y, 40);
  // The former 4, 5 and 6 in the outline's order after it.
  EXPECT_DOUBLE_EQ(PointAt(*s.BodyStavby, 3)->Bod.X, 4);
  EXPECT_DOUBLE_EQ(PointAt(*s.BodyStavby, 5)->Bod.X, 5);
  EXPECT_DOUBLE_EQ(PointAt(*s.BodyStavby, 6)->Bod.X, 6);
  // Downwards: 7 to 2 moves only the former 2 up, as 3 is free.
  PresunBodStavby(s, 6, 0, 0, 2);
  EXPECT_EQ(Numbers(*s.BodyStavby), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_DOUBLE_EQ(PointAt(*s.BodyStavby, 2)->Bod.X, 0);
  EXPECT_DOUBLE_EQ(PointAt(*s.BodyStavby, 3)->Bod.X, 2);
}

// Each inner vertex lies at the offset from the lines of both outline edges that meet at its
// outline vertex, on the inner side.
TEST_F(Terrain, RandomConvexOutlinesGiveInnerVerticesAtTheOffset) {
  // The fixed seed repeats the same outlines with the same standard library, so a trial number in
  // a failure message can be run again.
  std::mt19937 random(20261220);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int trial = 0; trial < 200; ++trial) {
    const int n = 3 + static_cast<int>(unit(random) * 8);
    // Angles on an ellipse at least 0.3 rad apart: a convex outline with no short edges.
    std::vector<double> angles;
    const double step = 2 * M_PI / n;
    // Each angle moves forward by at most step - 0.3 within its own sector, so neighbours stay 0.3
    // rad apart, also across the wrap from the last to the first. With 10 corners the step is
    // about 0.628 and the shift below 0.328.
    for (int k = 0; k < n; ++k) angles.push_back(k * step + unit(random) * (step - 0.3));
    const double a = 40 + 60 * unit(random), b = 40 + 60 * unit(random);
    const double cx = -200 + 400 * unit(random), cy = -200 + 400 * unit(random);
    std::vector<TXYPt> corners;
    for (double t : angles) corners.push_back({cx + a * std::cos(t), cy + b * std::sin(t)});
    // Odd trials run the other way round, so the inner side has to be found whatever the outline's
    // direction.
    if (trial % 2) std::reverse(corners.begin(), corners.end());
    const double offset = 0.1 + 1.9 * unit(random);

    // Both lists are emptied so that the positions below start at 1 in each trial. The structure's
    // outline needs no clearing, since the successful run before has emptied it.
    data.Body->Clear();
    data.Hrany->Clear();
    data.Stavba->Offset = offset;
    data.Stavba->NadmorskaVyska = 0;
    Outline(*data.Stavba, corners);
    const TMakroVysledek r = ProvedMakroStavby(data, true);
    ASSERT_TRUE(r.Provedeno) << "trial " << trial << ": " << r.Zprava;
    ASSERT_EQ(data.Body->GetCount(), 2 * n);
    velt::THXPolygon outline;
    for (const TXYPt& c : corners) outline.Add(c);
    for (int k = 0; k < n; ++k) {
      // The n outline points come first, so the inner vertex of corner k stands at n + k + 1.
      const TXYZPt v = PointAt(*data.Body, n + k + 1)->Bod;
      const TXYPt p{v.X, v.Y};
      std::int32_t edge = 0;
      // The distance below is unsigned and would accept a vertex offset outwards; this check ties
      // it to the inner side.
      EXPECT_EQ(outline.PointPosition(p, edge), 0) << "trial " << trial;
      // Edge e runs from corner e to the next one, so edges k - 1 and k meet at corner k. Adding n
      // before the remainder keeps the index from going negative: for k = 0 and n = 4 it gives 3.
      for (int e : {(k + n - 1) % n, k}) {
        const TXYPt A = corners[e], B = corners[(e + 1) % n];
        // The cross product of the edge and the vector to the vertex, divided by the edge's
        // length, is the distance from the edge's line.
        const double d = std::fabs((B.X - A.X) * (p.Y - A.Y) - (B.Y - A.Y) * (p.X - A.X)) / std::hypot(B.X - A.X, B.Y - A.Y);
        EXPECT_NEAR(d, offset, 1e-9) << "trial " << trial << " vertex " << k;
      }
    }
  }
}

// ---- The volume edition ------------------------------------------------------------------------

struct Volumes : Terrain {
  // As a member of the derived fixture it is built after the terrain document it points to and
  // destroyed before it.
  TTRKubaturyData kub{&data};
  Volumes() { kub.ModelVygenerovan = true; }
};

TEST_F(Volumes, WithoutAVolumeModelNothingChanges) {
  kub.ModelVygenerovan = false;
  Outline(*kub.Stavba, kSquare);
  // The second argument here asks for the upper outline in the terrain. Whether a model exists
  // comes from the volume document, unlike in ProvedMakroStavby, where the second argument says
  // so.
  const TMakroVysledek r = ProvedMakroStavbyKubatur(kub, true);
  EXPECT_FALSE(r.Provedeno);
  EXPECT_EQ(r.Zprava, "K této operaci je nutné mít vygenerovaný model kubatur.");
  EXPECT_EQ(kub.Body->GetCount(), 0);
  EXPECT_EQ(data.Body->GetCount(), 0);
  EXPECT_EQ(kub.Stavba->BodyStavby->GetCount(), 4);
}

TEST_F(Volumes, TheUpperOutlineGoesIntoTheTerrainWhenAsked) {
  for (const bool toTerrain : {true, false}) {
    data.Body->Clear();
    data.Hrany->Clear();
    kub.Hrany->Clear();
    kub.Body->Clear();
    TTRBodTerenu* terrainPoint = Point(&data, *data.Body, 1, 10, 5, 100);
    TTRBodTerenu* volumePoint = Point(&kub, *kub.Body, 1, 10, 5, 100);
    TTRBodTerenu* farPoint = Point(&kub, *kub.Body, 2, 50, 50, 100);
    Edge(&kub, *kub.Hrany, 1, volumePoint, farPoint);
    kub.Stavba->NadmorskaVyska = 99;
    kub.Stavba->Offset = 1;
    Outline(*kub.Stavba, kSquare, 100);
    const TMakroVysledek r = ProvedMakroStavbyKubatur(kub, toTerrain);
    ASSERT_TRUE(r.Provedeno) << r.Zprava;
    // The volume point on the outline went with its edge; the terrain point there stays.
    EXPECT_EQ(kub.Body->IndexOf(volumePoint), -1);
    EXPECT_EQ(kub.Body->GetCount(), 1 + 8);
    EXPECT_EQ(kub.Hrany->GetCount(), 12);
    // The far point keeps 2 and the new points take 3 to 10. The second pass expects the same
    // numbers although the first left 10 as the last one, so numbering does not simply continue
    // from there.
    EXPECT_EQ(Numbers(*kub.Body), (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(kub.PosledniCisloBodu, 10);
    EXPECT_EQ(kub.PosledniCisloHrany, 13);
    EXPECT_EQ(static_cast<TTRBodTerenu*>(kub.Body->GetItem(2))->DataKubatur, &kub);
    EXPECT_NE(data.Body->IndexOf(terrainPoint), -1);
    // Only the four outline points and their ring reach the terrain, not the inner ring or the
    // joining edges.
    EXPECT_EQ(data.Body->GetCount(), toTerrain ? 1 + 4 : 1);
    EXPECT_EQ(data.Hrany->GetCount(), toTerrain ? 4 : 0);
    if (toTerrain) {
      EXPECT_EQ(Numbers(*data.Body), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
      // The fourth edge closes the ring from (0, 10) to (0, 0), hence the Y values 10 and 0.
      const TTRHrana* h = EdgeAt(*data.Hrany, 4);
      EXPECT_EQ(h->Data, &data);
      EXPECT_DOUBLE_EQ(h->Bod1->Bod.Y, 10);
      EXPECT_DOUBLE_EQ(h->Bod2->Bod.Y, 0);
    }
    EXPECT_EQ(kub.Stavba->BodyStavby->GetCount(), 0);
  }
}

// The limit is met in the inner ring, when the outline is already done. The terrain must still be
// empty although the copy was asked for.
TEST_F(Volumes, TheVolumePointLimitLeavesBothDocuments) {
  for (std::int32_t n = 1; n <= 994; ++n) Point(&kub, *kub.Body, n, 100 + n % 40, 100 + n / 40.0);
  Outline(*kub.Stavba, kSquare);
  // 994 + 4 outline points: the third inner point would be the thousandth.
  const TMakroVysledek r = ProvedMakroStavbyKubatur(kub, true);
  EXPECT_FALSE(r.Provedeno);
  EXPECT_TRUE(r.ZavritPanel);
  EXPECT_EQ(kub.Body->GetCount(), 994);
  EXPECT_EQ(data.Body->GetCount(), 0);
  EXPECT_EQ(kub.Stavba->BodyStavby->GetCount(), 4);
}
