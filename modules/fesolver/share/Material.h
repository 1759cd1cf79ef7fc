#pragma once
// A material type of the input: its law, elastic constants and the parameters of every law, and
// the material stiffness matrices that the elements use.

#include <functional>
#include <string>
#include <vector>

namespace velt::fesolver {

struct Element;
struct IntPoint;

enum MaterialLaw : int {
  kElastic = 0, kDoubleHook = 1, kKelvin = 2, kMaxwell = 3, kLeonov = 4, kMises = 5,
  kDruckerPrager = 6, kMohrCoulomb = 7, kBoer = 8, kCamClay = 9, kContactMC = 10, kContactJoint = 11,
};

inline constexpr double kDegree = 0.017453292519943295;

struct Viscoelastic {
  double modulus = 0, modulus_prev = 0;
  std::vector<double> Emu, Gmu, Cmu, time_mu, time_k;
  int set_moduli = 0, num_mu = 0, num_k = 0;
};

struct Material {
  std::string name;
  double ea = 0, et = 0, ga = 0, gt = 0, eur = 0, eaa = 0, tc11 = 0, tc22 = 0, tc33 = 0, nua = 0, nut = 0;
  double lambda = 0, kappa = 0, cc = 0, cs = 0, ks_in = 0, km = 0, e_in = 0, e_max = 0, s_kx = 0,
         s_ky = 0, s_kz = 0, m = 0, k0 = 0;
  double rho_m1 = 0, rho_m2 = 0, rho_m3 = 0, rho_m2sat = 0, rho_m3sat = 0, rho_w = 0;
  double a = 0, iy = 0, iz = 0, k = 0;
  double ax = 0, ay = 0, az = 0;
  double rt = 0, rc = 0, gf = 0;
  double d11 = 0, d12 = 0, d13 = 0, d22 = 0, d23 = 0, d33 = 0, d44 = 0, d55 = 0, d66 = 0;
  double t = 1.0;
  int elastic_system = 1;
  double h = 0, y = 0;
  int cone_fit = 4, cone_choice = 1;
  double psi = 0, c_in = 0, c_res = 0, phi_in = 0, phi_res = 0, alpha_in = 0, alpha_res = 0, h_c = 0,
         h_phi = 0, h_alpha = 0, ocr = 0, mcs = 0, pcp_in = 0;
  int flow_kind = 0;
  double spl[3] = {}, dpl[8] = {}, eyring[3] = {};
  double age = 0;
  Viscoelastic viscoelastic;
  int law = kElastic;
  double max_sigma = 0, y1 = 0, y2 = 0, y3 = 0, y12 = 0, y13 = 0, y23 = 0;
  double hill_f = 0, hill_g = 0, hill_h = 0, hill_l = 0, hill_m = 0, hill_n = 0;
  int criterion = 0;
  int flags = 0;  // 1 used in the stage, 2 viscous law
};

// Completes a material after its input line: defaults, degrees to radians, derived constants.
void MaterialSetup(Material& material);

// The tangent operators of the plastic and contact laws turn an elastic D into the tangent in
// place; a law whose operator this build lacks ends the run.
using TangentOperator = std::function<void(const Element&, IntPoint&, double* D)>;
void SetTangentOperator(int law, TangentOperator op);

// The material matrix (n x n row-major, n the element type's components) of the element's
// material at the point: elastic, or the tangent of the law.
void GetD(const Element& element, IntPoint& point, double* D, bool elastic);
void DElastic(const Element& element, IntPoint& point, double* D);
void DTangent(const Element& element, IntPoint& point, double* D);

}  // namespace velt::fesolver
