// The stand-in solver library: libRaptel.so in a folder of its own.

#include "../StubRaptel.h"

#include <algorithm>

namespace {

// The scripted answers: solver call k takes codes[k] and factors[k]. Until a script is set, a call
// returns 0 with a factor of 1.5 and writes no results.
std::vector<std::int32_t> codes{0};
std::vector<double> factors{1.5};
std::vector<double> results;
std::size_t next = 0;
TStubCall last;

// Null data gives Count zeros, so a recorded array has its full length either way.
std::vector<double> Copy(const double* Data, std::size_t Count) {
  return Data ? std::vector<double>(Data, Data + Count) : std::vector<double>(Count, 0.0);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void RaptelStubScript(const std::int32_t* Codes, const double* Factors,
                                                                        std::int32_t Count, const double* Results,
                                                                        std::int32_t ResultCount) {
  // Count has to be at least 1, because the solver call uses codes.size() - 1 as its highest
  // index.
  codes.assign(Codes, Codes + Count);
  factors.assign(Factors, Factors + Count);
  results.assign(Results, Results + ResultCount);
  next = 0;
  last = TStubCall{};
}

// The pointer leads to the one shared record, so the next solver call or script changes what it
// shows.
extern "C" __attribute__((visibility("default"))) const TStubCall* RaptelStubLastCall() { return &last; }

extern "C" __attribute__((visibility("default"))) std::int32_t STABVYZSVAHU(
    const std::int32_t* NIF, const std::int32_t* NIFPT, const std::int32_t* NCONC, const std::int32_t* NDIST,
    const std::int32_t* NWAT, const std::int32_t* NSLIP, const std::int32_t* NREINF, double* IFACE, const double* SOIL,
    const double* CONC, const double* DIST, const double* WATER, const double* SLIP, const double* REINF,
    const double* FSINIT, double* FS, double* REINFOUT) {
  // The call count is carried over the reset that clears the previous call's arrays.
  const std::int32_t calls = last.Calls + 1;
  last = TStubCall{};
  last.Calls = calls;
  const std::int32_t* counts[7] = {NIF, NIFPT, NCONC, NDIST, NWAT, NSLIP, NREINF};
  for (int i = 0; i < 7; ++i) last.Counts[i] = *counts[i];
  const auto n = static_cast<std::size_t>(*NIF), m = static_cast<std::size_t>(*NIFPT);
  last.Interfaces = Copy(IFACE, 3 * (m + 1) * n);
  last.Soils = Copy(SOIL, 4 * n);
  last.Point = Copy(CONC, 2 * static_cast<std::size_t>(*NCONC));
  last.Distributed = Copy(DIST, 4 * static_cast<std::size_t>(*NDIST));
  last.Water = Copy(WATER, 2 * static_cast<std::size_t>(*NWAT));
  last.Slip = Copy(SLIP, 2 * static_cast<std::size_t>(*NSLIP));
  last.Reinforcements = Copy(REINF, 7 * static_cast<std::size_t>(*NREINF));
  last.Required = *FSINIT;
  // FS carries a value in and the answer out, so it is recorded before being overwritten.
  last.FactorOnEntry = *FS;
  // The last entry repeats: with two codes, calls one to four use indices 0, 1, 1, 1.
  const std::size_t i = std::min(next, codes.size() - 1);
  ++next;
  *FS = factors[i];
  const std::size_t out = 2 * static_cast<std::size_t>(*NREINF);
  // The shorter length rules: two reinforcements make four slots, and three scripted results leave
  // the fourth untouched.
  for (std::size_t k = 0; k < out && k < results.size(); ++k) REINFOUT[k] = results[k];
  return codes[i];
}
