/*
 * Keeps the chain data of Kelvin, Maxwell and Leonov materials and turns them into a stiffness for
 * the present step. PrepareViscoelasticChains has to size the chain times first;
 * UpdateViscoelasticModuli then refills the moduli where asked and, for Kelvin and Maxwell,
 * condenses the chain into one incremental modulus. A Leonov modulus depends on the point, so
 * GetLeonovShearModulus sums it there. Time and step come from the global problem.
 */
#include "Viscoelastic.h"

#include "RunContext.h"
#include "share/Problem.h"

#include <cmath>

namespace velt::fesolver {

namespace {

constexpr int kChains = 10, kGrid = 70;

// Chain times are scaled by this factor wherever a chain's time factor is formed.
constexpr double kTimeScale = 0.014732466;

constexpr double kRelaxationTimes[kChains] = {9.989373,         99.047273,         977.010172,        9727.939016,
                                              96982.157002,     956971.375571,     9474211.235803,    93116119.856578,
                                              876269169.457194, 1e11};
constexpr double kKelvinModuli[kChains] = {3020, 2842512, 314502, 127285, 104520, 91476, 61462, 47708, 34009, 16332};
constexpr double kMaxwellModuli[kChains] = {3.214,  28.819999999999997, 68.85,   79.50999999999999, 85.88,
                                            118.85, 139.09,             173.236, 284.972,           2037.432};

// The working values of one material: times of the step and the exponent of the time function.
struct Context {
  double t = 0, dt = 0, q = 1;
};

Context InitGlobal(const Material& m) {
  if (m.flow_kind != 0 && m.flow_kind != 1)
    FE_STOP(Format("Error in function InitGlobal (dirichlet.c): unknown relaxation function for material %s\n",
                   m.name.c_str()));
  return {problem->current_time, problem->time_increment, m.flow_kind == 0 ? 1.0 : 2.0 / 3.0};
}

// The share (1 - exp(-x)) / x of a unit over the step, by its series where x is small; a share
// that underflows counts as 1.
double Share(double x, double series_below) {
  // For small x, 1 - exp(-x) loses digits by cancellation and x = 0 would divide by zero; the
  // series gives exactly 1 there. At x = 1 the closed form gives 0.632.
  double l = x > series_below ? (1 - std::exp(-x)) / x : 1 - x / 2 + x * x / 6;
  if (l < 1e-10) l = 1;
  return l;
}

}  // namespace

void PrepareViscoelasticChains(Material& m) {
  Viscoelastic& v = m.viscoelastic;
  v.num_k = kGrid;
  v.time_k.resize(kGrid);
  for (int i = 0; i < kGrid; ++i) v.time_k[i] = std::pow(10.0, i / 10.0);
  v.num_mu = kChains;
  v.time_mu.resize(kChains);
  for (int k = 0; k < kChains; ++k)
    v.time_mu[k] = m.law == kKelvin ? std::pow(10.0, k) : kRelaxationTimes[k];
  std::vector<double>& moduli = m.law == kKelvin ? v.Cmu : m.law == kMaxwell ? v.Emu : v.Gmu;
  // Growing the array adds zeros but keeps values already in it, so moduli given beforehand
  // survive.
  moduli.resize(kChains, 0.0);
}

void GetDirichletModuli(Material& m) {
  Viscoelastic& v = m.viscoelastic;
  if (v.set_moduli == 1) {
    switch (m.law) {
      case kKelvin:
        v.Cmu.assign(kKelvinModuli, kKelvinModuli + kChains);
        break;
      case kMaxwell:
        v.Emu.assign(kMaxwellModuli, kMaxwellModuli + kChains);
        break;
      case kLeonov:
        if (m.nua == 0) FE_STOP(Format("Material %d has 0.0 for Poisson ratio", m.law));
        v.Gmu.resize(kChains);
        // The Maxwell values serve as Young's moduli here: with nua = 0.25 the first becomes 3.214
        // / 2.5 = 1.2856.
        for (int i = 0; i < kChains; ++i) v.Gmu[i] = kMaxwellModuli[i] / (2 * (1 + m.nua));
        break;
      default:
        FE_STOP(Format("Function GetDirichletModuli() : unsupported material law %d ", m.law));
    }
  }
  // A material with an age is rewritten at every step; the others keep what they have.
  v.set_moduli = m.age != 0 ? 1 : 0;
}

void GetCurrentViscoelasticModulus(Material& m) {
  if (m.law != kKelvin && m.law != kMaxwell)
    FE_STOP(Format("Error in subroutine: GetCurrentViscoelasticModulus - unknown material type for material %s\n",
                   m.name.c_str()));
  const Context c = InitGlobal(m);
  Viscoelastic& v = m.viscoelastic;
  const std::vector<double>& moduli = m.law == kKelvin ? v.Cmu : v.Emu;
  double sum = 0;
  for (int i = 0; i < v.num_mu && i < static_cast<int>(v.time_mu.size()) && i < static_cast<int>(moduli.size()); ++i) {
    const double tau = v.time_mu[i] * kTimeScale;
    // The growth of (t / tau)^q over the step: just dt / tau when q is 1, while q = 2/3 needs t >=
    // dt, or pow gets a negative base and returns not a number.
    const double beta = std::pow(c.t / tau, c.q) - std::pow((c.t - c.dt) / tau, c.q);
    const double l = Share(beta, 1e-4);
    // Kelvin units sit in series, so compliances add; Maxwell units sit in parallel, so moduli
    // add. For a single unit of modulus 100 with l = 0.632, Kelvin sums 0.00368, hence a modulus
    // of about 272, and Maxwell gives 63.2.
    sum += m.law == kKelvin ? (1 - l) / moduli[i] : l * moduli[i];
  }
  if (m.law == kMaxwell) {
    v.modulus = sum;
    return;
  }
  // Every unit fully relaxed over the step (or no time passing) leaves no compliance to invert.
  if (sum == 0 || !std::isfinite(1 / sum))
    FE_STOP(Format("Error in subroutine: GetCurrentViscoelasticModulus - the Kelvin chain of material %s has no "
                   "finite modulus for this time step\n",
                   m.name.c_str()));
  v.modulus = 1 / sum;
}

void UpdateViscoelasticModuli(int& changed) {
  for (Material* m : problem->materials) {
    if (m->law != kKelvin && m->law != kMaxwell && m->law != kLeonov) continue;
    // Called for its check alone: a bad flow_kind stops the run before this material's moduli are
    // written, for Leonov too.
    InitGlobal(*m);
    GetDirichletModuli(*m);
    if (m->law == kLeonov) {
      changed = 1;
      continue;
    }
    GetCurrentViscoelasticModulus(*m);
    Viscoelastic& v = m->viscoelastic;
    // The threshold is absolute and compares with the previous refresh; changed is only raised, so
    // the caller's own request survives.
    if (std::fabs(v.modulus_prev - v.modulus) > 0.001) changed = 1;
    v.modulus_prev = v.modulus;
  }
}

void GetLeonovShearModulus(const Element& e, IntPoint& point) {
  const Material& m = *e.material;
  const Context c = InitGlobal(m);
  const Viscoelastic& v = m.viscoelastic;
  const double s = point.visco_state[2];
  double G = 0;
  // A zero s with a positive dt makes x infinite and the quotient 0, which Share turns into 1: the
  // units then count with their full moduli.
  for (int i = 0; i < v.num_mu && i < static_cast<int>(v.time_mu.size()) && i < static_cast<int>(v.Gmu.size()); ++i)
    G += Share(c.dt / (s * v.time_mu[i]), 0.001) * v.Gmu[i];
  point.visco_state[1] = G;
}

}  // namespace velt::fesolver
