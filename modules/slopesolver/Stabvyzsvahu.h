// The solver call: reads and checks the arguments, runs the stages in their order and writes the
// results back. The library's export hands its arguments straight to Stabvyzsvahu.

#pragma once

#include <cstdint>

namespace velt::slopesolver {

struct SolverArguments {
  const std::int32_t *NIF, *NIFPT, *NCONC, *NDIST, *NWAT, *NSLIP, *NREINF;
  double* IFACE;
  const double *SOIL, *CONC, *DIST, *WATER, *SLIP, *REINF, *FSINIT;
  double* FS;
  double* REINFOUT;
};

// Result code as the export answers it. A call that breaks the argument contract (a count below
// its minimum, a vertex count above NIFPT, abscissas running backwards, a value that is not a
// finite number) answers kContractBroken and writes nothing.
std::int32_t Stabvyzsvahu(const SolverArguments& args);

}  // namespace velt::slopesolver
