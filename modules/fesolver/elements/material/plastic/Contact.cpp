/*
 * Returns interface stresses to a Coulomb friction surface, for a cohesive contact with a tension
 * limit and for a joint sliding on inclined asperities; one flag selects between them. A Law
 * object holds the parameters for one call, and F must run before b(), because it sets the opening
 * indicator. The stress update forms an elastic trial, then accepts it, zeroes it for an open
 * point, or corrects it iteratively. What it commits to the point's state and plastic_state
 * decides which tangent is built.
 */
#include "Contact.h"

#include "RunContext.h"
#include "share/Problem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

constexpr double kTolerance = 1e-10;
constexpr double kOpenStress = 1e-8;

// Unloading clears kLoading alone, which is enough to bring the elastic tangent back; kYielded and
// kTensionFailure stay set once they are raised here.
enum : int { kYielded = 0x2, kTensionFailure = 0x4, kLoading = 0x8 };

// plastic_state holds the stored plastic modulus, multiplier and opening indicator.
enum : int { kStoredH = 0, kStoredLambda = 1, kStoredOpen = 2 };

// 1 when the normal stress does not press the faces together.
double OpeningIndicator(double sn) { return (std::fabs(sn) <= kOpenStress || sn > kOpenStress) ? 1.0 : 0.0; }

bool IsOpen(double b) { return std::fabs(b - 1.0) < kTolerance; }

// One law at one point for the length of one call: the values it works with and the opening
// indicator that its yield function keeps.
class Law {
 public:
  Law(const Element& e, IntPoint& p, bool joint)
      : e_(e), p_(p), joint_(joint), n_(e.definition->num_components) {
    const Material& m = *e.material;
    phi_ = m.phi_in;
    if (joint_) {
      alpha0_ = alpha_ = p.joint_angle;
    } else {
      psi_ = m.psi;
      c_ = m.c_in;
      // The tension limit cannot lie beyond the apex of the friction line: c = 10 at 30 degrees
      // puts the apex at 17.3, so rt = 50 is cut to 17.3 and rt = 5 stays.
      t_ = std::min(m.rt, c_ / std::tan(phi_));
    }
  }

  int n() const { return n_; }
  double b() const { return b_; }
  double alpha() const { return alpha_; }
  void SetAlpha(double alpha) { alpha_ = alpha; }

  double F(const double* s) {
    RequireMode("YieldFunction");
    const double sn = s[n_ - 1];
    if (joint_) {
      b_ = OpeningIndicator(sn);
      const double ca = std::cos(alpha_), sa = std::sin(alpha_);
      // Shear and normal stress are turned onto the asperity plane; with alpha 0 they are s[0] and
      // sn themselves.
      const double T = s[0] * ca + sn * sa, N = sn * ca - s[0] * sa;
      return std::fabs(T) + N * std::tan(phi_);
    }
    if (p_.state & kTensionFailure) {
      b_ = OpeningIndicator(sn);
    } else if (sn > t_ + kTolerance) {
      // A tension failure is for good, so it is marked even outside the commit pass.
      b_ = 1;
      p_.state |= kTensionFailure;
    }
    return Shear(s) + sn * std::tan(phi_) - (1 - b_) * c_;
  }

  // The shear measure whose direction the normals follow: |τ| or the joint's |T|.
  double Shear(const double* s) const {
    if (joint_) return std::fabs(s[0] * std::cos(alpha_) + s[n_ - 1] * std::sin(alpha_));
    return n_ == 3 ? std::hypot(s[0], s[1]) : std::fabs(s[0]);
  }

  // Gradient n of the yield function and flow direction g at s.
  void Normals(const double* s, double* nv, double* gv) const {
    RequireMode("Normals");
    std::fill(nv, nv + n_, 0.0);
    std::fill(gv, gv + n_, 0.0);
    const double shear = Shear(s);
    if (joint_) {
      // Both vectors stay zero without a shear direction; Tangent_Contact then finds x = 0 and
      // keeps the elastic matrix.
      if (shear < kTolerance) return;
      const double ca = std::cos(alpha_), sa = std::sin(alpha_), tp = std::tan(phi_);
      const double sign = s[0] * ca + s[1] * sa < 0 ? -1.0 : 1.0;
      nv[0] = sign * ca - sa * tp;
      nv[1] = sign * sa + ca * tp;
      gv[0] = sign * ca;
      gv[1] = sign * sa;
      return;
    }
    if (shear >= kTolerance)
      for (int i = 0; i + 1 < n_; ++i) nv[i] = gv[i] = s[i] / shear;
    nv[n_ - 1] = std::tan(phi_);
    gv[n_ - 1] = std::tan(psi_);
  }

  // The asperity angle after a multiplier λ along g.
  double AngleAfter(double lambda, const double* gv) const {
    const Material& m = *e_.material;
    // Lambda is the total of the step, so the angle is counted from alpha0 and iterations do not
    // pile up changes. With alpha0 = 0.2, h_alpha = -5, |gv[0]| = 1 and lambda = 0.01 it is 0.15,
    // or alpha_res if that is larger.
    return std::max(alpha0_ + std::fabs(gv[0]) * lambda * m.h_alpha, m.alpha_res);
  }

 private:
  void RequireMode(const char* routine) const {
    const int mode = e_.definition->mode;
    const bool supported = joint_ ? mode == kPlaneInterface : (mode == kPlaneInterface || mode == kInterface3D);
    if (!supported)
      FE_STOP(Format("Error in subroutine: %s - unsupported type of element. Element #%d\n", routine, e_.number));
  }

