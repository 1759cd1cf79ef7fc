#pragma once
// A polygonal slip surface by Sarma's method with inclined dividing planes. The mass above the
// polygon is cut into slices by one plane through every interior polygon point; for a trial factor
// of safety F the strengths are reduced (c/F, atan(tan phi / F)) and the critical horizontal
// acceleration coefficient Kc of the mass is found; the factor of safety is the F at which Kc
// equals the task's horizontal coefficient kh. The planes' inclinations are then varied, and on
// request the polygon's points, towards the lowest factor.
//
// Result codes: 0 computed, 1 no factor found, 2 a dividing plane passes a rigid body, 3 a slice
// leaves the soil regions. Internal errors of the unit "St_SarmaInc" end the analysis.

#include "St_Slope.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace velt::stab {

inline constexpr std::int32_t kSarmaComputed = 0;
inline constexpr std::int32_t kSarmaNoFactor = 1;
inline constexpr std::int32_t kSarmaRigidPlane = 2;
inline constexpr std::int32_t kSarmaRegion = 3;

// What the solver reads of the slope: Kc at a trial factor.
class IKcSource {
 public:
  virtual ~IKcSource() = default;
  virtual double Kc(double F) = 0;
  // Set when a slice rebuilt for the current trial left the soil regions: the trial is void.
  virtual bool RegionProblem() const { return false; }
};

// Finds F with Kc(F) = kh by bracketing, a descent with shrinking steps, re-steepening and the
// secant method. Mode 1 starts from scratch, mode 2 near a known factor F0.
class TSarmaSolver {
 public:
  // The ways a solve went, as bits of Branches.
  enum Branch : std::uint32_t {
    kBracketFailed = 1u << 0,
    kDescentCrossed = 1u << 1,
    kDescentFlattened = 1u << 2,
    kDescentTooLong = 1u << 3,
    kFineCrossed = 1u << 4,     // the refined descent reached the target while still steepening
    kFineFlattened = 1u << 5,   // ... or not: re-steepening follows
    kFineTooLong = 1u << 6,
    kResteepCrossed = 1u << 7,
    kResteepFlattened = 1u << 8,
    kResteepTooLong = 1u << 9,
    kSecantTooHigh = 1u << 10,  // the bracket lies near the start: restart with the first step
    kSecantNotConverged = 1u << 11,
    kSecantOutside = 1u << 12,  // converged outside its bracket
    kSecantConverged = 1u << 13,
    kRegionAbort = 1u << 14,
    kRestartLimit = 1u << 15,
  };

  // F gets the factor; false when none was found (mode 1) or the trial was void.
  bool Solve(IKcSource& Source, std::int32_t Mode, double F0, double Kh, double& F);

  std::uint32_t Branches = 0;  // of the last solve
  std::int32_t Restarts = 0;
  std::int32_t KcCalls = 0;
  bool Failure = false;  // the bracketing of mode 1 found nothing

 private:
  struct Abort {};
  enum class Descent { Crossed, Flattened, TooLong };
  double Eval(IKcSource& Source, double F);
  Descent Descend(IKcSource& Source, bool Variable, double Fixed, std::int32_t MaxSteps, std::int32_t& Steps);

  double kh_ = 0, h_ = 0, f1_ = 0, k1_ = 0, f2_ = 0, k2_ = 0, sigma_ = 0, sigmap_ = 0;
};

// The polygonal analysis on a prepared slope.
class TSarmaPolygon : public IKcSource {
 public:
  struct TPlane {
    TXYPt P{0, 0}, G{0, 0};
    double Delta = 0;  // from the vertical [rad], positive with its top to the right
    double D = 0;      // length
    double C = 0, Fi = 0, PW = 0;
    double H = 0;      // height of the normal force's point of action above P
  };
  struct TSlice {
    double B = 0, Alfa = 0, L = 0, Cb = 0, Fib = 0;
    double W = 0, Q = 0, U = 0;
    double H1 = 0, V1 = 0, H2 = 0, V2 = 0, M1 = 0, M2 = 0;
    double Xc = 0, Yc = 0;
    // The solution at the last Kc.
    double N = 0, T = 0, Position = 0;
  };

  explicit TSarmaPolygon(TStabSlope& Slope);

  // Takes the polygon (x ascending), widens the analysed range, makes the planes vertical, tests
  // them against rigid bodies, decides which anchors act and builds every slice: 0, 2 or 3.
  std::int32_t Prepare(const std::vector<TXYPt>& Points);
  // As Prepare, with the dividing planes' tops given (the end planes stay vertical).
  std::int32_t Prepare(const std::vector<TXYPt>& Points, const std::vector<TXYPt>& Tops);
  // The whole analysis from Prepare on: the solution, the plane search, the polygon search when
  // Optimise, the anchors' lengths. Improved runs after each better surface.
  std::int32_t Analyse(const std::vector<TXYPt>& Points, bool Optimise, const std::function<void(double)>& Improved,
                       double& F);

  double Kc(double F) override;
  bool RegionProblem() const override { return region_; }
  bool Solve(std::int32_t Mode, double F0, double& F);
  // Solution admissible: no negative shear on planes or bases, every base normal within its base.
  bool Admissible() const;
  // Varies the interior planes' inclinations (steps 10, 3 and 1 degrees) from the factor F.
  void OptimizePlanes(double& F);
  // Moves the polygon's points towards a lower factor; returns with the better surface, or with
  // the starting one when the search ended worse.
  void SearchPolygon(double& F, const std::function<void(double)>& Improved);
  // Rebuilds every slice with vertical planes; false on a region problem.
  bool ResetPlanes();

  std::int32_t Count() const { return static_cast<std::int32_t>(P_.size()); }
  const std::vector<TXYPt>& Points() const { return P_; }
  std::vector<TXYPt> Tops() const;
  const TPlane& Plane(std::int32_t J) const { return planes_[J]; }   // from 1
  const TSlice& Slice(std::int32_t I) const { return slices_[I]; }   // from 1
  double Interslice(std::int32_t J, double& X) const {
    X = x_[J];
    return e_[J];
  }

  TSarmaSolver Solver;

 private:
  // Builds slice I (from 1) and its right plane's strength and pore force; false on a region
  // problem.
  bool BuildSlice(std::int32_t I);
  bool BuildAll();
  // The top of plane J at inclination Delta; false when the plane misses the terrain.
  bool PlaneTop(std::int32_t J, double Delta, TXYPt& G) const;
  bool PlaneHitsRigid(std::int32_t J) const;
  void DecideAnchors();
  void AnchorLengths();
  void Strength(const TXYPt& A, const TXYPt& B, double AngleDeg, bool Vertical, double& C, double& Fi,
                bool& Problem) const;
  double PoreForce(const TXYPt& A, const TXYPt& B) const;
  double Heights(std::int32_t J) const;
  bool MovePoint(std::int32_t I, const TXYPt& To);
  double Trial(std::int32_t I, const TXYPt& To, double Fc, bool& Valid, bool& Admissible);

  TStabSlope& S;
  double xmin_ = 0, xmax_ = 0, ylow_ = 0, yhigh_ = 0;
  bool region_ = false;
  std::vector<TXYPt> P_;
  std::vector<TPlane> planes_;  // 1..n
  std::vector<TSlice> slices_;  // 1..n-1
  std::vector<double> e_, x_;   // interslice forces 1..n
  std::array<std::vector<double>, 11> k_;  // the Kc computation's terms, sized once per polygon
};

}  // namespace velt::stab
