#pragma once
// The wall verification: the structure as a rigid body on its footing base, checked for
// overturning, sliding, eccentricity of the normal force and bearing pressure under the effective
// width, from a stage's computed forces. It fills a verification record and writes the check
// report, line by line, into an output-checks object and, when asked, into a check section of a
// report. Modes 0 and 2 of the analysis settings verify by limit states (0.9 on the resisting
// side), mode 1 by safety factors against the required factors of the settings.
//
// The stage's VerifyWall hands its computed forces, structure outline, settings and its
// GetVerificationOptions hook to VerifyWall below. Main thread only.

#include "TL_Posouzeni.h"
#include "TL_SpoctenaSila.h"
#include "VeltVystup.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The verification writes texts of the wall unit "OBI_TL_ZEDINC_PAS" from text kZedIncTexts + 1 on.
extern std::int32_t ZedIncTextBase;

namespace velt::tl {

inline constexpr std::int32_t kZedIncTexts = 200;
// The Czech texts of the verification, k = 1.. after kZedIncTexts, as the report module holds them.
const std::vector<std::string>& ZedIncCzechTexts();

// What the stage's hook GetVerificationOptions may change.
struct TVerificationOptions {
  double ForceFactor = 1.0;            // c: multiplies every force
  double BaseWidth = 0.0;              // b: in as computed from the outline, out as used
  bool PrintFictitiousWidth = false;   // the abutment's fictitious footing width is printed
  bool Abutment = false;
  bool SlidingCheck = true;            // false: sliding is not checked (satisfied, 0 %)
};
using TVerificationOptionsHook = std::function<void(TVerificationOptions&)>;

// The analysis settings the verification reads.
struct TWallVerificationSettings {
  std::int32_t Mode = 2;        // 0 and 2 limit states, 1 safety factors
  double FSPreklopeni = 1.5;    // required factor against overturning (mode 1)
  double FSPosunuti = 1.5;      // required factor against sliding (mode 1)
};

// The utilisation of a check in per cent: Demand against Capacity, 999 when the capacity is
// negative against a positive demand, 1000 when it is zero, at most 10000; Satisfied below
// 100.00001 %.
void WallUtilisation(double& Percent, bool& Satisfied, double Demand, double Capacity);

// Verifies the wall standing on the footing base of Outline (points x, depth) under Forces
// (their points relative to the list's reference point, their M, Q, N about the base centre).
// Record receives the inputs it takes from the base soil (unless they are the user's), the
// missing design coefficients (1.0), the results, the check flags and utilisations; Checks (may
// be nil) and a new section "Výsledné posouzení" (kind 6) of Report (may be nil) receive the
// check report, the section after the list of inputs.
void VerifyWall(const TTLSpoctenaSilaList& Forces, const TXYPtList& Outline, const TWallVerificationSettings& Settings,
                const TVerificationOptionsHook& GetVerificationOptions, TTLPosouzeni& Record,
                velt::report::IVeltMemVystupChecks* Checks, velt::report::IVeltVystup* Report);

}  // namespace velt::tl
