/*
 * Finds the plan sides, and for an eccentric footing the column offset, by nested fixed-point
 * loops, because the footing's weight and eccentricities depend on the size being sought.
 * PlanSizeSearch runs one Search: Run sizes the sides for the pressure on the effective area,
 * rounds and trims them, then turns to Eccentric, or to CentricTooEccentric when the ratio is
 * above 1. All steps work on the caller's result record, so after a change of side or offset
 * Resultant must run, then Ratio, before the eccentricity ratio is read.
 */
#include "Vudid_Rozmery.h"

#include "QL_NumSupp.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>

namespace velt::footing {

namespace {

// Paired by index with kE, and rising as the lookup needs. The ends are eccentricity along one
// axis, 1/3 of the side, and equal eccentricities, 0.35355 in length or 0.25 in each direction.
constexpr std::array<double, 9> kV = {0.0,     11.0 / 32, 29.0 / 62, 17.0 / 30, 19.0 / 29,
                                      3.0 / 4, 5.0 / 6,   12.0 / 13, 1.0};
constexpr std::array<double, 9> kE = {1.0 / 3,  0.338378486, 0.342235299, 0.344818793, 0.346698716,
                                      0.35,     0.351461235, 0.35383612,  0.353553391};

// Gives 0 for 0, so a zero offset rebuilt as Sign(d) times a magnitude stays zero.
double Sign(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }
// An excess of up to 0.005 adds no step: 10.004 gives 10, while 12 gives 15.
double RoundUpTo5(double x) { return 5 * std::trunc((4.995 + x) / 5); }
double RoundDownTo5(double x) { return 5 * std::trunc(x / 5); }

class Search {
 public:
  Search(const TPlanSizeLoad& Load, TPlanSize& Size) : L(Load), S(Size) {}
  void Run();

