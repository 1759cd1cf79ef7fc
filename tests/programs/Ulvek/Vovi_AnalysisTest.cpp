// The soil-nailing analyses against values worked out by hand: the nailed block's outline and its
// Rankine pressure, the factor of safety of planar and broken slip surfaces, the search, the
// nails' capacity, and the facing strip's moments by the statics of its beam. One soil (gamma 18,
// phi 30, c 0 unless said) on a vertical face; Rankine's Ka = 1/3, so the active pressure is 6 z.
#include "UlvekTestSupport.h"

#include "gg_geom.h"

#include <algorithm>

namespace {

using ulvektest::Document;
using ulvektest::Rad;
using ulvektest::Written;


// The engine gives a back in soil (the block's, and a section behind it) the wall friction
// delta = phi: Coulomb's coefficient of a vertical back under level ground, and the horizontal
// and vertical parts of the force Ka gamma z^2 / 2 inclined by delta.
double CoulombKa(double Phi, double Delta) {
  const double p = Rad(Phi), d = Rad(Delta);
  const double root = 1 + std::sqrt(std::sin(p + d) * std::sin(p) / std::cos(d));
  return std::cos(p) * std::cos(p) / (std::cos(d) * root * root);
}
const double kKaSoil = CoulombKa(30, 30);

TEST(NailedBlock, OutlineBackCornerCases) {
  const auto flat = [](double) { return 0.0; };
  const auto face = [](double H) {
    auto row = std::make_unique<TQLRadaBodu>();
    for (double z : {0.0, H}) {
      const TBodRady p = MakeBodRady(true, z, 0.0);
      row->Add(&p);
    }
    return row;
  };
  const auto rows = [](std::vector<std::pair<double, TXYPt>> Tips) {
    auto list = std::make_unique<TVoviList>();
    for (auto [depth, tip] : Tips) {
      auto* row = new TVovi;
      row->Hloubka = depth;
      row->Konec = tip;
      list->Add(row);
    }
    return list;
  };
  // One row: the back drops vertically below the tip.
  {
    const auto outline = velt::vovi::NailedBlockOutline(*face(4.0), *rows({{1.0, {2.0, 1.3}}}), flat);
    const std::vector<TXYPt> expected{{2.0, 0.0}, {2.0, 1.3}, {2.0, 4.0}, {0.0, 4.0}, {0.0, 0.0}};
    ASSERT_EQ(outline.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_DOUBLE_EQ(outline[i].X, expected[i].X) << i;
      EXPECT_DOUBLE_EQ(outline[i].Y, expected[i].Y) << i;
    }
  }
  // The line through the last two tips meets the base at x = 2 + (4 - 3) (3 - 2) / (1 - 3) = 1.5;
  // P0 sits on the terrain (1.5 m high) above the first tip.
  {
    const auto outline = velt::vovi::NailedBlockOutline(*face(4.0), *rows({{0.5, {3.0, 1.0}}, {2.5, {2.0, 3.0}}}),
                                                        [](double) { return 1.5; });
    ASSERT_EQ(outline.size(), 6u);
    EXPECT_DOUBLE_EQ(outline[0].X, 3.0);
    EXPECT_DOUBLE_EQ(outline[0].Y, -1.5);
    EXPECT_NEAR(outline[3].X, 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(outline[3].Y, 4.0);
  }
  // A last tip below the toe is left out, but still fixes the line: x = 1 + (3.2 - 2) (4 - 1) / 2.
  {
    const auto outline = velt::vovi::NailedBlockOutline(*face(3.2), *rows({{1.0, {1.0, 2.0}}, {2.5, {4.0, 4.0}}}), flat);
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_NEAR(outline[2].X, 2.8, 1e-12);
    EXPECT_DOUBLE_EQ(outline[2].Y, 3.2);
  }
  // Lines that meet in front of the toe or behind the last tip: the corner below the last tip.
  for (const TXYPt first : {TXYPt{6.0, 2.0}, TXYPt{1.0, 2.9}}) {
    const auto outline = velt::vovi::NailedBlockOutline(*face(4.0), *rows({{1.0, first}, {3.0, {1.0, 3.0}}}), flat);
    EXPECT_DOUBLE_EQ(outline[3].X, 1.0);
    EXPECT_DOUBLE_EQ(outline[3].Y, 4.0);
  }
}

// A vertical 6 m face with level nails 3 m long: a rectangular block whose vertical back (soil on
// soil, delta = phi) carries Coulomb's Ka gamma H^2 / 2 cos(delta) horizontally, and with a
// surcharge of 10 kPa over the whole terrain Ka q H cos(delta) more.
TEST(NailedBlock, VerifiedAsAWallThroughTheVerificationFramesCall) {
  Document d;
  d.SetFace({{0.0, 0.0}, {6.0, 0.0}});
  d.SetRows({{1.5, 2.5}, {3.5, 4.5}}, 3.0, 0.0);
  d.AddVerification();
  const std::vector<std::uint8_t> terrain = Written(d.stage().GetRiruz());
  d.stage().AnalyseStage(1, nullptr, nullptr);
  const TTLKonstrukce& block = d.stage().GetKonstrukce();
  EXPECT_EQ(block.GetKind(), 1);
  EXPECT_DOUBLE_EQ(block.H, 6.0);
  const TXYPtList& outline = block.GetObrys();
  ASSERT_EQ(outline.GetCount(), 6);
  EXPECT_DOUBLE_EQ(outline.GetPoint(outline.GetBaseIndex() + 3).X, 3.0);
  EXPECT_DOUBLE_EQ(outline.GetPoint(outline.GetBaseIndex() + 3).Y, 6.0);
  // The engine's coefficient agrees with the closed form to a few parts in a hundred thousand.
  const double wall = kKaSoil * 18 * 36 / 2 * std::cos(Rad(30));
  EXPECT_NEAR(d.stage().GetSpocteneSily().CelkovaSilaX, wall, 1e-4 * wall);
  EXPECT_EQ(Written(d.stage().GetRiruz()), terrain);

  auto* area = new TQLPritizeni;
  area->Typ = TQLPritizeni::kCeloplosne;
  area->Velikost = 10;
  std::int32_t index = -1;
  d.stage().AddPritizeni(index, area);
  const std::vector<std::uint8_t> surcharges = Written(d.stage().GetPritizeni());
  auto report = velt::report::NewMemVystup();
  d.stage().AnalyseStage(1, report.Get(), nullptr);
  const double loaded = kKaSoil * (18 * 36 / 2 + 10 * 6) * std::cos(Rad(30));
  EXPECT_NEAR(d.stage().GetSpocteneSily().CelkovaSilaX, loaded, 1e-4 * loaded);
  EXPECT_EQ(Written(d.stage().GetPritizeni()), surcharges);
  EXPECT_FALSE(tltest::Lines(report.Get()).empty());
}

// A strip that begins in front of the top of the back (x = 3) acts from 0.01 behind it: the same
// as a strip given from 3.01 on.
TEST(NailedBlock, StraddlingSurchargeActsFromJustBehindTheBack) {
  const auto force = [](double Start) {
    Document d;
    d.SetFace({{0.0, 0.0}, {6.0, 0.0}});
    d.SetRows({{1.5, 2.5}, {3.5, 4.5}}, 3.0, 0.0);
    d.AddVerification();
    auto* strip = new TQLPritizeni;
    strip->Typ = TQLPritizeni::kPasove;
    strip->Velikost = 20;
    strip->PoradniceX = Start;
    strip->Delka = 10.0 - Start;
    std::int32_t index = -1;
    d.stage().AddPritizeni(index, strip);
    d.stage().AnalyseStage(1, nullptr, nullptr);
    EXPECT_EQ(d.stage().GetPritizeni().GetPritizeni(d.stage().GetPritizeni().GetBaseIndex())->PoradniceX, Start);
    return d.stage().GetSpocteneSily().CelkovaSilaX;
  };
  const double straddling = force(2.0), behind = force(3.01);
  EXPECT_GT(straddling, kKaSoil * 18 * 36 / 2 * std::cos(Rad(30)) + 1);
  EXPECT_NEAR(straddling, behind, 1e-4);
}

// Planar surfaces from the toe of the default 3.2 m face.
TEST(InternalStability, PlanarSlidingWithoutNailsIsTanPhiOverTanAlpha) {
  Document d;
  d.SetRows({{0.5, 1.0}, {1.5, 2.0}, {2.5, 3.0}}, 0.3, 0.0);
  auto& r = d.AddInternal(TVoviVnitrStab::kRovinna);
  r.HrebikCislo = 3;
  for (double alpha : {45.0, 60.0, 30.0}) {
    r.Uhel = alpha;
    d.stage().ComputeInternalStability(1, nullptr, nullptr);
    EXPECT_NEAR(r.StupenBezpecnosti, std::tan(Rad(30)) / std::tan(Rad(alpha)), 1e-9) << alpha;
    EXPECT_NEAR(r.Tiha, 18 * 3.2 * 3.2 / 2 / std::tan(Rad(alpha)), 1e-9);
    EXPECT_EQ(r.SilaHrebu, 0.0);
    EXPECT_NEAR(r.BodZlomu.X, 3.2 / std::tan(Rad(alpha)), 1e-9);
    EXPECT_NEAR(r.BodZlomu.Y, 0.0, 1e-9);
    EXPECT_EQ(r.Vyhovuje, r.StupenBezpecnosti > 1.2);
  }
  // The stage's structure is the face again afterwards.
  EXPECT_EQ(d.stage().GetKonstrukce().GetObrys().GetCount(), 4);
}

TEST(InternalStability, PlanarWithCohesionAndCrossedNails) {
  Document d(30, 5);
  const double length = 2.0, beta = Rad(10), alpha = Rad(45), h = 3.2;
  d.SetRows({{0.5, 1.0}, {1.5, 2.0}, {2.5, 3.0}}, length, 10.0);
  auto& r = d.AddInternal(TVoviVnitrStab::kRovinna);
  r.HrebikCislo = 3;
  d.stage().ComputeInternalStability(1, nullptr, nullptr);
  // The plane x = 3.2 - z meets the nail from depth z0 after t = (3.2 - z0) / (cos b + sin b).
  double t = 0;
  for (double z0 : {0.5, 1.5, 2.5}) {
    const double along = (h - z0) / (std::cos(beta) + std::sin(beta));
    if (along < length) t += 10 * (length - along);
  }
  const double w = 18 * h * h / 2;
  const double f = (t * std::cos(beta + alpha) + (w * std::cos(alpha) + t * std::sin(beta + alpha)) * std::tan(Rad(30)) +
                    5 * h / std::sin(alpha)) /
                   (w * std::sin(alpha));
  EXPECT_NEAR(r.SilaHrebu, t, 1e-9);
  EXPECT_NEAR(r.StupenBezpecnosti, f, 1e-9);

  // Only the deepest nail crossed, 0.4 m before its tip, 10 kN/m at a spacing of 2: 2.0 kN/m.
  const double crossing = 0.7 / (std::cos(beta) + std::sin(beta));
  d.SetRows({{0.5, 1.0}, {1.5, 2.0}, {2.5, 3.0}}, crossing + 0.4, 10.0);
  d.nails().GetVovi(3)->Vzdalenost = 2;
  d.stage().ComputeInternalStability(1, nullptr, nullptr);
  EXPECT_NEAR(r.SilaHrebu, 2.0, 1e-9);
}

// Level nails 2 m long: the plane from the toe at 45 degrees meets their tips' line x = 2 at
// depth 1.2; the vertical back above (in soil, delta = phi) carries Coulomb's force.
TEST(InternalStability, BrokenSurfaceAgainstHandStatics) {
  Document d;
  d.SetRows({{0.5, 1.0}, {1.5, 2.0}, {2.5, 3.0}}, 2.0, 0.0);
  auto& r = d.AddInternal(TVoviVnitrStab::kLomena);
  r.HrebikCislo = 3;
  const std::int32_t method = d.doc.GetNastaveni().Metoda;
  d.stage().ComputeInternalStability(1, nullptr, nullptr);
  EXPECT_EQ(d.doc.GetNastaveni().Metoda, method);
  EXPECT_NEAR(r.BodZlomu.X, 2.0, 1e-9);
  EXPECT_NEAR(r.BodZlomu.Y, 1.2, 1e-9);
  EXPECT_NEAR(r.BodTerenu.Y, 0.0, 1e-12);
  const double e = kKaSoil * 18 * 1.2 * 1.2 / 2;
  EXPECT_NEAR(r.Eh, e * std::cos(Rad(30)), 1e-4 * e);
  EXPECT_NEAR(r.Ev, e * std::sin(Rad(30)), 1e-4 * e);
  const double w = 18 * (2.0 * 1.2 + 2.0 * 2.0 / 2), t = 10 * (1.3 + 0.3), a = Rad(45);
  EXPECT_NEAR(r.Tiha, w, 1e-9);
  EXPECT_NEAR(r.SilaHrebu, t, 1e-9);
  const double f = (t * std::cos(a) + (w * std::cos(a) + t * std::sin(a)) * std::tan(Rad(30))) /
                   (w * std::sin(a) + r.Eh * std::cos(a) + r.Ev * std::sin(a));
  EXPECT_NEAR(r.StupenBezpecnosti, f, 1e-9);
  EXPECT_EQ(r.Vyhovuje, f > 1.5);

  // F = 0.8402 against a required 0.84 passes, and ties at two and three decimals: the report
  // prints the fourth, which decides.
  ASSERT_NEAR(f, 0.8402, 5e-5);
  r.GamaC2 = 0.84;
  auto out = velt::report::NewMemVystup();
  d.stage().ComputeInternalStability(1, out.Get(), nullptr);
  EXPECT_TRUE(r.Vyhovuje);
  const auto lines = tltest::Lines(out.Get());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Stupeň stability F = 0.8402 > 0.8400"), lines.end());
}

TEST(InternalStability, RowBeyondTheListAndSurfacesThatCannotBeAnalysed) {
  Document d;
  d.SetRows({{0.5, 1.0}, {1.5, 2.0}, {2.5, 2.8}, {2.9, 3.1}}, 0.3, 0.0);
  auto& r = d.AddInternal(TVoviVnitrStab::kRovinna);
  r.HrebikCislo = 7;
  d.stage().ComputeInternalStability(1, nullptr, nullptr);
  EXPECT_EQ(r.HrebikCislo, 4);
  EXPECT_DOUBLE_EQ(r.BodPaty.Y, 3.2);

  // A terrain rising at 1:5 and a plane at 1 degree never meet: F 30000, and an earlier pass is
  // not kept.
  TTLRiruz& terrain = d.stage().GetRiruz();
  terrain.Typ = TTLRiruz::kSklon;
  terrain.S = 5;
  terrain.Beta = std::atan(0.2) * 180 / std::numbers::pi;
  r.Uhel = 1;
  r.Vyhovuje = true;
  auto out = velt::report::NewMemVystup();
  d.stage().ComputeInternalStability(1, out.Get(), nullptr);
  EXPECT_EQ(r.StupenBezpecnosti, 30000.0);
  EXPECT_FALSE(r.Vyhovuje);
  const auto lines = tltest::Lines(out.Get());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Smyková plocha neprotíná terén."), lines.end());

  r.TypVypoctu = 5;
  EXPECT_THROW(d.stage().ComputeInternalStability(1, nullptr, nullptr), Exception);
  d.stage().ComputeInternalStability(0, nullptr, nullptr);  // nothing
}

// Both rows start their planes at the toe (the lift of the first reaches it): every angle gives
// both rows the same factor, and the earlier row wins.
TEST(InternalStability, SearchKeepsTheEarlierOfEqualTrialsAndRunsOncePerDataState) {
  Document d;
  d.SetRows({{1.0, 3.2}, {2.0, 3.2}}, 0.3, 0.0);
  auto& r = d.AddInternal(TVoviVnitrStab::kRovinna);
  r.Optimalizace = true;
  std::int32_t before = 0, after = 0;
  const TVoviTrialCallback trial = [&](const TVoviVnitrStab&, bool Done) { ++(Done ? after : before); };
  d.stage().ComputeInternalStability(1, nullptr, nullptr, trial);
  EXPECT_EQ(before, 160);
  EXPECT_EQ(after, 160);
  EXPECT_TRUE(r.Optimalizovano);
  EXPECT_EQ(r.HrebikCislo, 1);
  const double found = r.StupenBezpecnosti, angle = r.Uhel;
  EXPECT_LT(found, std::tan(Rad(30)) / std::tan(Rad(45)));
  // The second row at the found angle is the same surface with the same factor.
  r.Optimalizace = false;
  r.HrebikCislo = 2;
  d.stage().ComputeInternalStability(1, nullptr, nullptr);
  EXPECT_EQ(r.StupenBezpecnosti, found);
  EXPECT_EQ(r.Uhel, angle);
  r.Optimalizace = true;
  d.stage().ComputeInternalStability(1, nullptr, nullptr, trial);
  EXPECT_EQ(before, 160);
  d.doc.NailsChanged();
  d.stage().ComputeInternalStability(1, nullptr, nullptr, trial);
  EXPECT_EQ(before, 320);
}

// The default rows: the reduced active pressure between the lifts against the pull-out capacity
// sigma,v pi d La / (2 - 2 nu) tan phi at the head.
TEST(InternalStability, NailCapacityByHand) {
  Document d;
  auto& r = d.AddInternal(TVoviVnitrStab::kUnosnost);
  d.stage().ComputeInternalStability(1, nullptr, nullptr);
  const double bounds[4] = {0.0, 1.0, 2.0, 3.2}, heads[3] = {0.5, 1.5, 2.5};
  bool pass = true;
  for (int i = 0; i < 3; ++i) {
    const TVovi& nail = *d.nails().GetVovi(i + 1);
    const double area = 6 * (bounds[i + 1] * bounds[i + 1] - bounds[i] * bounds[i]) / 2;
    EXPECT_NEAR(nail.Sila, area * 0.85 / std::cos(Rad(10)), 1e-6) << i;
    const double resistance = 18 * heads[i] * std::numbers::pi * 0.03 * 1.5 / (2 - 2 * 0.3) * std::tan(Rad(30));
    EXPECT_NEAR(nail.Odolnost, resistance, 1e-9) << i;
    pass = pass && resistance >= nail.Sila;
  }
  EXPECT_EQ(r.Vyhovuje, pass);
  EXPECT_EQ(d.nails().GetVovi(3)->Etaz, 3.0);  // the entered lift bottom stays
  // Heads not anchored hold with half the length.
  d.nails().KotvenaHlava = false;
  d.stage().ComputeInternalStability(1, nullptr, nullptr);
  EXPECT_NEAR(d.nails().GetVovi(1)->Odolnost,
              18 * 0.5 * std::numbers::pi * 0.03 * 0.75 / 1.4 * std::tan(Rad(30)), 1e-9);
  // A Poisson's ratio of 1 holds nothing, and the row fails.
  d.soil->ny = 1.0;
  d.stage().ComputeInternalStability(1, nullptr, nullptr);
  EXPECT_EQ(d.nails().GetVovi(1)->Odolnost, 0.0);
  EXPECT_FALSE(r.Vyhovuje);
}

TEST(InternalStability, NailCapacityEqualToTheForcePasses) {
  // A weightless soil: no pressure and no overburden, so every nail's force equals its capacity.
  Document d;
  d.soil->gama = d.soil->gama_sat = 0;
  auto& r = d.AddInternal(TVoviVnitrStab::kUnosnost);
  d.stage().ComputeInternalStability(1, nullptr, nullptr);
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(d.nails().GetVovi(i)->Sila, d.nails().GetVovi(i)->Odolnost);
  EXPECT_TRUE(r.Vyhovuje);
}

// Rows at 1, 2, 3 with lifts to 1.5, 2.5, 3.5 in a 4 m face: supports at the heads and the top,
// hinges at 1.5 and 2.5 (none at the last lift). Under p = 6 z the hinged beam's statics give
// |M| = 9.5 at 1, 7.25 at 2 and 11 at 3 (the cantilever to the toe), 0 at the hinges.
TEST(Facing, VerticalStripIsTheHingedBeamOnTheNailHeads) {
  Document d;
  d.SetFace({{0.0, 0.0}, {4.0, 0.0}});
  d.SetRows({{1.0, 1.5}, {2.0, 2.5}, {3.0, 3.5}}, 3.0, 10.0);
  auto& r = d.AddFacing(true);
  auto* beyond = new TVoviRez;
  beyond->Maximum = false;
  beyond->Hloubka = 10;
  r.GetRezy().Add(beyond);
  auto* at3 = new TVoviRez;
  at3->Maximum = false;
  at3->Hloubka = 3.0;
  r.GetRezy().Add(at3);
  auto* peak = new TVoviRez;
  r.GetRezy().Add(peak);
  d.stage().ComputeFacing(1, nullptr, nullptr);
  EXPECT_TRUE(r.Spocteno);
  EXPECT_DOUBLE_EQ(r.DelkaPasu, 4.0);
  const TQLRadaBodu& m = *r.GetVysledky().Moment;
  for (auto [z, expected] : {std::pair{0.0, 0.0}, std::pair{1.0, 9.5}, std::pair{1.5, 0.0}, std::pair{2.0, 7.25},
                             std::pair{2.5, 0.0}, std::pair{3.0, 11.0}, std::pair{4.0, 0.0}})
    EXPECT_NEAR(std::fabs(m.YAt(z)), expected, 1e-6) << z;
  EXPECT_NEAR(r.GetVysledky().MaxAbsMoment, m.MaxAbsY(), 1e-12);
  // The section beyond the strip is gone; the others are checked.
  ASSERT_EQ(r.GetRezy().GetCount(), 2);
  EXPECT_NEAR(std::fabs(at3->Md), 11.0, 1e-6);
  EXPECT_NEAR(at3->PlochaVyztuze, 226.19, 0.005);
  EXPECT_GT(at3->MomentUnosnosti, 0);
  EXPECT_GE(peak->Md, 11.0 - 1e-6);
  EXPECT_NEAR(std::fabs(m.YAt(peak->Hloubka)), peak->Md, 1e-9);
  // Valid results are not recomputed; a change of the data makes them stale.
  r.GetVysledky().Moment->Clear();
  d.stage().ComputeFacing(1, nullptr, nullptr);
  EXPECT_EQ(r.GetVysledky().Moment->GetCount(), 0);
  d.doc.NailsChanged();
  d.stage().ComputeFacing(1, nullptr, nullptr);
  EXPECT_GT(r.GetVysledky().Moment->GetCount(), 0);
}

// The horizontal strip of row 2: the band between the lifts 1.5 and 2.5 carries the mean
// pressure q = 6 (2.5^2 - 1.5^2) / 2 = 12 over three spans of 1.5 m with fixed ends, so every
// support rotation is zero: q s^2 / 12 at the supports and q s^2 / 24 of the other sign in the
// middle of a span (the solver counts the supports' hogging moment positive).
TEST(Facing, HorizontalStripOfThreeFixedSpans) {
  Document d;
  d.SetFace({{0.0, 0.0}, {4.0, 0.0}});
  d.SetRows({{1.0, 1.5}, {2.0, 2.5}, {3.0, 3.5}}, 3.0, 10.0);
  d.nails().GetVovi(2)->Vzdalenost = 1.5;
  auto& r = d.AddFacing(false);
  r.HrebikCislo = 2;
  auto* midspan = new TVoviRez;
  midspan->Maximum = false;
  midspan->Hloubka = 0.75;
  r.GetRezy().Add(midspan);
  auto report = velt::report::NewMemVystup();
  d.stage().ComputeFacing(1, nullptr, report.Get());
  EXPECT_DOUBLE_EQ(r.DelkaPasu, 4.5);
  ASSERT_EQ(r.GetZatizeni().GetCount(), 2);
  EXPECT_NEAR(r.GetZatizeni().GetY(1), 12.0, 1e-9);
  const TQLRadaBodu& m = *r.GetVysledky().Moment;
  const double q = 12, s = 1.5;
  for (double x : {0.0, 1.5, 3.0, 4.5}) EXPECT_NEAR(m.YAt(x), q * s * s / 12, 1e-6) << x;
  for (double x : {0.75, 2.25, 3.75}) EXPECT_NEAR(m.YAt(x), -q * s * s / 24, 1e-6) << x;
  // A section where the moment is negative says so in the long report.
  EXPECT_NEAR(midspan->Md, -q * s * s / 24, 1e-6);
  const auto lines = tltest::Lines(report.Get());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Moment je záporný, výztuž je u rubu líce."), lines.end());
  // The last row's band reaches the toe: 6 (4^2 - 2.5^2) / 2 / 1.5.
  r.HrebikCislo = 3;
  r.Spocteno = false;
  d.stage().ComputeFacing(1, nullptr, nullptr);
  EXPECT_NEAR(r.GetZatizeni().GetY(1), 6 * (16 - 6.25) / 2 / 1.5, 1e-9);
}

}  // namespace

namespace {

// An engine that raises midway (here its warning about changed force coefficients, which the
// caller's hook turns into an exception) leaves the stage's own terrain and surcharges as they
// were.
TEST(NailedBlock, EngineFailureLeavesTheStageAsItWas) {
  ulvektest::Document d;
  TVoviFaze& stage = d.stage();
  stage.GetRiruz().Typ = TTLRiruz::kNasep;
  stage.GetRiruz().D = 4;
  auto* strip = new TQLPritizeni;
  strip->Typ = TQLPritizeni::kPasove;
  strip->Velikost = 20;
  strip->PoradniceX = 0.5;
  strip->Delka = 4;
  std::int32_t index = -1;
  stage.AddPritizeni(index, strip);
  TTLPosouzeni& record = d.AddVerification();
  record.Koeficienty->Clear();
  const double two = 2.0;
  record.Koeficienty->Add(&two);
  stage.OnWarning = [](const std::string& Text) { throw std::runtime_error(Text); };
  const std::vector<std::uint8_t> terrain = Written(stage.GetRiruz()), surcharges = Written(stage.GetPritizeni());
  EXPECT_THROW(stage.AnalyseStage(1, nullptr, nullptr), std::runtime_error);
  EXPECT_EQ(Written(stage.GetRiruz()), terrain);
  EXPECT_EQ(Written(stage.GetPritizeni()), surcharges);
}

}  // namespace

namespace {

// A weightless soil and no surcharge: a trial surface without driving force is an internal
// error, and the search it stopped is neither marked done nor leaves the failed trial behind.
TEST(InternalStability, SearchStoppedByAnErrorSearchesAgainNextTime) {
  ulvektest::Document d;
  d.soil->gama = d.soil->gama_sat = 0;
  auto& r = d.AddInternal(TVoviVnitrStab::kRovinna);
  r.Optimalizace = true;
  r.HrebikCislo = 2;
  r.Uhel = 33;
  EXPECT_THROW(d.stage().ComputeInternalStability(1, nullptr, nullptr), Exception);
  EXPECT_FALSE(r.Optimalizovano);
  EXPECT_EQ(r.HrebikCislo, 2);
  EXPECT_EQ(r.Uhel, 33);
}

}  // namespace

namespace {

// Terrain rising 1:2 behind a vertical 3.2 m face, level nails 2 m long: the plane from the toe at
// 60 degrees meets the back line on its last segment, up to the terrain above the first tip, at
// z = 3.2 - 2 tan 60 < 0. No pressure acts on a back above the top; the first layer is stretched
// up to that depth, so cohesion and friction act over the whole inclined length.
TEST(InternalStability, BrokenSurfaceEndingAboveTheTopOfTheFace) {
  ulvektest::Document d(30, 5);
  d.SetRows({{0.5, 1.0}, {1.5, 2.0}, {2.5, 3.0}}, 2.0, 0.0);
  TTLRiruz& terrain = d.stage().GetRiruz();
  terrain.Typ = TTLRiruz::kSklon;
  terrain.S = 2;
  terrain.Beta = std::atan(0.5) * 180 / std::numbers::pi;
  auto& r = d.AddInternal(TVoviVnitrStab::kLomena);
  r.HrebikCislo = 3;
  r.Uhel = 60;
  d.stage().ComputeInternalStability(1, nullptr, nullptr);
  const double a = ulvektest::Rad(60), h = 2.0 * std::tan(a), z2 = 3.2 - h;
  ASSERT_LT(z2, 0);
  EXPECT_NEAR(r.BodZlomu.X, 2.0, 1e-9);
  EXPECT_NEAR(r.BodZlomu.Y, z2, 1e-9);
  EXPECT_NEAR(r.BodTerenu.Y, -terrain.HeightAt(2.0), 1e-9);
  EXPECT_EQ(r.Eh, 0.0);
  EXPECT_EQ(r.Ev, 0.0);
  double t = 0;
  for (double z0 : {0.5, 1.5, 2.5}) t += 10 * (2.0 - (3.2 - z0) / std::tan(a));
  const double w = 18 * 3.2 * (3.2 / std::tan(a)) / 2;
  EXPECT_NEAR(r.Tiha, w, 1e-9);
  EXPECT_NEAR(r.SilaHrebu, t, 1e-9);
  const double f = (t * std::cos(a) + (w * std::cos(a) + t * std::sin(a)) * std::tan(ulvektest::Rad(30)) +
                    5 * h / std::sin(a)) /
                   (w * std::sin(a));
  EXPECT_NEAR(r.StupenBezpecnosti, f, 1e-9);
}

// A text output gives every record of the stage a report of its own, and takes it back.
TEST(NailedBlock, ReportPreparationFillsEveryRecord) {
  ulvektest::Document d;
  d.AddVerification();
  d.AddInternal(TVoviVnitrStab::kRovinna);
  d.AddFacing(true).GetRezy().Add(new TVoviRez);
  d.doc.PrepareOutput();
  TVoviFaze& stage = d.stage();
  ASSERT_TRUE(stage.GetPosouzeni().GetPosouzeni(1)->Vystup);
  ASSERT_TRUE(stage.GetVnitrStab().GetVnitrStab(1)->Vystup);
  ASSERT_TRUE(stage.GetDimenzace().GetDimenzace(1)->Vystup);
  EXPECT_FALSE(tltest::Lines(stage.GetPosouzeni().GetPosouzeni(1)->Vystup.Get()).empty());
  const auto facing = tltest::Lines(stage.GetDimenzace().GetDimenzace(1)->Vystup.Get());
  EXPECT_NE(std::find(facing.begin(), facing.end(), "## Posouzení řezů"), facing.end());
  EXPECT_NE(std::find(facing.begin(), facing.end(), "Dimenzace líce, svislá výztuž (Svah)"), facing.end());
  d.doc.FinishOutputFazes();
  EXPECT_FALSE(stage.GetPosouzeni().GetPosouzeni(1)->Vystup);
  EXPECT_FALSE(stage.GetDimenzace().GetDimenzace(1)->Vystup);
}

// A text output computes the records no frame computed, a verification, a slip-surface search and
// a facing strip, for its reports alone: the job keeps what it held. The strip is the hinged beam
// of VerticalStripIsTheHingedBeamOnTheNailHeads, whose largest |M| = 11 stands at 3 m.
TEST(NailedBlock, AReportComputesEveryRecordAndKeepsNothingInTheJob) {
  ulvektest::Document d;
  d.SetFace({{0.0, 0.0}, {4.0, 0.0}});
  d.SetRows({{1.0, 1.5}, {2.0, 2.5}, {3.0, 3.5}}, 3.0, 10.0);
  d.AddVerification();
  d.AddInternal(TVoviVnitrStab::kRovinna).Optimalizace = true;
  d.AddFacing(true).GetRezy().Add(new TVoviRez);
  const std::vector<std::uint8_t> before = Written(d.doc);
  d.doc.PrepareOutput();
  TVoviFaze& stage = d.stage();
  const auto search = tltest::Lines(stage.GetVnitrStab().GetVnitrStab(1)->Vystup.Get());
  EXPECT_NE(std::find(search.begin(), search.end(), "Nejnepříznivější smyková plocha"), search.end());
  const auto facing = tltest::Lines(stage.GetDimenzace().GetDimenzace(1)->Vystup.Get());
  EXPECT_NE(std::find(facing.begin(), facing.end(), "Řez v místě  3.00 m (maximální moment)"), facing.end());
  d.doc.FinishOutputFazes();
  EXPECT_FALSE(stage.GetVnitrStab().GetVnitrStab(1)->Optimalizovano);
  EXPECT_EQ(stage.GetDimenzace().GetDimenzace(1)->GetRezy().GetRez(1)->Md, TVoviRez().Md);
  EXPECT_EQ(Written(d.doc), before);
}

}  // namespace

namespace {

// Every report table of the program read back: each value entered (or computed) stands under the
// caption of its own column. Two nail rows whose every field differs from the others.
TEST(Report, EveryTableHoldsEachValueUnderItsOwnCaption) {
  Document d;
  d.SetFace({{0.0, 0.0}, {4.0, 0.0}});
  d.SetRows({{0.75, 1.25}, {2.0, 2.6}}, 8.0, 10.0);
  const struct {
    double prumer, vzdalenost, unosnost, delka;
  } fields[] = {{30, 1.5, 45, 8.0}, {32, 1.4, 40, 7.5}};
  for (std::int32_t i = 1; i <= 2; ++i) {
    TVovi& row = *d.nails().GetVovi(i);
    row.Prumer = fields[i - 1].prumer;
    row.Vzdalenost = fields[i - 1].vzdalenost;
    row.Unosnost = fields[i - 1].unosnost;
    row.Delka = fields[i - 1].delka;
  }
  d.doc.NailsChanged();
  auto out = velt::report::NewMemVystup();
  d.doc.GetGeometrie().WriteVypis(out.Get(), 0);
  d.nails().WriteVypis(out.Get(), 0);
  d.AddInternal(TVoviVnitrStab::kUnosnost);
  d.stage().ComputeInternalStability(1, nullptr, out.Get());
  d.AddFacing(true).GetRezy().Add(new TVoviRez);
  d.stage().ComputeFacing(1, nullptr, out.Get());
  const std::vector<tltest::ReportTable> tables = tltest::Tables(out.Get());
  const auto f2 = [](double V) { return velt::FloatToFixedStr(0, 2, V); };
  const TVovi& second = *d.nails().GetVovi(2);
  const TVystupy_MKP& forces = d.stage().GetDimenzace().GetDimenzace(1)->GetVysledky();
  const struct {
    const char* heading;
    std::vector<std::string> captions;
    const char* row;  // the text of the row's first cell
    std::string value;
  } cases[] = {
      {"Geometrie konstrukce", {"Číslo", "bodu"}, "2", "2"},
      {"Geometrie konstrukce", {"Hloubka z", "[m]"}, "2", "4.00"},
      {"Geometrie konstrukce", {"Souřadnice x", "[m]"}, "2", "0.00"},
      {"Hřebíky", {"Číslo", "řady"}, "2", "2"},
      {"Hřebíky", {"Hloubka", "[m]"}, "1", "0.75"},
      {"Hřebíky", {"Délka", "[m]"}, "1", "8.00"},
      {"Hřebíky", {"Průměr", "[mm]"}, "1", "30.0"},
      {"Hřebíky", {"Etáž", "[m]"}, "1", "1.25"},
      {"Hřebíky", {"Vzdálenost", "[m]"}, "1", "1.50"},
      {"Hřebíky", {"Únosnost", "[kN/m]"}, "1", "45.00"},
      {"Hřebíky", {"Délka", "[m]"}, "2", "7.50"},
      {"Hřebíky", {"Průměr", "[mm]"}, "2", "32.0"},
      // The toe of the 4 m face under Rankine's 6 z.
      {"Aktivní tlak na líc", {"Hloubka", "[m]"}, "2", "4.00"},
      {"Aktivní tlak na líc", {"Tlak", "[kPa]"}, "2", "24.00"},
      {"Síly v hřebících", {"Číslo", "řady"}, "2", "2"},
      {"Síly v hřebících", {"Únosnost", "[kN]"}, "2", f2(40 * 7.5)},
      {"Síly v hřebících", {"Síla", "[kN]"}, "2", f2(second.Sila)},
      {"Síly v hřebících", {"Odolnost", "[kN]"}, "2", f2(second.Odolnost)},
      // 1 m down the strip the pressure is 6 kPa.
      {"Zatížení a vnitřní síly pásu líce", {"Poloha", "[m]"}, "1.00", "1.00"},
      {"Zatížení a vnitřní síly pásu líce", {"Zatížení", "[kPa]"}, "1.00", "6.00"},
      {"Zatížení a vnitřní síly pásu líce", {"Posouv. síla", "[kN/m]"}, "1.00", f2(forces.Posouvajici->YAt(1.0))},
      {"Zatížení a vnitřní síly pásu líce", {"Moment", "[kNm/m]"}, "1.00", f2(forces.Moment->YAt(1.0))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << ": " << c.captions.front() << " " << c.captions.back());
    EXPECT_EQ(tltest::TableCell(tables, c.heading, c.captions, c.row).value_or("(no such cell)"), c.value);
  }
}

}  // namespace
