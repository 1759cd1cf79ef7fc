#include "DS_LineValues.h"

#include "ComUtils.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "FClasses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::plate {
namespace {

// A plate 4 × 2: the square element 0 from (0,0) to (2,2), and the triangles 1 (2,0)-(4,0)-(4,2)
// and 2 (2,0)-(4,2)-(2,2), so that along y = 1 the square ends at x = 2 and the triangles meet at
// x = 3. The square belongs to a macro-element on subsoil, the triangles to one that is not.
struct Plate {
  TDSData model;
  TDSMakroprvek* onSubsoil = nullptr;
  TDSMakroprvek* free = nullptr;
  Plate() {
    RegisterPlateModelClasses();
    onSubsoil = new TDSMakroprvek(&model);
    onSubsoil->Number = 1;
    onSubsoil->OnSubsoil = true;
    free = new TDSMakroprvek(&model);
    free->Number = 2;
    model.MacroElements->Add(onSubsoil);
    model.MacroElements->Add(free);
    model.MeshPoints = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {4, 0}, {4, 2}};
    model.MeshElements = {{{0, 1, 2, 3}, onSubsoil, {0, 0, 2, 2}},
                          {{1, 4, 5}, free, {2, 0, 4, 2}},
                          {{1, 5, 2}, free, {2, 0, 4, 2}}};
    model.NewPointTree();
  }
  // A field at every mesh node from its position.
  template <class F>
  std::vector<double> Field(F f) const {
    std::vector<double> v;
    for (const TXYPt& p : model.MeshPoints) v.push_back(f(p.X, p.Y));
    return v;
  }
  std::vector<TUzlSily> Forces(double (*mx)(double, double)) const {
    std::vector<TUzlSily> v(model.MeshPoints.size());
    for (std::size_t i = 0; i < v.size(); ++i) v[i].V[0] = mx(model.MeshPoints[i].X, model.MeshPoints[i].Y);
    return v;
  }
};

TEST(PlateLineValues, PrincipalValuesAndDirections) {
  struct Case {
    double mx, my, mxy, m1, m2, alfa;
  };
  for (const Case& c : {Case{2, 0, 0, 2, 0, 0}, Case{1, 1, 2, 3, -1, 45}, Case{1, 1, -7, 8, -6, 45},
                        Case{1, 0, 0.5, 0.5 + std::sqrt(0.5), 0.5 - std::sqrt(0.5), 22.5}}) {
    EXPECT_DOUBLE_EQ(PrincipalMoment1(c.mx, c.my, c.mxy), c.m1) << c.mx << " " << c.my << " " << c.mxy;
    EXPECT_DOUBLE_EQ(PrincipalMoment2(c.mx, c.my, c.mxy), c.m2);
    EXPECT_DOUBLE_EQ(PrincipalDirection(c.mx, c.my, c.mxy), c.alfa);
  }
  EXPECT_DOUBLE_EQ(ShearResultant(0, 5), 5);
  EXPECT_DOUBLE_EQ(ShearDirection(0, 5), 0);
  EXPECT_DOUBLE_EQ(ShearDirection(3, 3), 45);
  EXPECT_DOUBLE_EQ(ShearResultant(3, -4), 5);
}

TEST(PlateLineValues, InterpolationReproducesLinearAndBilinearFields) {
  const TXYPt tri[3] = {{0, 0}, {4, 1}, {1, 3}};
  auto lin = [](const TXYPt& p) { return 1 + 2 * p.X + 3 * p.Y; };
  const double tv[3] = {lin(tri[0]), lin(tri[1]), lin(tri[2])};
  EXPECT_NEAR(InterpolateInTriangle(tri, nullptr, {1.5, 1.2}, tv), lin({1.5, 1.2}), 1e-12);
  EXPECT_EQ(InterpolateInTriangle(tri, nullptr, {4, 1}, tv), tv[1]);

  const TXYPt quad[4] = {{1, 1}, {3, 1}, {3, 2}, {1, 2}};
  auto bil = [](const TXYPt& p) { return 1 + p.X + 2 * p.Y + 3 * p.X * p.Y; };
  const double qv[4] = {bil(quad[0]), bil(quad[1]), bil(quad[2]), bil(quad[3])};
  for (const TXYPt p : {TXYPt{1.5, 1.25}, TXYPt{2.9, 1.9}, TXYPt{2, 1}})
    EXPECT_NEAR(InterpolateInQuad(quad, nullptr, p, qv), bil(p), 1e-12) << p.X << " " << p.Y;
  EXPECT_EQ(InterpolateInQuad(quad, nullptr, {3, 2}, qv), qv[2]);
}

