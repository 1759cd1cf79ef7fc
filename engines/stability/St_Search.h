#pragma once
// The search for the critical circle: a pattern search over three points of the circle, the two
// where it meets the terrain and one below the middle of them, moved by a table of 22 patterns
// with a step that starts at a tenth of the analysed width and halves after every pass.
//
// Trial factors that mark an invalid circle: 1000 when no slip circle passes the three points,
// 3000 when its right terrain angle is smaller in magnitude than its left one, 7000 when its
// terrain angles cannot be found or when, past its left end, it dips under the terrain again.

#include "St_BishopInc.h"

#include <functional>
#include <string>

namespace velt::stab {

inline constexpr double kNoCircle = 1000.0;
inline constexpr double kTurnedCircle = 3000.0;
inline constexpr double kNoCrossing = 7000.0;

// The factors of one trial circle; its terrain angles are found first. Answers the Bishop factor
// or one of the invalid-circle values (then both factors hold it).
double EvaluateCircle(TStabSlope& Slope, SmPlochaKruh& Circle, VystupBishop& Result);

struct TCircleSearchStats {
  std::int32_t Passes = 0;
  std::int32_t Trials = 0;
  double LastStep = 0;
};

// Starting from Circle (its angles set), moves it towards the lowest Bishop factor when Optimise,
// then analyses it once more. Circle and Result always hold the last trial; Copy runs after each
// trial and after the last analysis so that the caller can show them, Event after every valid
// trial (factor below 999) and where the search reports its end.
TCircleSearchStats SearchCircle(TStabSlope& Slope, SmPlochaKruh& Circle, VystupBishop& Result, bool Optimise,
                                const std::function<void()>& Copy, const std::function<void()>& Event);

// The error to show for a circle's final factor, empty when the factor is a result: a circle
// whose mass has no weight (nothing drives it) has no factor of safety.
std::string CircleFactorMessage(double Factor);

}  // namespace velt::stab