 private:
  // Stands last in the loop conditions, so a loop that has settled uses up no pass. Error is
  // cleared only at the start of Run; an inner loop that runs out therefore marks the whole
  // search, though the remaining steps still run.
  bool Pass(int& Passes) {
    if (++Passes <= kPlanSizeMaxPasses) return true;
    S.Error = true;
    return false;
  }
  // The weight acts at the footing centre and adds no moment, while N acts at the column and adds
  // N·dx. The factor 1e-6 turns cm3 into m3: 200 x 200 x 50 cm at 25 kN/m3 weighs 50 kN. Run gets
  // here only with N of at least 1, which keeps the divisor from zero.
  void Resultant() {
    S.Ntot = S.x * S.y * L.h_eq * L.gama_c * 1e-6 + L.N;
    S.e_x = (L.H1 * L.h_eq + 100 * L.M1 + L.N * S.dx) / S.Ntot;
    S.e_y = (L.H2 * L.h_eq + 100 * L.M2 + L.N * S.dy) / S.Ntot;
  }
  // rho up to 1 is admissible; qx and qy are the unsigned components of the limit in the direction
  // of the present eccentricity. Relative eccentricities 0.1 and 0.2 give v = 0.5, a limit of
  // 0.3431 and rho = 0.65, with y as the major axis.
  void Ratio() {
    const double xi = S.e_x / S.x, eta = S.e_y / S.y, erel = std::hypot(xi, eta);
    bool xMajor = S.e_x != 0;
    double v = xMajor ? std::fabs(eta / xi) : 0.0;
    if (v > 1) v = 1 / v, xMajor = false;
    const double theta = std::atan(v), adm = AdmissibleEccentricity(v);
    qx = adm * (xMajor ? std::cos(theta) : std::sin(theta));
    qy = adm * (xMajor ? std::sin(theta) : std::cos(theta));
    rho = erel / adm;
  }
  // Side of the square that carries Ntot at Rd: 900 kN at 225 kPa needs 4 m2, hence 200 cm.
  double Side() const { return std::sqrt(S.Ntot * 1e4 / L.Rd); }
  // One side sized on the effective width until it settles.
  void SizeX() {
    int n = 0;
    double old = 0;
    do {
      old = S.x;
      // The effective width is the side less twice the eccentricity, so that much is added back. A
      // new side changes the weight and with it Ntot and e_x, hence the repetition.
      S.x = std::max(Side() + 2 * std::fabs(S.e_x), L.cx);
      Resultant();
    } while (std::fabs(S.x - old) >= 1 && Pass(n));
  }
  void SizeY() {
    int n = 0;
    double old = 0;
    do {
      old = S.y;
      S.y = std::max(Side() + 2 * std::fabs(S.e_y), L.cy);
      Resultant();
    } while (std::fabs(S.y - old) >= 1 && Pass(n));
  }
  // Sizing one side changes the common Ntot and so the other side's eccentricity; both repeat
  // until neither moves by 1 cm.
  void CentricSizing() {
    int n = 0;
    double x0 = 0, y0 = 0;
    do {
      x0 = S.x, y0 = S.y;
      SizeX();
      SizeY();
    } while ((std::fabs(S.x - x0) >= 1 || std::fabs(S.y - y0) >= 1) && Pass(n));
  }
  void RoundSizes() {
    S.x = RoundUpTo10(S.x);
    S.y = RoundUpTo10(S.y);
    Resultant();
  }
  // With StepY this splits a 5 cm move against the eccentricity by its direction: e of 3 and 4 cm
  // moves dx by 3 and dy by 4. The zero test avoids a division by zero.
  void StepX(double ex, double ey) {
    if (ex != 0) S.dx -= Sign(ex) * 5 / std::sqrt(ey * ey / (ex * ex) + 1);
  }
  void StepY(double ex, double ey) {
    if (ey != 0) S.dy -= Sign(ey) * 5 / std::sqrt(ex * ex / (ey * ey) + 1);
  }
  void OffsetStep() {
    const double ex = S.e_x, ey = S.e_y;
    StepX(ex, ey);
    StepY(ex, ey);
    Resultant();
  }
  bool FitsX() const { return S.x / 2 >= std::fabs(S.dx) + L.cx / 2; }
  bool FitsY() const { return S.y / 2 >= std::fabs(S.dy) + L.cy / 2; }
  bool PressureExceeded() const {
    const double A = (S.x - 2 * std::fabs(S.e_x)) * (S.y - 2 * std::fabs(S.e_y));
    return A <= 0 || S.Ntot * 1e4 / A > L.Rd;
  }
  // One 10 cm trim of the larger side (else of the other) that keeps the pressure and Keep.
  template <class Keep>
  void Trim(Keep KeepX, Keep KeepY) {
    // The side is changed in place because Resultant and the keep test read it. After a refused
    // trim rho may still belong to the refused size, so Ratio has to follow Trim.
    auto tryTrim = [&](double& side, Keep keep) {
      side -= 10;
      Resultant();
      if (!PressureExceeded() && keep()) return true;
      side += 10;
      Resultant();
      return false;
    };
    if (S.x > S.y) {
      if (!tryTrim(S.x, KeepX)) tryTrim(S.y, KeepY);
    } else {
      if (!tryTrim(S.y, KeepY)) tryTrim(S.x, KeepX);
    }
  }
  // The size at which the relative eccentricity reaches the admissible component q.
  double QuadraticSize(double q, double other, double M, double H) const {
    // Solves q·x·(weight + N) = k for x, the weight itself growing with x, which gives a·x² + b·x
    // - k = 0. Without weight it is linear: q = 1/3, N = 300 kN and M = 100 kNm give 10000 / 100 =
    // 100 cm.
    const double a = q * other * L.h_eq * L.gama_c * 1e-6, b = q * L.N;
    // The size follows the magnitude of the moment whichever its sign.
    const double k = std::fabs(100 * M + H * L.h_eq);
    if (std::fabs(a) < 1e-15) return b != 0 ? k / b : 0.0;
    double D = b * b + 4 * a * k;
    if (D < 0) D = b * b - 4 * a * k;
    double x = (-b - std::sqrt(D)) / (2 * a);
    if (x < 0) x = (std::sqrt(D) - b) / (2 * a);
    return x;
  }
  void Eccentric();
  void CentricTooEccentric();

