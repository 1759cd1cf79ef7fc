// The export of libRaptel.so. Only this symbol leaves the library (see Raptel.map).

#include "Raptel.h"

#include "Stabvyzsvahu.h"

// Packs the seventeen addresses into one aggregate and returns the code of
// velt::slopesolver::Stabvyzsvahu unchanged. The brace list is positional: two pointers of the
// same type swapped here would still compile but feed the solver the wrong tables.
extern "C" __attribute__((visibility("default"))) std::int32_t STABVYZSVAHU(
    const std::int32_t* NIF, const std::int32_t* NIFPT, const std::int32_t* NCONC, const std::int32_t* NDIST,
    const std::int32_t* NWAT, const std::int32_t* NSLIP, const std::int32_t* NREINF, double* IFACE, const double* SOIL,
    const double* CONC, const double* DIST, const double* WATER, const double* SLIP, const double* REINF,
    const double* FSINIT, double* FS, double* REINFOUT) {
  return velt::slopesolver::Stabvyzsvahu(
      {NIF, NIFPT, NCONC, NDIST, NWAT, NSLIP, NREINF, IFACE, SOIL, CONC, DIST, WATER, SLIP, REINF, FSINIT, FS, REINFOUT});
}
