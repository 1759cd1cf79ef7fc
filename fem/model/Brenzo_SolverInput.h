#pragma once
// The solver input file of one construction stage: the plain text that holds the whole task for
// the nonlinear solver (mesh, element and material types, materials, supports, loads, the active
// parts of the mesh and the solver settings). One file describes one stage; earlier stages reach
// the solver only through the restart files named in its problem description.
//
// Numbers are written with "." as the decimal point whatever the locale. The file is written
// completely or not at all: on an I/O error it is removed and the error reaches the caller, so a
// run never hands the solver a half-written task. Main thread only.

#include <cstdint>
#include <string>

class TBrenzoFaze;
class TQLZemina;

namespace velt::fem {

// What the writer tells while it works: a step's text, then its percentage.
class ISolverInputProgress {
 public:
  virtual ~ISolverInputProgress() = default;
  virtual void Text(const std::u16string& Text) = 0;
  virtual void Position(double Percent) = 0;
};

// Fixed point with Decimals decimals, blanks removed; a value that rounds to zero has no sign.
std::string SolverFixed(double Value, std::int32_t Decimals);
// The same right-aligned in Width characters (wider when needed).
std::string SolverFixedW(double Value, std::int32_t Decimals, std::int32_t Width);
// A coordinate: four decimals when they give back the same number, else the shortest text that
// does, so that the solver reads every node where the mesh has it (a rounded node can turn a
// thin element inside out).
std::string SolverCoordinate(double Value);
// Exponent form with Decimals decimals ("1.2500E-03"); magnitudes below ZeroBelow print as zero.
std::string SolverExp(double Value, std::int32_t Decimals, double ZeroBelow);
// The title as one quoted token on its own line: double quotes and control characters become
// blanks, so the title can never add a line or end its quotes early.
std::string SolverTitle(const std::string& Title);

// Field widths of the values written right-aligned (loads, load points, pore pressures and K0
// stresses); the reader accepts the blanks after "=".
inline constexpr std::int32_t kSolverForceWidth = 10;
inline constexpr std::int32_t kSolverPointWidth = 10;

// The largest Poisson's ratio the solver is given (its elements lock as the ratio nears 0.5), and so
// the largest K0 = nu / (1 - nu) that the standard computation of the geostatic stress reaches:
// that computation turns an entered K0 into nu = K0 / (1 + K0).
inline constexpr double kSolverMaxPoisson = 0.49;
inline constexpr double kStandardGeostaticMaxK0 = kSolverMaxPoisson / (1.0 - kSolverMaxPoisson);

// Whether the standard computation of the geostatic stress gives the soil the K0 entered for it:
// false for a soil whose entered K0 serves for the geostatic stress and lies above
// kStandardGeostaticMaxK0 (the K0 procedure takes the entered value as it is).
bool StandardGeostaticGivesK0(const TQLZemina& Soil);
// The input check of a first stage whose geostatic stress is computed the standard way: the text
// that names the first soil of an active region whose entered K0 that computation cannot give, and
// the K0 procedure that can; empty when there is none, or when the stage is not the first or takes
// the K0 procedure.
std::string GeostaticK0Finding(const TBrenzoFaze& Stage);

// Writes the stage's solver input for analysis Kind (0 stress, 1 safety factor by strength
// reduction) to FileName, overwriting it. Raises on an internal error or an I/O error; either way
// no file is left behind, and the stage's message list holds what the sections reported.
void WriteSolverInputFile(TBrenzoFaze& Stage, std::int32_t Kind, const std::string& FileName,
                          ISolverInputProgress* Progress);

}  // namespace velt::fem