  const TPlanSizeLoad& L;
  TPlanSize& S;
  double qx = 0, qy = 0, rho = 0;
};

void Search::Run() {
  S.Error = false;
  // The weight per area is the same for any plan size, so no enlargement can help here.
  if (L.h_eq * L.gama_c / 100 > L.Rd) {
    S.Error = true;
    S.x = S.y = 0;
    return;
  }
  if (L.N < 1) S.x = S.y = 0;
  S.Ntot = S.x * S.y * L.h_eq * L.gama_c * 1e-6 + L.N;
  if (S.Ntot < 1) {
    // Too little vertical force for an eccentricity to mean anything: a centred square grows until
    // the total passes 1 kN. With N = 0, h_eq = 50 and 25 kN/m3, 25 cm gives 0.78 kN and 30 cm
    // ends the loop.
    int n = 0;
    do {
      S.x += 5;
      S.y += 5;
      S.Ntot = S.x * S.y * L.h_eq * L.gama_c * 1e-6 + L.N;
      S.e_x = S.e_y = S.dx = S.dy = 0;
    } while (!(S.Ntot > 1) && Pass(n));
    return;
  }
  S.x = L.cx, S.y = L.cy, S.dx = S.dy = 0;
  Resultant();
  CentricSizing();
  RoundSizes();
  // Both conditions share the one template type Keep, and two lambdas never have the same type,
  // hence std::function.
  Trim<std::function<bool()>>([&] { return S.x >= L.cx; }, [&] { return S.y >= L.cy; });
  Ratio();
  if (L.Excentricka)
    Eccentric();
  else if (rho > 1)
    CentricTooEccentric();
  Resultant();
  Ratio();
}

void Search::Eccentric() {
  if (rho > 1) {
    int n = 0;
    double dx0 = 0, dy0 = 0;
    do {
      dx0 = S.dx, dy0 = S.dy;
      OffsetStep();
      // Two rounds, because clamping an offset moves the resultant, and the resizing that follows
      // changes the room left for the column.
      for (int twice = 0; twice < 2; ++twice) {
        if (!FitsX()) S.dx = Sign(S.dx) * (S.x - L.cx) / 2;
        if (!FitsY()) S.dy = Sign(S.dy) * (S.y - L.cy) / 2;
        Resultant();
        CentricSizing();
      }
      Ratio();
    } while ((std::fabs(S.dx - dx0) >= 0.5 || std::fabs(S.dy - dy0) >= 0.5) && rho >= 1 && Pass(n));
  }
  if (rho > 1) {
    int n = 0;
    do {
      OffsetStep();
      // From here the offset governs the size: the side is just long enough to put the column's
      // face at the footing's edge.
      S.x = 2 * std::fabs(S.dx) + L.cx;
      S.y = 2 * std::fabs(S.dy) + L.cy;
      Resultant();
      Ratio();
    } while (rho >= 1 && Pass(n));
    S.dx = Sign(S.dx) * RoundUpTo5(std::fabs(S.dx));
    S.dy = Sign(S.dy) * RoundUpTo5(std::fabs(S.dy));
    S.x = 2 * std::fabs(S.dx) + L.cx;
    S.y = 2 * std::fabs(S.dy) + L.cy;
    // The axis with the larger offset first: its offset 5 cm back while the ratio allows.
    const bool yFirst = std::fabs(S.dy) >= std::fabs(S.dx);
    // A refused step restores offset and side but not the resultant; the next attempt or the
    // Resultant after both brings it up to date. With a 40 cm column, an offset cut from 30 to 25
    // shortens the side from 100 to 90.
    auto shrink = [&](bool Y) {
      double& d = Y ? S.dy : S.dx;
      double& side = Y ? S.y : S.x;
      const double c = Y ? L.cy : L.cx, d0 = d, side0 = side;
      d = Sign(d) * std::max(0.0, std::fabs(d) - 5);
      side = 2 * std::fabs(d) + c;
      Resultant();
      Ratio();
      if (rho <= 1) return true;
      d = d0, side = side0;
      return false;
    };
    if (!shrink(yFirst)) shrink(!yFirst);
    Resultant();
    return;
  }
  if (!(rho > 0.001)) return;
  {
    int n = 0;
    double dx0 = 0, dy0 = 0, sx = 0, sy = 0;
    do {
      // Signs before the step: once an eccentricity changes sign the offset has passed the balance
      // point and the loop ends.
      sx = Sign(S.e_x), sy = Sign(S.e_y);
      dx0 = S.dx, dy0 = S.dy;
      bool clampX = false, clampY = false;
      OffsetStep();
      for (int twice = 0; twice < 2; ++twice) {
        if (clampX) {
          StepX(S.e_x, S.e_y);
          Resultant();
        }
        if (FitsX()) {
          SizeX();
        } else {
          clampX = true;
          S.dx = Sign(S.dx) * (S.x - L.cx) / 2;
          Resultant();
        }
        if (clampY) {
          StepY(S.e_x, S.e_y);
          Resultant();
        }
        if (FitsY()) {
          SizeY();
        } else {
          clampY = true;
          S.dy = Sign(S.dy) * (S.y - L.cy) / 2;
          Resultant();
        }
      }
      Ratio();
    } while ((std::fabs(S.dx - dx0) >= 0.5 || std::fabs(S.dy - dy0) >= 0.5) && rho >= 0.01 &&
             Sign(S.e_x) == sx && Sign(S.e_y) == sy && Pass(n));
  }
  S.dx = Sign(S.dx) * RoundDownTo5(std::fabs(S.dx));
  S.dy = Sign(S.dy) * RoundDownTo5(std::fabs(S.dy));
  Resultant();
  CentricSizing();
  // One more 5 cm on the axis with the smaller offset, else on the other, while the column fits.
  const bool pIsY = std::fabs(S.dx) >= std::fabs(S.dy);
  // A refused step restores the offset but keeps the sides of the trial, so CentricSizing must run
  // again when both axes refuse.
  auto grow = [&](bool Y) {
    double& d = Y ? S.dy : S.dx;
    const double d0 = d;
    d = Sign(d) * (std::fabs(d) + 5);
    Resultant();
    CentricSizing();
    if (Y ? FitsY() : FitsX()) return true;
    d = d0;
    Resultant();
    return false;
  };
  if (!grow(pIsY) && !grow(!pIsY)) CentricSizing();
  RoundSizes();
  Trim<std::function<bool()>>([&] { return 2 * std::fabs(S.dx) + L.cx <= S.x; },
                              [&] { return 2 * std::fabs(S.dy) + L.cy <= S.y; });
  Ratio();
  double rho0 = rho;
  if (rho0 > 0.001) {
    // The rounded sides stay fixed and only the offset moves. rho0 drops with a step kept in x, so
    // the step in y is measured against that result.
    for (bool Y : {false, true}) {
      double& d = Y ? S.dy : S.dx;
      const double d0 = d;
      d = Sign(d) * (std::fabs(d) + 5);
      Resultant();
      Ratio();
      if ((Y ? FitsY() : FitsX()) && rho <= rho0) {
        rho0 = rho;
      } else {
        d = d0;
        Resultant();
        Ratio();
      }
    }
  }
}

void Search::CentricTooEccentric() {
  // The inner loop holds qx and qy fixed; the outer one renews them, since new sides turn the
  // direction of the eccentricity, and ends with rho between 0.9 and 1.001. An axis whose
  // component is zero takes its side from the required area over the other effective width.
  int n = 0;
  do {
    int inner = 0;
    double x0 = 0, y0 = 0;
    do {
      x0 = S.x, y0 = S.y;
      const double A = S.Ntot * 1e4 / L.Rd;
      const double wy = S.y - 2 * std::fabs(S.e_y);
      S.x = std::max(qx != 0 ? QuadraticSize(qx, S.y, L.M1, L.H1) : (wy > 0 ? A / wy : S.x), L.cx);
      const double wx = S.x - 2 * std::fabs(S.e_x);
      S.y = std::max(qy != 0 ? QuadraticSize(qy, S.x, L.M2, L.H2) : (wx > 0 ? A / wx : S.y), L.cy);
    } while ((std::fabs(S.x - x0) >= 1 || std::fabs(S.y - y0) >= 1) && Pass(inner));
    Resultant();
    Ratio();
  } while (!(std::fabs(rho - 1) <= 0.1 && rho <= 1.001) && Pass(n));
  RoundSizes();
  Trim<std::function<bool()>>(
      [&] {
        Ratio();
        return S.x >= L.cx && rho <= 1;
      },
      [&] {
        Ratio();
        return S.y >= L.cy && rho <= 1;
      });
}

}  // namespace

double AdmissibleEccentricity(double v) {
  // The index stops at the last entry, so v = 1 uses the last interval. For v = 0.5 the interval
  // is 29/62 to 17/30 and the result 0.3431.
  std::size_t i = 1;
  while (i < kV.size() - 1 && !(v < kV[i])) ++i;
  return velt::LinearInterpolate(kV[i - 1], kV[i], v, kE[i - 1], kE[i]);
}

double RoundUpTo10(double x) { return 10 * std::trunc((9.99 + x) / 10); }

void PlanSizeSearch(const TPlanSizeLoad& Load, TPlanSize& Size) { Search(Load, Size).Run(); }

}  // namespace velt::footing
