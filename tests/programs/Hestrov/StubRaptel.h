#pragma once
// The stand-in solver library of the binding's tests: it answers scripted result codes and
// factors in turn and keeps a copy of every argument of its last call.

#include <cstdint>
#include <vector>

struct TStubCall {
  std::int32_t Counts[7] = {};  // n, m, nF, nQ, nW, nS, nR
  std::vector<double> Interfaces, Soils, Point, Distributed, Water, Slip, Reinforcements;
  double Required = 0, FactorOnEntry = -1;
  std::int32_t Calls = 0;
};

// Code and factor of each following call, repeated from the last when the script runs out;
// Results are written into every call's reinforcement results (two per layer, as many as fit).
using StubScriptFunction = void (*)(const std::int32_t* Codes, const double* Factors, std::int32_t Count,
                                    const double* Results, std::int32_t ResultCount);
using StubLastCallFunction = const TStubCall* (*)();
