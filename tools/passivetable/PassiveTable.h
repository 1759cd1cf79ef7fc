#pragma once
// The passive earth-pressure coefficient table of the earth-pressure engine, 80 rows of 10:
// - rows 10 a + j (a = 0..6, j = 0..9): K for full passive wall friction (delta = -phi in the
//   engine's signs) at the back-face inclination alpha = 30 - 10 a degrees and phi = 5 j degrees,
//   column k for the ground slope beta = 5 k degrees; 0 where beta > phi;
// - rows 70 + j: the reduction rho = K(|delta| = r phi) / K(|delta| = phi) for a vertical face and
//   level ground, columns 0..5 for r = 1.0, 0.8, 0.6, 0.4, 0.2, 0.0; columns 6..9 are 0. The
//   denominator is the full-friction entry the table holds for that phi (row 30 + j, column 0), so
//   that the engine's product K(delta = -phi) rho is the method's own K for the partial friction.
//   The classical tables define their rho the same way: for a smooth face it is exactly Rankine's
//   coefficient over their own full-friction entry (3 / 6.42 = 0.467 at phi = 30, 5.83 / 33.5 =
//   0.174 at phi = 45), not over the exact one.
// The classical tables fix some entries; those are kept exactly as published, the rest are
// computed by the method of stress characteristics (PassiveStressCharacteristics.h).

#include <array>
#include <span>
#include <string>

#include "PassiveStressCharacteristics.h"

namespace velt {

using PassiveTable = std::array<std::array<double, 10>, 80>;

inline constexpr int kPassiveRows = 80;
inline constexpr int kPassiveColumns = 10;
inline constexpr int kPassiveReductionRow = 70;   // first row of the reduction coefficients
inline constexpr int kPassiveReductionColumns = 6;

struct PassiveTableEntry {
  int row;
  int column;
  double value;
};

// The entries the classical tables fix.
std::span<const PassiveTableEntry> GivenPassiveEntries();

// Geometry of a cell of the K rows.
double PassiveRowAlphaDeg(int row);
double PassiveRowPhiDeg(int row);
double PassiveColumnBetaDeg(int column);
// |delta| / phi of a column of the reduction rows.
double PassiveReductionRatio(int column);

// The full-friction coefficient the reduction of phi = 5 j degrees refers to: the given entry of
// row 30 + j, column 0, where there is one, else the method's value there rounded as the table
// holds it.
double PassiveFullFrictionReference(int j, const CharacteristicsResolution& resolution = {});

// The reduction coefficient for phi = 5 j degrees and |delta| = ratio phi (1 for ratio 1): the
// method's K for the partial friction over PassiveFullFrictionReference.
double PassiveReductionByCharacteristics(int j, double ratio, const CharacteristicsResolution& resolution = {});

// Every cell as the method gives it, unrounded and without the given entries (0 where beta > phi
// and in the unused reduction columns).
PassiveTable ComputePassiveTable(const CharacteristicsResolution& resolution = {});

// The table as checked in: computed cells rounded to four significant digits, given entries as
// given.
PassiveTable BuildPassiveTable(const PassiveTable& computed);

// The C++ header that holds the table (engines/earthpressure/PassiveCoefficientTable.h).
std::string FormatPassiveTableHeader(const PassiveTable& table);

}  // namespace velt
