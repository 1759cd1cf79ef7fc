#include "HXMath.h"

#include <algorithm>
#include <cmath>

namespace velt {

namespace {

// Nearest integer, halves to even (the processor's default rounding).
double Nint(double X) { return std::nearbyint(X); }

double FloorByNint(double L) {
  double N = Nint(L);
  return N > L ? N - 1.0 : N;
}

// Upper bound of the tick counts; a count beyond it means a step far too small for the range.
constexpr int MaxCount = 1000000;
// Upper bound of the steps tried while searching for the wanted count.
constexpr int MaxSearch = 100000;

// Writes the five format properties the axis routines own; a failing setter raises.
void WriteFormat(IFloatFormatAttr* Format, double AbsMin, int32_t DecPlaces, bool ExpAlways) {
  using format::ToVariantBool;
  com::OleCheck(Format->set_AbsMin(AbsMin));
  com::OleCheck(Format->set_DecPlaces(DecPlaces));
  com::OleCheck(Format->set_ExpPlaces(2));
  com::OleCheck(Format->set_ExpSigned(ToVariantBool(false)));
  com::OleCheck(Format->set_ExpAlways(ToVariantBool(ExpAlways)));
}

void SetFormat(IFloatFormatAttr* Format, double Step, double Max, double E) {
  if (!Format) return;
  WriteFormat(Format, std::min(Step / 1000.0, 1e-6),
              (Step <= 1e-6 || Step >= 10.0) ? 3 : static_cast<int32_t>(std::fabs(E)) + 1,
              Step <= 1e-6 || Max >= 1e6);
}

void SetDegenerateFormat(IFloatFormatAttr* Format, double Min) {
  if (!Format) return;
  // log10 of a value that is not positive has no decimal order; such a Min takes 3 places anyway.
  WriteFormat(Format, std::min(Min / 1000.0, 1e-6),
              (Min <= 1e-6 || Min >= 10.0) ? 3 : static_cast<int32_t>(std::fabs(Nint(std::log10(Min)))) + 1,
              Min <= 1e-6 || Min >= 1e6);
}

bool DegenerateRange(double Min, double Max) {
  if (Min == Max) return true;
  return Min != 0.0 && Nint(std::log10(std::fabs(Min))) - Nint(std::log10(Max - Min)) > 9;
}

bool UsableStep(double Step) { return Step != 0.0 && std::isfinite(Step); }

// The nice step for Count values or intervals: step0 snapped to half a decade below it, then moved
// by that unit until the count is as near to Count as the step allows.
double NiceStep(double Step0, int Count, int (*Counter)(double, double, double), double Min,
                double Max, double& E, int& N) {
  E = FloorByNint(std::log10(Step0));
  const double Unit = 5.0 * std::pow(10.0, E - 1.0);
  double Step = SnapToStep(Step0, Unit, 0.0);
  N = Counter(Min, Max, Step);
  if (N == Count) return Step;
  double Above = Step, Below = Step;  // candidates with counts above and below (or at) Count
  int NAbove = N, NBelow = N;
  if (N > Count) {
    // Larger steps give fewer values.
    // A range that straddles zero never covers in one interval: the walk is bounded.
    for (int Guard = 0; NBelow > Count && Guard < MaxSearch; ++Guard) {
      Above = Below;
      NAbove = NBelow;
      Below += Unit;
      NBelow = Counter(Min, Max, Below);
    }
    // Nearer count wins; on a tie the candidate with more values.
    if (NBelow == Count || Count - NBelow < NAbove - Count) { N = NBelow; return Below; }
    N = NAbove;
    return Above;
  }
  for (int Guard = 0; NAbove < Count && Above - Unit >= Unit * 0.5 && Guard < MaxSearch; ++Guard) {
    Below = Above;
    NBelow = NAbove;
    Above -= Unit;
    NAbove = Counter(Min, Max, Above);
  }
  if (NAbove < Count) { N = NAbove; return Above; }
  if (NAbove - Count <= Count - NBelow) { N = NAbove; return Above; }
  N = NBelow;
  return Below;
}

}  // namespace

int Sgn(double X) { return X < 0.0 ? -1 : (X > 0.0 ? 1 : 0); }

double SnapToStep(double Value, double Step, double Origin) {
  if (!UsableStep(Step)) return Value;
  const double D = Value - Origin;
  return Origin + Sgn(D) * std::trunc(std::fabs(D / Step) + 0.5) * std::fabs(Step);
}

bool SolvePlane3(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, double& B, double& C, double& A) {
  const double x1 = P1.X, y1 = P1.Y, z1 = P1.Z, x2 = P2.X, y2 = P2.Y, z2 = P2.Z, x3 = P3.X,
               y3 = P3.Y, z3 = P3.Z;
  const double D = x1 * y2 + x2 * y3 + x3 * y1 - x3 * y2 - x2 * y1 - x1 * y3;
  if (std::fabs(D) < 1e-10) return false;
  B = (z1 * y2 + z2 * y3 + z3 * y1 - z3 * y2 - z2 * y1 - z1 * y3) / D;
  C = (x1 * z2 + x2 * z3 + x3 * z1 - x3 * z2 - x2 * z1 - x1 * z3) / D;
  A = (x1 * y2 * z3 + x2 * y3 * z1 + x3 * y1 * z2 - x3 * y2 * z1 - x2 * y1 * z3 - x1 * y3 * z2) / D;
  return true;
}

int CountTicksInside(double Min, double Max, double Step) {
  if (!UsableStep(Step)) return 1;
  Step = std::fabs(Step);
  double First = SnapToStep(Min, Step, 0.0);
  if (First < Min) First += Step;
  const double K = Nint(First / Step);
  int N = 1;
  while (N < MaxCount && (K + N) * Step <= Max) ++N;
  return N;
}

int CountIntervalsCovering(double Min, double Max, double Step) {
  if (!UsableStep(Step)) return 1;
  Step = std::fabs(Step);
  double First = SnapToStep(Min, Step, 0.0);
  if (First > Min) First -= Step;
  const double K = Nint(First / Step);
  int N = 1;
  while (N < MaxCount && (K + N) * Step < Max) ++N;
  return N;
}

void AxisTicksInside(int Count, TDynamVektor& Values, IFloatFormatAttr* Format, double Min, double Max) {
  Values.clear();
  if (Min > Max || Count <= 1) RaiseInternalError("HXMath", 13);
  if (DegenerateRange(Min, Max)) {
    SetDegenerateFormat(Format, Min);
    return;
  }
  double E = 0.0;
  int N = 0;
  const double Step = NiceStep((Max - Min) / (Count - 1), Count, CountTicksInside, Min, Max, E, N);
  Values.resize(static_cast<size_t>(N));
  double First = SnapToStep(Min, Step, 0.0);
  if (First < Min) First += Step;
  Values[0] = First;
  const double I = Nint(First / Step);
  for (int J = 1; J < N; ++J) Values[static_cast<size_t>(J)] = (I + J) * Step;
  SetFormat(Format, Step, Max, E);
}

void AxisTicksCovering(int Count, TDynamVektor& Values, IFloatFormatAttr* Format, double Min, double Max) {
  Values.clear();
  if (Min > Max || Count < 0) RaiseInternalError("HXMath", 14);
  if (DegenerateRange(Min, Max)) {
    Values.push_back(Min);
    SetDegenerateFormat(Format, Min);
    return;
  }
  if (Count == 0) return;
  double E = 0.0;
  int N = 0;
  const double Step = NiceStep((Max - Min) / Count, Count, CountIntervalsCovering, Min, Max, E, N);
  Values.resize(static_cast<size_t>(N) + 1);
  double First = SnapToStep(Min, Step, 0.0);
  if (First > Min) First -= Step;
  Values[0] = First;
  const double I = Nint(First / Step);
  for (int J = 1; J <= N; ++J) Values[static_cast<size_t>(J)] = (I + J) * Step;
  Values[0] = Min;
  Values[static_cast<size_t>(N)] = Max;
  // Ends closer than a tenth of a step to their neighbour absorb it; the ends themselves stay.
  if (Values.size() > 2 && Values[1] - Values[0] < 0.1 * Step) Values.erase(Values.begin() + 1);
  const size_t L = Values.size() - 1;
  if (L >= 2 && Values[L] - Values[L - 1] < 0.1 * Step) {
    Values[L - 1] = Values[L];
    Values.pop_back();
  }
  SetFormat(Format, Step, Max, E);
}

void FormatForMagnitude(IFloatFormatAttr* Format, double X) {
  // Without a format a default one is set and dropped, so that nothing visible changes.
  com::ComPtr<IFloatFormatAttr> Scratch;
  if (!Format) {
    Scratch = NewDefaultFloatFormat();
    Format = Scratch.Get();
  }
  const double A = std::fabs(X);
  WriteFormat(Format, std::min(A / 1000.0, 1e-6),
              (A <= 1e-6 || A >= 0.1) ? 3 : static_cast<int32_t>(std::fabs(FloorByNint(std::log10(A)))) + 1,
              (A <= 1e-6 || A >= 1e6) && A != 0.0);
}

bool LinearInterpolate(double X1, double Y1, double X2, double Y2, double X, double& Y) {
  // Relative test; X1 = X2 = 0 would pass it and divide by zero, so equal abscissae are refused.
  if (std::fabs(X2 - X1) < std::fabs((X1 + X2) / 2.0) * 1e-20 || X1 == X2) return false;
  Y = Y1 + (Y2 - Y1) / (X2 - X1) * (X - X1);
  return true;
}

bool FindRootByBisection(const std::function<double(double)>& F, double& Root, double A, double B,
                         double TolX, double TolY) {
  SetUnsetDouble(Root);
  TolX = std::fabs(TolX);
  TolY = std::fabs(TolY);
  const double FA = F(A);
  const double FB = F(B);
  if (std::fabs(FA) <= TolY) { Root = A; return false; }
  if (std::fabs(FB) <= TolY) { Root = B; return false; }
  if (B - A < TolX) return true;
  do {
    Root = (A + B) / 2.0;
    const double FM = F(Root);
    if (FM == 0.0 || (std::fabs(A - B) < TolX && std::fabs(FM) < TolY)) return false;
    // Once the midpoint can no longer be told from an end, halving changes nothing any more.
    if (Root <= A || Root >= B) return false;
    if (FM * FB < 0.0) A = Root; else B = Root;
  } while (B - A >= 1e-15);
  return false;
}

}  // namespace velt
