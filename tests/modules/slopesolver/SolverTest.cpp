// The solver call as a whole: result codes, sentinels, the contract and what is written back.

#include "SlopeFixture.h"
#include "SlopeSolverFuzz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <numbers>
#include <thread>
#include <vector>

namespace velt::slopesolver::test {
namespace {

// With one slip vertex there is no slice to compute, so only FS is answered. The -5 and -7 are the
// marks found in the output arrays as long as nothing has been stored there.
TEST(SolverCodes, OneSlipVertexAnswersThreeAndTheStartingValue) {
  SlopeFixture s = StraightWedge();
  s.slip = {{12, 2}};
  s.fsinit = 0.05;  // below 0.1, and still answered as it is
  s.reinf = {{50, 16, 30, 6, 1, 1, 0}};
  EXPECT_EQ(s.Solve(), kTooFewSlipVertices);
  EXPECT_EQ(s.FS, 0.05);
  EXPECT_EQ(s.REINFOUT, std::vector<double>(2, -5.0));
  EXPECT_EQ(s.Plane3(0, 0), -7.0);
}

TEST(SolverCodes, ALightBodyIsComputed) {
  // The wedge of 48 m2 at a unit weight that makes it weigh less than 5 kN per metre of its chord:
  // Culmann's factor (c L + W cos a tan phi) / (W sin a) all the same.
  const double length = std::hypot(20.0, 8.0), sinA = 8.0 / length, cosA = 20.0 / length;
  // Culmann's factor is about 25.6 at 0.5 and 7.5 at 2.0: the cohesion part c L = 215 does not
  // shrink with the weight.
  for (const double gamma : {0.5, 2.0}) {
    SlopeFixture s = StraightWedge();
    s.soils = {{30, 10, gamma, gamma}};
    const int code = s.Solve();
    EXPECT_TRUE(code == kSolved || code == kFellBelowFirst) << code;
    const double w = 48 * gamma;
    // Holds the premise of the test: 5 L is 107.7 and the heavier body weighs 96. A larger unit
    // weight would leave the light range.
    EXPECT_LT(w, 5 * length);
    const double culmann = (10 * length + w * cosA * std::tan(std::numbers::pi / 6)) / (w * sinA);
    EXPECT_NEAR(s.FS, culmann, 0.002 * culmann) << gamma;
  }
}

// A horizontal base under a mound: nothing drives the body, and the quotient of the force
// iteration has no value; the surface is rejected like one that carries no load.
TEST(SolverCodes, NothingDrivingTheBodyRejectsTheSurface) {
  // The slip line at height 1 cuts the mound at x = 11 and x = 19. Its inclination is zero, so W
  // sin a vanishes whatever the weight. The rejection shows in FS alone, while the code still
  // reads as solved.
  SlopeFixture s;
  s.interfaces = {{{0, 0}, {10, 0}, {15, 5}, {20, 0}, {30, 0}}};
  s.soils = {{30, 10, 20, 20}};
  s.slip = {{0, 1}, {30, 1}};
  EXPECT_EQ(s.Solve(), kSolved);
  EXPECT_EQ(s.FS, kRejectedSurface);
}

// Runs from different starting values stop at slightly different points, hence a comparison to
// 0.002 and not for equality.
TEST(SolverCodes, AStartingValueOfZeroStartsFromOne) {
  SlopeFixture from13 = StraightWedge(), from0 = StraightWedge();
  from0.fsinit = 0.0;
  EXPECT_EQ(from0.Solve(), from13.Solve());
  EXPECT_NEAR(from0.FS, from13.FS, 0.002);
}

TEST(SolverCodes, AFactorBelowATenthAnswersNineThousand) {
  SlopeFixture s = StraightWedge();
  // Without cohesion the weight cancels out of the factor, and tan a is 8 / 20 = 0.4. FS is
  // replaced, while the code still tells how the iteration ended.
  s.soils = {{1, 0, 20, 20}};  // tan 1 / tan a = 0.044
  const int code = s.Solve();
  EXPECT_TRUE(code == kSolved || code == kFellBelowFirst || code == kOscillated) << code;
  EXPECT_EQ(s.FS, kFactorTooLow);
}

TEST(SolverCodes, FailuresOfTheGeometryAndTheSoil) {
  struct Case {
    const char* what;
    std::function<void(SlopeFixture&)> change;
    int code;
  };
  // In the last case the slope of the base falls at x = 20 from 7.5 / 10 = 0.75 to 2.5 / 14 =
  // 0.18, which makes the kink convex.
  const std::vector<Case> cases = {
      {"phi 72 under an inner boundary", [](SlopeFixture& s) { s.soils = {{72, 10, 20, 21}}; }, kBaseTooSteep},
      {"a surface above the ground carries nothing", [](SlopeFixture& s) { s.slip = {{0, 20}, {40, 25}}; },
       kWeightlessSlice},
      {"a convex kink", [](SlopeFixture& s) { s.slip = {{10, 0.5}, {20, 8}, {34, 10.5}}; }, kConvexKink},
  };
  for (const Case& c : cases) {
    SlopeFixture s = StraightWedge();
    s.reinf = {{50, 16, 30, 6, 1, 1, 0}};
    c.change(s);
    EXPECT_EQ(s.Solve(), c.code) << c.what;
    // The crossings and anchorage are computed before the failure and written all the same.
    EXPECT_NE(s.REINFOUT[0], -5.0) << c.what;
  }
}

TEST(SolverOutput, PlaneThreeHoldsTheCrossingsAlsoOnFailure) {
  for (const bool fail : {false, true}) {
    SlopeFixture s = StraightWedge();
    s.interfaces.push_back({{0, -5}, {40, -5}});  // below the body: no crossing
    s.soils.push_back({35, 0, 20, 21});
    // The crossings must come out equal with and without the failure, which shows that they do not
    // depend on the factor being found.
    if (fail) s.soils[0].phiDeg = 72;
    const int code = s.Solve();
    if (fail) {
      EXPECT_EQ(code, kBaseTooSteep);
    }
    EXPECT_NEAR(s.Plane3(0, 0), 12.0, 1e-12);
    EXPECT_NEAR(s.Plane3(0, 1), 32.0, 1e-12);
    EXPECT_EQ(s.Plane3(0, 5), 2.0);  // the count in column p + 1
    // Columns past the count of a row keep the caller's old content, here the -7, so the count has
    // to be read before an abscissa is used.
    EXPECT_EQ(s.Plane3(1, 0), -7.0);
    EXPECT_EQ(s.Plane3(1, 5), 0.0);
  }
}

TEST(SolverOutput, ALayerNotReachingBothSidesHasRatioZeroAndItsFrontAsCrossing) {
  SlopeFixture s = StraightWedge();
  // The base rises 0.4 per metre from (12, 2). It reaches height 6 at x = 22, within 16 to 30 but
  // beyond the second layer's end at 15. It reaches height 3 at x = 14.5, before the third layer
  // starts at 25. REINFOUT holds the three crossings first, then the three ratios.
  s.reinf = {{50, 16, 30, 6, 1, 1, 0}, {50, 13, 15, 6, 1, 1, 0}, {50, 25, 38, 3, 1, 1, 0}};
  s.Solve();
  EXPECT_NEAR(s.REINFOUT[0], 22.0, 1e-12);
  EXPECT_EQ(s.REINFOUT[1], 13.0);
  EXPECT_EQ(s.REINFOUT[2], 25.0);
  EXPECT_EQ(s.REINFOUT[3], 1.0);
  EXPECT_EQ(s.REINFOUT[4], 0.0);
  EXPECT_EQ(s.REINFOUT[5], 0.0);
}

TEST(SolverContract, ABrokenCallAnswersSevenAndWritesNothing) {
  struct Case {
    const char* what;
    std::function<void(SlopeFixture&)> change;
  };
  static const double nan = std::nan("");
  // With a single interface IFACE[5] is column p + 1 of its row, the vertex count. The 0.5 is not
  // zero itself but leaves no whole vertex.
  const std::vector<Case> cases = {
      {"no interface", [](SlopeFixture& s) { s.NIF = 0; }},
      {"NIFPT below 2", [](SlopeFixture& s) { s.NIFPT = 1; }},
      {"negative NCONC", [](SlopeFixture& s) { s.NCONC = -1; }},
      {"negative NDIST", [](SlopeFixture& s) { s.NDIST = -1; }},
      {"no water vertex", [](SlopeFixture& s) { s.NWAT = 0; }},
      {"negative NREINF", [](SlopeFixture& s) { s.NREINF = -1; }},
      {"a vertex count above NIFPT", [](SlopeFixture& s) { s.IFACE[0 + 5 * 1] = 6; }},
      {"a vertex count of 0", [](SlopeFixture& s) { s.IFACE[0 + 5 * 1] = 0.5; }},
      {"a vertex count that is not a number", [](SlopeFixture& s) { s.IFACE[0 + 5 * 1] = nan; }},
      {"interface abscissas backwards", [](SlopeFixture& s) { s.IFACE[2] = 30; }},
      {"slip abscissas backwards", [](SlopeFixture& s) { s.SLIP[1] = 5; }},
      {"a slip surface without width", [](SlopeFixture& s) { s.SLIP[1] = s.SLIP[0]; }},
      {"a soil value that is not a number", [](SlopeFixture& s) { s.SOIL[1] = nan; }},
      {"an infinite load", [](SlopeFixture& s) { s.CONC[1] = INFINITY; }},
      {"a distributed load from right to left", [](SlopeFixture& s) { s.DIST[2] = s.DIST[0]; }},
      {"a layer from right to left", [](SlopeFixture& s) { s.REINF[2] = s.REINF[1] - 1; }},
      {"a starting factor that is not a number", [](SlopeFixture& s) { s.FSINIT = nan; }},
  };
  for (const Case& c : cases) {
    SlopeFixture s = StraightWedge();
    // One entry of each sort, so that the cases writing into CONC, DIST and REINF have something
    // to spoil.
    s.conc = {{25, 10}};
    s.dist = {{21, 5, 30, 5}};
    s.reinf = {{50, 16, 30, 6, 1, 1, 0}};
    // Packing comes before the change, and Solve(false) does not repeat it; a new packing would
    // overwrite the spoiled value.
    s.Pack();
    c.change(s);
    const std::vector<double> iface = s.IFACE;
    EXPECT_EQ(s.Solve(false), kContractBroken) << c.what;
    EXPECT_EQ(s.FS, -1.0) << c.what;
    EXPECT_EQ(s.REINFOUT, std::vector<double>(2, -5.0)) << c.what;
    // Bytes are compared because one case puts a NaN into IFACE. A NaN is unequal to itself, so
    // operator== would report a change where there is none.
    EXPECT_EQ(std::memcmp(iface.data(), s.IFACE.data(), iface.size() * sizeof(double)), 0) << c.what;
  }
}

TEST(SolverContract, ColumnSevenOfTheLayersIsNotRead) {
  SlopeFixture s = StraightWedge();
  s.reinf = {{50, 16, 30, 6, 1, 1, 0}};
  const int code = s.Solve();
  const double fs = s.FS;
  s.Pack();
  // If the column were used, the NaN would spread into the factor or break the contract, so an
  // equal code and an exactly equal FS show that it is passed over.
  s.REINF[6] = std::nan("");
  EXPECT_EQ(s.Solve(false), code);
  EXPECT_EQ(s.FS, fs);
}

// Calls on several threads at once answer what a call alone answers.
TEST(SolverConcurrency, CallsOnSeveralThreadsDoNotDisturbEachOther) {
  // The four slopes differ, so state shared between calls would mix unequal values and show up as
  // a difference.
  std::vector<SlopeFixture> slopes(4, StraightWedge());
  slopes[1].reinf = {{50, 16, 30, 6, 1, 1, 0}};
  slopes[2].soils = {{25, 5, 19, 20}};
  slopes[3].water = {{0, -0.8}, {40, 15.2}};
  std::vector<double> alone;
  for (auto& s : slopes) {
    s.Solve();
    alone.push_back(s.FS);
  }
  std::vector<std::thread> threads;
  // Sized before the threads start: each thread appends to its own entry only, and the outer
  // vector does not reallocate under them.
  std::vector<std::vector<double>> found(slopes.size());
  for (std::size_t t = 0; t < slopes.size(); ++t) {
    threads.emplace_back([&, t] {
      // Solve writes its results into the fixture, so each thread works on its own copy.
      SlopeFixture s = slopes[t];
      for (int i = 0; i < 20; ++i) {
        s.Solve();
        found[t].push_back(s.FS);
      }
    });
  }
  for (auto& t : threads) t.join();
  for (std::size_t t = 0; t < slopes.size(); ++t)
    for (double fs : found[t]) EXPECT_EQ(fs, alone[t]) << t;
}

// Lines that zig-zag across each other and a slip surface of twenty vertices with one long
// segment among short ones: more crossings and working vertices than the tables made room for.
TEST(SolverRobustness, ZigZagsAndCrowdedSlipVerticesRunClean) {
  SlopeFixture s;
  std::vector<Point> ground, second;
  for (int i = 0; i <= 20; ++i) {
    ground.push_back({2.0 * i, 10.0 + (i % 2 == 0 ? 0.0 : 1.0)});
    // The second line lies 0.5 above the ground at even vertices and 2.5 below it at odd ones, so
    // the two cross in every step of 2 m. The water line swings further, from 10.7 to 8.3, and
    // crosses both.
    second.push_back({2.0 * i, 9.0 + (i % 2 == 0 ? 1.5 : -0.5)});
  }
  s.interfaces = {ground, second};
  s.soils = {{30, 5, 18, 20}, {28, 8, 19, 21}};
  s.water.clear();
  for (int i = 0; i <= 20; ++i) s.water.push_back({2.0 * i, 9.5 + (i % 2 == 0 ? 1.2 : -1.2)});
  // Nineteen vertices drop from (1, 12) to (1.36, 3), and the last one lies 37.64 m further on.
  for (int i = 0; i < 19; ++i) s.slip.push_back({1.0 + 0.02 * i, 12.0 - 0.5 * i});
  s.slip.push_back({39.0, 12.0});
  s.reinf = {{40, 0, 40, 9.8, 1, 1, 0}, {40, 0, 40, 10.2, 1, 1, 0}};
  const int code = s.Solve();
  // Which result comes out is left open. The input must only be accepted, since 7 is the broken
  // contract, and FS must be a number.
  EXPECT_GE(code, 0);
  EXPECT_LE(code, 6);
  EXPECT_TRUE(std::isfinite(s.FS));
}

TEST(SolverFuzzSeeds, Replay) {
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int code = fuzz::OneSlopeInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const std::string name = entry.path().filename().string();
    if (name == "wedge.seed" || name == "layered-circle.seed") {
      EXPECT_TRUE(code == kSolved || code == kOscillated || code == kFellBelowFirst) << name << " " << code;
    }
    // Expectations go by file name because the order of a directory listing is unspecified. A seed
    // not named here or above only has to run to its end.
    const std::map<std::string, int> expected{{"one-slip-vertex.seed", kTooFewSlipVertices},
                                              {"backwards-slip.seed", kContractBroken},
                                              {"steep-base.seed", kBaseTooSteep}};
    if (const auto it = expected.find(name); it != expected.end()) {
      EXPECT_EQ(code, it->second) << name;
    }
    ++files;
  }
  // Five seeds are named above. Without this count an empty directory would pass.
  EXPECT_GE(files, 5);
}

}  // namespace
}  // namespace velt::slopesolver::test