  const Element& e_;
  IntPoint& p_;
  bool joint_;
  int n_;
  double phi_ = 0, psi_ = 0, c_ = 0, t_ = 0, alpha0_ = 0, alpha_ = 0;
  double b_ = 0;
};

void StressUpdate_Contact(const Element& e, IntPoint& point, double* stress, const double* dstrain, bool joint) {
  Problem& pr = *problem;
  Law law(e, point, joint);
  const int n = law.n();

  // Elastic predictor.
  std::vector<double> D(static_cast<size_t>(n) * n);
  GetD(e, point, D.data(), true);
  std::vector<double> trial(n);
  const double f = pr.forceddisp_factor;
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int j = 0; j < n; ++j) s += D[i * n + j] * dstrain[j];
    if (i < static_cast<int>(point.stress.size())) s += point.stress[i];
    if (i < static_cast<int>(point.stress_in.size())) s += f * point.stress_in[i];
    trial[i] = stress[i] = s;
  }
  const bool commit = pr.solution_flags & kFinalUpdate;
  const double trial_f = law.F(trial.data());
  const bool open = IsOpen(law.b());
  // The opening test is needed as well: at zero stress a contact that failed in tension has F = 0
  // but must not count as elastic.
  if (trial_f <= kTolerance && !open) {
    if (commit) {
      if (point.state & kYielded) point.state &= ~kLoading;
      point.plastic_state[kStoredOpen] = law.b();
    }
    return;
  }

  double lambda = 0;
  if (open) {
    std::fill(stress, stress + n, 0.0);
  } else {
    std::vector<double> sigma = trial, nv(n), gv(n), Dg(n);
    for (int count = 0;;) {
      const double F = law.F(sigma.data());
      if (F <= pr.ystol) break;
      // Without a shear direction the return has no direction either: the step fails like
      // any correction that cannot reach the surface.
      if (law.Shear(sigma.data()) < kTolerance) {
        std::copy(sigma.begin(), sigma.end(), stress);
        pr.status = 3;
        return;
      }
      law.Normals(sigma.data(), nv.data(), gv.data());
      double x = 0;
      for (int i = 0; i < n; ++i) {
        Dg[i] = 0;
        for (int j = 0; j < n; ++j) Dg[i] += D[i * n + j] * gv[j];
        x += nv[i] * Dg[i];
      }
      // With D = diag(100, 1000), tan(phi) = 0.5, c = 0, psi = 0 and trial (10, -10), F = 5, x =
      // 100 and lambda = 0.05, which gives (5, -10) and F = 0 in one pass. A changing joint angle
      // can take more passes.
      lambda += F / x;
      // The whole multiplier is applied to the trial each time, not an increment to the last
      // sigma.
      for (int i = 0; i < n; ++i) sigma[i] = trial[i] - lambda * Dg[i];
      if (joint) law.SetAlpha(law.AngleAfter(lambda, gv.data()));
      if (++count > pr.maxysiterations) {
        std::copy(sigma.begin(), sigma.end(), stress);
        // Status 3 reports the failure; leaving here skips the commit, so the stored multiplier
        // and joint angle remain.
        pr.status = 3;
        return;
      }
    }
    std::copy(sigma.begin(), sigma.end(), stress);
  }
  if (commit) {
    // A point that slides or opens changes the stiffness the next iteration needs.
    pr.solution_flags |= kAssembleStiffness;
    point.state |= kYielded | kLoading;
    point.plastic_state[kStoredOpen] = law.b();
    point.plastic_state[kStoredLambda] = lambda;
    if (joint) {
      point.plastic_state[kStoredH] = 0;
      point.joint_angle = law.alpha();
    }
  }
}

void Tangent_Contact(const Element& e, IntPoint& point, double* D, bool joint) {
  if ((point.state & (kYielded | kLoading)) != (kYielded | kLoading)) return;
  Law law(e, point, joint);
  const int n = law.n();
  // The opening is read from the last commit, because F is not called here and b() would still be
  // 0.
  if (IsOpen(point.plastic_state[kStoredOpen])) {
    std::fill(D, D + n * n, 0.0);
    return;
  }
  if (point.stress.size() < static_cast<size_t>(n)) return;
  std::vector<double> nv(n), gv(n), Dg(n, 0.0), nD(n, 0.0);
  law.Normals(point.stress.data(), nv.data(), gv.data());
  double x = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      Dg[i] += D[i * n + j] * gv[j];
      nD[j] += nv[i] * D[i * n + j];
    }
  for (int i = 0; i < n; ++i) x += nv[i] * Dg[i];
  // With the numbers of the stress update example, D becomes the rows (0, -500) and (0, 1000):
  // shear stress changes by -0.5 times the normal stress, as the friction line demands. Where gv
  // differs from nv, the matrix is generally not symmetric.
  if (std::fabs(x) > kTolerance)
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) D[i * n + j] -= Dg[i] * nD[j] / x;
}

}  // namespace

void StressUpdate_ContactMC(const Element& e, IntPoint& point, double* stress, const double* dstrain) {
  StressUpdate_Contact(e, point, stress, dstrain, false);
}

// The joint law takes plane interfaces only; its first yield evaluation stops the run for other
// element modes.
void StressUpdate_ContactJoint(const Element& e, IntPoint& point, double* stress, const double* dstrain) {
  StressUpdate_Contact(e, point, stress, dstrain, true);
}

void TangentOperator_ContactMC(const Element& e, IntPoint& point, double* D) { Tangent_Contact(e, point, D, false); }

void TangentOperator_ContactJoint(const Element& e, IntPoint& point, double* D) { Tangent_Contact(e, point, D, true); }

}  // namespace velt::fesolver
