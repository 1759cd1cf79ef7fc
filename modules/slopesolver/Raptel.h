// The one export of the reinforced-slope solver library libRaptel.so, as its callers bind it.
// Every argument is passed by address; tables are stored column after column. The library keeps
// nothing between calls and may be entered from several threads at once.

#pragma once

#include <cstdint>

extern "C" {

// Counts NIF ... NREINF, the tables IFACE (plane 3 is written), SOIL, CONC, DIST, WATER, SLIP,
// REINF, the starting factor FSINIT; answers the factor in FS and per layer its crossing abscissa
// and anchorage ratio in REINFOUT. Returns the result code (velt::slopesolver::ResultCode).
std::int32_t STABVYZSVAHU(const std::int32_t* NIF, const std::int32_t* NIFPT, const std::int32_t* NCONC,
                          const std::int32_t* NDIST, const std::int32_t* NWAT, const std::int32_t* NSLIP,
                          const std::int32_t* NREINF, double* IFACE, const double* SOIL, const double* CONC,
                          const double* DIST, const double* WATER, const double* SLIP, const double* REINF,
                          const double* FSINIT, double* FS, double* REINFOUT);

using StabvyzsvahuFunction = decltype(&STABVYZSVAHU);
}