TEST(PlateLineValues, ValuesAtAPoint) {
  Plate f;
  const std::vector<double> wz = f.Field([](double x, double y) { return x + 2 * y; });
  std::vector<TUzlDef> def(wz.size());
  for (std::size_t i = 0; i < wz.size(); ++i) def[i].V[0] = wz[i];
  EXPECT_NEAR(DeformationsAtPoint(f.model, {3.5, 0.5}, def).V[0], 4.5, 1e-12);  // triangle 1
  EXPECT_NEAR(DeformationsAtPoint(f.model, {1, 1.5}, def).V[0], 4.0, 1e-12);    // the square
  EXPECT_EQ(DeformationsAtPoint(f.model, {5, 5}, def).V[0], 0.0);               // outside

  std::vector<TUzlSily> forces(wz.size());
  for (std::size_t i = 0; i < wz.size(); ++i) {
    forces[i].V[0] = 1;
    forces[i].V[1] = 1;
    forces[i].V[2] = 2;
    forces[i].V[4] = 5;
  }
  const TUzlSily r = ForcesAtPoint(f.model, {0.5, 0.5}, forces);
  EXPECT_DOUBLE_EQ(r.V[7], 45.0);  // alfa from the interpolated moments, mx = my
  EXPECT_DOUBLE_EQ(r.V[9], 0.0);   // beta with qx = 0

  EXPECT_NEAR(ContactStressAtPoint(f.model, {1, 1}, wz), 3.0, 1e-12);
  EXPECT_TRUE(IsUnsetDouble(ContactStressAtPoint(f.model, {3.5, 0.5}, wz)));  // not on subsoil
  EXPECT_TRUE(IsUnsetDouble(ContactStressAtPoint(f.model, {9, 9}, wz)));
  // An array shorter than the mesh counts as outside it.
  EXPECT_EQ(DeformationsAtPoint(f.model, {3.5, 0.5}, std::vector<TUzlDef>(2)).V[0], 0.0);
}

TEST(PlateLineValues, SegmentLeavingThePlateGetsGapPiecesAndEqualValuesMerge) {
  Plate f;
  const std::vector<TUzlSily> forces = f.Forces([](double x, double) { return x; });
  auto col = ForcesAlongLine(f.model, {-1, 1}, {5, 1}, nullptr, forces);
  ASSERT_TRUE(col);
  // gap 0..1, square 1..3, triangle 2 3..4, triangle 1 4..5, gap 5..6; the ends at 3 and at 4
  // merge with the next starts (mx continuous).
  struct Expect {
    double d;
    bool end;
    std::int32_t element;
  };
  const Expect want[] = {{0, false, -1}, {1, true, -1}, {1, false, 0}, {3, true, 0}, {4, true, 2},
                         {5, true, 1},   {5, false, -1}, {6, true, -1}};
  ASSERT_EQ(col->GetCount(), 8);
  for (std::int32_t i = 0; i < 8; ++i) {
    const auto* s = static_cast<const TBodPrubehuSil*>(col->Sample(col->GetBaseIndex() + i));
    EXPECT_NEAR(s->Distance, want[i].d, 1e-9) << i;
    EXPECT_EQ(s->PieceEnd, want[i].end) << i;
    EXPECT_EQ(s->Element, want[i].element) << i;
    if (want[i].element < 0) EXPECT_TRUE(IsUnsetDouble(s->Forces[0])) << i;
    else EXPECT_NEAR(s->Forces[0], s->Point.X, 1e-9) << i;
  }
}

