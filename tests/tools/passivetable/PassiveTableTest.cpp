// The passive coefficient table: the method against the published entries, and the checked-in
// header against the generator and against the shape every lookup relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <initializer_list>
#include <numbers>

#include "PassiveTable.h"
#include "engines/earthpressure/PassiveCoefficientTable.h"

namespace velt {
namespace {

// What the method gives for one cell, K rows and reduction rows alike.
double MethodValue(int row, int col) {
  if (row < kPassiveReductionRow) {
    const double phi = PassiveRowPhiDeg(row);
    return PassiveCoefficientByCharacteristics(phi, PassiveRowAlphaDeg(row), PassiveColumnBetaDeg(col), phi);
  }
  return PassiveReductionByCharacteristics(row - kPassiveReductionRow, PassiveReductionRatio(col));
}

// How closely the method reproduces the published entries. The K entries (full wall friction)
// agree to within 4.9 % (mean 2.7 %), except the level-ground phi = 45 entry at beta = 35, which
// stands out of its own row's trend (153, 174, 240: steps of 14 % and 38 % where the neighbours
// step by 27 % and 15 %) and is met to 9.7 %. The reductions for partial friction refer to the
// table's own full-friction entry, as the published ones do (their smooth-face value is Rankine's
// coefficient over it, which the method meets exactly); the published ones lie above the method's
// by up to 4.1 % at phi = 30 and up to 9.1 % at phi = 45, mean 2.6 % over all the given reductions.
TEST(PassiveTable, MethodReproducesThePublishedEntries) {
  double sumK = 0, sumRho = 0;
  int countK = 0, countRho = 0;
  for (const PassiveTableEntry& e : GivenPassiveEntries()) {
    const double dev = std::abs(MethodValue(e.row, e.column) / e.value - 1);
    if (e.row < kPassiveReductionRow) {
      const bool outOfTrend = e.row == 39 && e.column == 7;
      EXPECT_LT(dev, outOfTrend ? 0.098 : 0.050) << "row " << e.row << " column " << e.column;
      sumK += dev;
      ++countK;
    } else {
      EXPECT_LT(dev, e.row == 79 ? 0.091 : 0.041) << "row " << e.row << " column " << e.column;
      sumRho += dev;
      ++countRho;
    }
  }
  EXPECT_LT(sumK / countK, 0.027);
  EXPECT_LT(sumRho / countRho, 0.027);
  // A smooth face is Rankine's case, which the method meets exactly.
  for (const int row : {76, 79}) {
    const double phi = PassiveRowPhiDeg(30 + row - kPassiveReductionRow) * std::numbers::pi / 180;
    const double rankine = (1 + std::sin(phi)) / (1 - std::sin(phi));
    EXPECT_NEAR(MethodValue(row, 5) * PassiveCoefficientTable[30 + row - kPassiveReductionRow][0], rankine, 1e-3 * rankine);
  }
}

// The engine composes the coefficient for partial friction as K(delta = -phi) rho; for a vertical
// face and level ground the computed reduction rows make that product the method's own coefficient
// (to the four digits of the rounding).
TEST(PassiveTable, ComputedReductionsComposeToTheMethodsCoefficient) {
  for (int j = 1; j < 10; ++j) {
    if (j == 6 || j == 9) continue;  // published rows
    const double phi = 5.0 * j;
    for (int col = 1; col < kPassiveReductionColumns; ++col) {
      const double composed = PassiveCoefficientTable[30 + j][0] * PassiveCoefficientTable[kPassiveReductionRow + j][col];
      const double method = PassiveCoefficientByCharacteristics(phi, 0, 0, PassiveReductionRatio(col) * phi);
      EXPECT_NEAR(composed, method, 3e-4 * method) << "phi " << phi << " column " << col;
    }
  }
}

// The rounding of computed cells and the published entries, as the header holds them.
TEST(PassiveTable, CheckedInHeaderIsWhatTheGeneratorPrints) {
  std::ifstream in(VELT_SOURCE_DIR "/engines/earthpressure/PassiveCoefficientTable.h", std::ios::binary);
  ASSERT_TRUE(in) << "cannot read the checked-in table";
  std::ostringstream text;
  text << in.rdbuf();
  const PassiveTable built = BuildPassiveTable(ComputePassiveTable());
  EXPECT_EQ(text.str(), FormatPassiveTableHeader(built));
  for (int row = 0; row < kPassiveRows; ++row)
    for (int col = 0; col < kPassiveColumns; ++col)
      EXPECT_EQ(PassiveCoefficientTable[row][col], built[row][col]) << row << " " << col;
}

TEST(PassiveTable, PublishedEntriesStandExactly) {
  for (const PassiveTableEntry& e : GivenPassiveEntries())
    EXPECT_EQ(PassiveCoefficientTable[e.row][e.column], e.value) << "row " << e.row << " column " << e.column;
  // Two the engine's own checks lean on: Rankine for a smooth vertical face, phi = 30, and 1 for phi = 0.
  EXPECT_NEAR(PassiveCoefficientTable[36][0] * PassiveCoefficientTable[76][5], 3.0, 0.002);
  EXPECT_EQ(PassiveCoefficientTable[30][0], 1.0);
}

TEST(PassiveTable, ZerosWhereTheSlopeExceedsFrictionAndBeyondTheReductionColumns) {
  for (int row = 0; row < kPassiveReductionRow; ++row)
    for (int col = 0; col < kPassiveColumns; ++col) {
      if (PassiveColumnBetaDeg(col) > PassiveRowPhiDeg(row))
        EXPECT_EQ(PassiveCoefficientTable[row][col], 0.0) << row << " " << col;
      else
        EXPECT_GT(PassiveCoefficientTable[row][col], 0.0) << row << " " << col;
    }
  for (int row = kPassiveReductionRow; row < kPassiveRows; ++row)
    for (int col = kPassiveReductionColumns; col < kPassiveColumns; ++col)
      EXPECT_EQ(PassiveCoefficientTable[row][col], 0.0) << row << " " << col;
}

// K grows with phi and with the slope, and falls as the face leans into the soil (alpha up, row
// group down); the reduction falls as the friction ratio falls and never exceeds 1.
TEST(PassiveTable, CoefficientsAreMonotonic) {
  const auto& t = PassiveCoefficientTable;
  for (int row = 0; row < kPassiveReductionRow; ++row)
    for (int col = 0; col < kPassiveColumns; ++col) {
      if (PassiveColumnBetaDeg(col) > PassiveRowPhiDeg(row)) continue;
      if (col > 0) {
        EXPECT_GT(t[row][col], t[row][col - 1]) << "slope, row " << row << " column " << col;
      }
      if (row % 10 < 9) {
        EXPECT_GT(t[row + 1][col], t[row][col]) << "phi, row " << row << " column " << col;
      }
      // With little friction the soil is nearly a liquid, whose pressure per length of face,
      // gamma l cos alpha, is even in alpha; the ordering by alpha sets in from phi = 10.
      if (row >= 10 && PassiveRowPhiDeg(row) >= 10) {
        EXPECT_GT(t[row][col], t[row - 10][col]) << "alpha, row " << row << " column " << col;
      }
    }
  for (int row = kPassiveReductionRow; row < kPassiveRows; ++row) {
    EXPECT_EQ(t[row][0], 1.0);
    for (int col = 1; col < kPassiveReductionColumns; ++col) {
      if (row == kPassiveReductionRow) {
        EXPECT_EQ(t[row][col], 1.0);
      } else {
        EXPECT_LT(t[row][col], t[row][col - 1]) << "ratio, row " << row << " column " << col;
      }
    }
  }
}

// The method's own reductions fall with phi at every ratio below 1 (the published rows 76 and 79
// sit above their computed neighbours, so the mixed table is not checked this way).
TEST(PassiveTable, ComputedReductionsFallWithFriction) {
  for (int col = 1; col < kPassiveReductionColumns; ++col) {
    double previous = MethodValue(kPassiveReductionRow, col);
    for (int j = 1; j < 10; ++j) {
      const double rho = MethodValue(kPassiveReductionRow + j, col);
      EXPECT_LT(rho, previous) << "phi " << 5 * j << " column " << col;
      previous = rho;
    }
  }
}

}  // namespace
}  // namespace velt
