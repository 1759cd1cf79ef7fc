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

#include "TL_Base.h"
#include "TL_Posouzeni.h"
#include "TL_SpoctenaSila.h"
#include "VeltVystup.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The verification writes texts of the engine's base unit "OBI_TL_BASE_PAS" (TLBaseTextBase)
// from text kZedIncTexts + 1 on, and its verdict lines through SetVerdictText.

namespace velt::tl {

inline constexpr std::int32_t kZedIncTexts = 200;
// The Czech texts of the verification, k = 1.. after kZedIncTexts, as the report module holds them.
const std::vector<std::string>& ZedIncCzechTexts();

// The stage's hook GetVerificationOptions: the options (force factor, fictitious width printed,
// abutment, sliding checked) and the base width b, in as computed from the outline, out as used.
using TVerificationOptionsHook = std::function<void(VerificationOptions&, double& BaseWidth)>;

// The analysis settings the verification reads.
struct TWallVerificationSettings {
  std::int32_t Mode = 2;        // 0 and 2 limit states, 1 safety factors
  double FSPreklopeni = 1.5;    // required factor against overturning (mode 1)
  double FSPosunuti = 1.5;      // required factor against sliding (mode 1)
};

// Verifies the wall standing on the footing base of Outline (points x, depth) under Forces
// (their points relative to the list's reference point, their M, Q, N about the base centre).
// Record receives the inputs it takes from the base soil (unless they are the user's), the
// missing design coefficients (1.0), the results, the check flags and utilisations; Checks (may
// be nil; the report it held is replaced, its check marks kept) and a new section "Výsledné
// posouzení" (kind 6) of Report (may be nil) receive the check report, the section after the list
// of inputs. A wall whose forces leave no normal force pressing on its base gets none of the four
// checks made (utilisation kUtilisationNotChecked), and the report says why.
void VerifyWall(const TTLSpoctenaSilaList& Forces, const TXYPtList& Outline, const TWallVerificationSettings& Settings,
                const TVerificationOptionsHook& GetVerificationOptions, TTLPosouzeni& Record,
                velt::report::IVeltMemVystupChecks* Checks, velt::report::IVeltVystup* Report);

// The stage's VerifyWall: its computed forces, its structure outline, the analysis settings of
// its document (the defaults without one) and its GetVerificationOptions hook.
void VerifyWall(const TTLFaze& Stage, TTLPosouzeni& Record, velt::report::IVeltMemVystupChecks* Checks,
                velt::report::IVeltVystup* Report);

}  // namespace velt::tl