TEST(PlateLineValues, UnequalValuesAtABoundaryKeepBothSamplesPieceEndFirst) {
  Plate f;
  const std::vector<double> sigma = f.Field([](double x, double) { return 10 + x; });
  auto col = ContactStressAlongLine(f.model, {1, 1}, {3.5, 1}, nullptr, sigma);
  // The square 0..1, triangle 2 1..2, triangle 1 2..2.5; the two triangles (both not given)
  // merge at 2, the square and triangle 2 do not at 1.
  ASSERT_EQ(col->GetCount(), 5);
  const auto* end = static_cast<const TBodPrubehuKN*>(col->Sample(col->GetBaseIndex() + 1));
  const auto* start = static_cast<const TBodPrubehuKN*>(col->Sample(col->GetBaseIndex() + 2));
  EXPECT_NEAR(end->Distance, 1.0, 1e-9);
  EXPECT_NEAR(start->Distance, 1.0, 1e-9);
  EXPECT_TRUE(end->PieceEnd);
  EXPECT_FALSE(start->PieceEnd);
  EXPECT_NEAR(end->Sigma, 12.0, 1e-9);
  EXPECT_TRUE(IsUnsetDouble(start->Sigma));  // the triangles are not on subsoil

  // Samples passed in are evaluated again for another result set.
  const std::vector<double> other = f.Field([](double, double) { return 7.0; });
  auto again = ContactStressAlongLine(f.model, {1, 1}, {3.5, 1}, std::move(col), other);
  EXPECT_NEAR(static_cast<const TBodPrubehuKN*>(again->Sample(again->GetBaseIndex()))->Sigma, 7.0, 1e-12);
}

TEST(PlateLineValues, SegmentInsideOneElementIsOnePiece) {
  Plate f;
  const std::vector<TUzlSily> forces = f.Forces([](double x, double y) { return x * y; });
  auto col = ForcesAlongLine(f.model, {0.5, 0.5}, {1.5, 1.5}, nullptr, forces);
  ASSERT_EQ(col->GetCount(), 2);
  const auto* a = static_cast<const TBodPrubehuSil*>(col->Sample(col->GetBaseIndex()));
  const auto* b = static_cast<const TBodPrubehuSil*>(col->Sample(col->GetLastIndex()));
  EXPECT_FALSE(a->PieceEnd);
  EXPECT_TRUE(b->PieceEnd);
  EXPECT_EQ(a->Element, 0);
  EXPECT_EQ(b->Element, 0);
  EXPECT_NEAR(b->Distance, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(a->Forces[0], 0.25, 1e-12);  // x·y is bilinear: the square reproduces it
  EXPECT_NEAR(b->Forces[0], 2.25, 1e-12);

  // Wholly outside the mesh: one gap piece from A to B.
  auto out = DeformationsAlongLine(f.model, {10, 10}, {11, 10}, nullptr, std::vector<TUzlDef>(6));
  ASSERT_EQ(out->GetCount(), 2);
  EXPECT_EQ(out->Sample(out->GetBaseIndex())->Element, -1);
}

struct SupportedLine : Plate {
  TDSLinie* line = nullptr;
  SupportedLine() {
    auto* n1 = new TDSStycnik(&model);
    n1->Number = 1;
    n1->Point = {0, 0};
    auto* n2 = new TDSStycnik(&model);
    n2->Number = 2;
    n2->Point = {4, 0};
    model.Nodes->Add(n1);
    model.Nodes->Add(n2);
    line = new TDSLinie(&model);
    line->Number = 1;
    line->StartNode = n1;
    line->EndNode = n2;
    line->SupportW.SupportKind = 1;
    for (std::int32_t p : {0, 1, 4}) line->MeshPointIndices->Add(p);
    model.Lines->Add(line);
    n1->NodeLines->Add(line);
    n2->NodeLines->Add(line);
    model.ReactionSlots = {0, 1, -1, -1, 2, -1};
  }
};

TEST(PlateLineValues, LineReactionsSpreadOverTheTributaryLengths) {
  SupportedLine f;
  std::vector<TReakce> r(3);
  r[0].V[0] = 2;
  r[1].V[0] = 6;
  r[2].V[0] = 4;
  r[1].V[1] = 3;  // a moment, but the rotation is not supported
  double sumPz = 0, sumMt = 0;
  auto col = LineReactionsAlongModelLine(f.model, 1, r, sumPz, sumMt);
  ASSERT_TRUE(col);
  ASSERT_EQ(col->GetCount(), 3);
  EXPECT_DOUBLE_EQ(sumPz, 12);
  EXPECT_DOUBLE_EQ(sumMt, 0);
  const double t[] = {1, 2, 1};
  const double pz[] = {2, 3, 4};
  const std::int32_t node[] = {0, 1, 4};
  double sum = 0;
  for (std::int32_t i = 0; i < 3; ++i) {
    const auto* s = static_cast<const TBodPrubehuReaLin*>(col->Sample(col->GetBaseIndex() + i));
    EXPECT_DOUBLE_EQ(s->Pz, pz[i]) << i;
    EXPECT_EQ(s->MeshNode, node[i]);
    sum += s->Pz * t[i];
  }
  EXPECT_DOUBLE_EQ(sum, sumPz);
  double maxPz = 0, maxMt = 0;
  LineReactionMaxima(f.model, r, maxPz, maxMt);
  EXPECT_DOUBLE_EQ(maxPz, 4);
  EXPECT_DOUBLE_EQ(maxMt, 0);

  f.model.ReactionSlots[4] = -1;
  try {
    LineReactionsAlongModelLine(f.model, 1, r, sumPz, sumMt);
    FAIL() << "a mesh point without a reaction slot";
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("DS_OtherUtils (4)"), std::string::npos) << e.what();
  }
}

