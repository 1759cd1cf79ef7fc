#include "St_Search.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace velt::stab {

namespace {

// dxL, dxM, dyM, dxR of each pattern, in steps.
constexpr int kPatterns[22][4] = {
    {0, 0, 0, 0},    {1, -1, 1, 0},   {-1, 0, 1, 1},   {1, 1, 1, 1},    {-1, -1, 1, 0},  {1, 0, 1, -1},
    {-1, 1, 1, 0},   {1, 1, 1, 0},    {-1, 0, 1, -1},  {1, -1, -1, 0},  {-1, 0, -1, 1},  {1, 0, -1, 1},
    {-1, -1, -1, 0}, {0, 0, -1, -1},  {1, 0, -1, -1},  {-1, 1, -1, 0},  {1, 1, -1, 0},   {-1, 0, -1, -1},
    {-1, 0, -1, 0},  {1, 0, -1, 0},   {-1, 0, 1, 0},   {1, 0, 1, 0},
};

void Mark(VystupBishop& Result, double Value) {
  Result.StupenBishop = Value;
  Result.StupenPetterson = Value;
}

// Whether the circle, past its left end, dips under the terrain again inside the section (by the
// degree, as its ends were found). Such a circle leaves out a mass that would have to slide with
// it: its factors would be too low.
bool ComesBack(const TStabSlope& Slope, const SmPlochaKruh& Circle) {
  const TLine& terrain = Slope.Rozhrani[0];
  constexpr double kDeg = std::numbers::pi / 180.0;
  for (double t = std::floor(Circle.Alfa2) - 1; t >= -90; t -= 1) {
    const double x = Circle.Stred.X + Circle.R * std::sin(t * kDeg);
    const double y = Circle.Stred.Y - Circle.R * std::cos(t * kDeg);
    if (terrain.Covers(x) && terrain.At(x) > y + 1e-6) return true;
  }
  return false;
}

}  // namespace

double EvaluateCircle(TStabSlope& Slope, SmPlochaKruh& Circle, VystupBishop& Result) {
  std::string message;
  if (!Slope.TerrainRow) {
    Mark(Result, kNoCrossing);
    return kNoCrossing;
  }
  SlipCircleTerrainAngles(Circle.Stred, *Slope.TerrainRow, Circle.R, Circle.Alfa1, Circle.Alfa2, message);
  if (!message.empty()) {
    Mark(Result, kNoCrossing);
    return kNoCrossing;
  }
  if (std::fabs(Circle.Alfa1) < std::fabs(Circle.Alfa2)) {
    Mark(Result, kTurnedCircle);
    return kTurnedCircle;
  }
  if (ComesBack(Slope, Circle)) {
    Mark(Result, kNoCrossing);
    return kNoCrossing;
  }
  ComputeCircle(Slope, Circle, Result);
  return Result.StupenBishop;
}

TCircleSearchStats SearchCircle(TStabSlope& Slope, SmPlochaKruh& Circle, VystupBishop& Result, bool Optimise,
                                const std::function<void()>& Copy, const std::function<void()>& Event) {
  TCircleSearchStats stats;
  const double xmin = Slope.XMin, xmax = Slope.XMax;
  if (Optimise) {
    SmPlochaKruh best = Circle;
    VystupBishop scratch = Result;
    double step = (xmax - xmin) / 10;
    ComputeCircle(Slope, best, scratch);
    double fbest = scratch.StupenBishop;
    for (;;) {
      ++stats.Passes;
      int j = 0;
      while (j <= 21) {
        TXYPt l{0, 0}, m{0, 0}, r{0, 0};
        SlipCircleEndPoints(best, l, m, r);
        const int* d = kPatterns[j];
        l.X = std::min(std::max(l.X + d[0] * step, xmin + 0.001), xmax - 0.001);
        m.X = std::min(std::max(m.X + d[1] * step, xmin + 0.001), xmax - 0.001);
        r.X = std::max(std::min(r.X + d[3] * step, xmax - 0.001), xmin + 0.001);
        l.Y = Slope.TerrainAt(l.X);
        r.Y = Slope.TerrainAt(r.X);
        m.Y += d[2] * step;
        SmPlochaKruh trial{};
        VystupBishop result = scratch;
        double f = kNoCircle;
        if (CircleThrough3Points(l, m, r, trial))
          f = EvaluateCircle(Slope, trial, result);
        else
          Mark(result, kNoCircle);
        ++stats.Trials;
        Circle = trial;
        Result = result;
        if (Copy) Copy();
        if (f < 999 && Event) Event();
        // An invalid trial (a mark of 999 or more) never replaces the best circle, also where the
        // best one's own factor is a mark: the user's circle is kept rather than a broken trial.
        if (f < 999 && f < fbest) {
          best = trial;
          fbest = f;
          j = 1;
        } else {
          ++j;
        }
      }
      step /= 2;
      stats.LastStep = step;
      if ((xmax - xmin) / 2000 > step || stats.Passes >= 20) break;
    }
    if (Event) Event();
    Circle = best;
    if (Event) Event();
  }
  ComputeCircle(Slope, Circle, Result);
  if (Copy) Copy();
  if (Event) Event();
  return stats;
}

std::string CircleFactorMessage(double Factor) {
  if (Factor == kNoDriving)
    return "Smyková plocha neprochází zeminou s nenulovou objemovou tíhou, nic nepohání sesuv: stupeň stability "
           "nelze určit!";
  return {};
}

}  // namespace velt::stab