TEST(PlateLineValues, ModelLineValuesAndBeamForces) {
  SupportedLine f;
  std::vector<TUzlDef> def(6);
  def[4].V[0] = -0.01;
  auto d = DeformationsAlongModelLine(f.model, 1, def);
  ASSERT_EQ(d->GetCount(), 3);
  const auto* last = static_cast<const TBodPrubehuDef*>(d->Sample(d->GetLastIndex()));
  EXPECT_DOUBLE_EQ(last->Distance, 4);
  EXPECT_DOUBLE_EQ(last->Deformations[0], -0.01);
  EXPECT_TRUE(last->PieceEnd);
  EXPECT_EQ(last->Element, -1);

  EXPECT_FALSE(BeamForcesAlongModelLine(f.model, 1, {}));  // not a beam
  f.line->IsBeam = true;
  std::vector<std::vector<TLinSila>> beam(1, std::vector<TLinSila>(3));
  beam[0][2].V[1] = 9;
  auto b = BeamForcesAlongModelLine(f.model, 1, beam);
  ASSERT_TRUE(b);
  EXPECT_DOUBLE_EQ(static_cast<const TBodPrubehuSilNos*>(b->Sample(b->GetLastIndex()))->BeamForces[1], 9);

  // Without mesh points, or without the line, every quantity gives nil.
  f.line->MeshPointIndices->Clear();
  double s1 = 0, s2 = 0;
  EXPECT_FALSE(DeformationsAlongModelLine(f.model, 1, def));
  EXPECT_FALSE(ForcesAlongModelLine(f.model, 1, {}));
  EXPECT_FALSE(ContactStressAlongModelLine(f.model, 1, {}));
  EXPECT_FALSE(LineReactionsAlongModelLine(f.model, 1, {}, s1, s2));
  EXPECT_FALSE(BeamForcesAlongModelLine(f.model, 1, beam));
  EXPECT_FALSE(SampleModelLine(f.model, 7, TSampleKind::Forces));
}

TEST(PlateLineValues, Extremes) {
  TMinMaxRec r;
  ValueExtremes({3, 1, 3, 1}, 0, r);
  EXPECT_EQ(r.Max, 3);
  EXPECT_EQ(r.MaxIndex, 0);  // a tie keeps the first index
  EXPECT_EQ(r.Min, 1);
  EXPECT_EQ(r.MinIndex, 1);
  ValueExtremes({3, 1, 4}, 1, r);
  EXPECT_EQ(r.Min, 0);  // mode 1 starts from 0
  EXPECT_EQ(r.MinIndex, 0);
  EXPECT_EQ(r.Max, 4);
  EXPECT_EQ(r.MaxIndex, 2);
  ValueExtremes({}, 0, r);
  EXPECT_EQ(r.Min, 0);
  EXPECT_EQ(r.Max, 0);

  std::vector<TUzlSily> f(2);
  f[1].V[8] = 5;
  f[0].V[1] = -2;
  TMinMaxRec out[10];
  ForceExtremes(f, 0, out);
  EXPECT_EQ(out[8].Max, 5);
  EXPECT_EQ(out[8].MaxIndex, 1);
  EXPECT_EQ(out[1].Min, -2);
  EXPECT_EQ(out[1].MinIndex, 0);
}

TEST(PlateLineValues, MarkExtremesOfAGraph) {
  std::vector<TSimpleBodPrubehu> v;
  for (double x : {1.0, 3.0, 2.0, 2.0, 2.0, 0.0, 0.0, 5.0}) v.push_back({x, false});
  MarkExtremes(v);
  const bool want[] = {true, true, false, true, false, false, false, true};
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].Marked, want[i]) << i;
  const TXYPt u = UnitVector({3, -4});
  EXPECT_DOUBLE_EQ(u.X, 0.6);
  EXPECT_DOUBLE_EQ(u.Y, -0.8);
}

}  // namespace
}  // namespace velt::plate
