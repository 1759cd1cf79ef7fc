/*
 * Builds the stress-strain matrix D of an integration point and completes a material's input data.
 * MaterialSetup fills in defaults, converts angles and derives constants, and has to run before
 * matrices are requested. GetD then picks the elastic or tangent route by law, and DElastic and
 * DTangent pick the routine by element mode. For plastic laws the tangent route first writes the
 * elastic matrix and then hands it to the operator registered for the law. The routines find their
 * element and point in one shared context.
 */
#include "Material.h"

#include "IntPoint.h"
#include "Mesh.h"
#include "RunContext.h"
#include "elements/material/Viscoelastic.h"
#include "elements/material/plastic/Boer.h"
#include "elements/material/plastic/CamClay.h"
#include "elements/material/plastic/Contact.h"
#include "elements/material/plastic/DruckerPrager.h"
#include "elements/material/plastic/Mises.h"
#include "elements/material/plastic/MohrCoulomb.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velt::fesolver {

namespace {

// The table is built on the first call, so SetTangentOperator can replace an entry at any time
// without depending on initialization order. Entries not filled here stay empty, which
// ApplyTangent checks before calling.
std::array<TangentOperator, 12>& Operators() {
  static std::array<TangentOperator, 12> ops = [] {
    std::array<TangentOperator, 12> builtin;
    builtin[kMises] = TangentOperator_Mises;
    builtin[kDruckerPrager] = TangentOperator_DruckerPrager;
    builtin[kMohrCoulomb] = TangentOperator_MohrCoulomb;
    builtin[kCamClay] = TangentOperator_CamClay;
    builtin[kBoer] = TangentOperator_Boer;
    builtin[kContactMC] = TangentOperator_ContactMC;
    builtin[kContactJoint] = TangentOperator_ContactJoint;
    return builtin;
  }();
  return ops;
}

// The element and point the matrix routines work on.
struct Context {
  // GetD, DElastic and DTangent set both pointers before any helper runs. There is one context for
  // all callers, so these functions must not run in several threads at once.
  const Element* element = nullptr;
  IntPoint* point = nullptr;
  const Material& mat() const { return *element->material; }
  int number() const { return element->number; }
} ctx;

// Zero stands for a value that was not given. The comparison is exact, so a tiny or negative value
// passes.
void Require(double value, const char* what) {
  if (value == 0) FE_STOP(Format("Element %d has 0.0 for %s", ctx.number(), what));
}

void Zero(double* D, int n) { std::fill(D, D + n * n, 0.0); }

// D must already hold the elastic matrix, as DTangent arranges, because the operator receives it
// as its starting point.
void ApplyTangent(int law, double* D) {
  const TangentOperator& op = Operators()[law];
  if (!op) FE_STOP(Format("Tangent operator of material law %d is not available in this build. Element #%d ", law, ctx.number()));
  op(*ctx.element, *ctx.point, D);
}

void DelastBeam(double* D) {
  // The cast lets a shear factor k of 0 be replaced by 1 in the material itself, where later calls
  // find it.
  Material& m = const_cast<Material&>(ctx.mat());
  Require(m.ea, "Young's modulus (E)");
  Require(m.ga, "shear modulus (G)");
  Require(m.a, "crossectional area (A)");
  if (m.k == 0) m.k = 1;
  Require(m.iz, "moment of inertia (Iz)");
  const int mode = ctx.element->definition->mode;
  if (mode == kBeam) {
    Zero(D, 3);
    D[0] = m.ea * m.a;
    D[4] = m.ea * m.iz;
    D[8] = m.ga * m.a * m.k;
  } else if (mode == kAxiBeam) {
    Zero(D, 5);
    const double nu = m.nua, w = 1 - nu * nu;
    // Rows 0 and 1 hold the axial and bending stiffness of one direction, rows 3 and 4 those of
    // the other, and row 2 the shear. Poisson's ratio couples 0 with 3 and 1 with 4.
    D[0] = D[3 * 5 + 3] = m.ea * m.a / w;
    D[1 * 5 + 1] = D[4 * 5 + 4] = m.ea * m.iz / w;
    D[2 * 5 + 2] = m.ga * m.a * m.k;
    D[0 * 5 + 3] = D[3 * 5 + 0] = nu * m.ea * m.a / w;
    D[1 * 5 + 4] = D[4 * 5 + 1] = nu * m.ea * m.iz / w;
  } else {
    FE_STOP(Format("Error in subroutine: DelastBeam - unsupported type of beam element. Element #%d\n", ctx.number()));
  }
}

void DElasticInterface(double* D, int n) {
  const Material& m = ctx.mat();
  Zero(D, n);
  D[0] = m.tc11;
  // The second diagonal term: index 3 for n = 2 and index 4 for n = 3.
  D[n + 1] = m.tc22;
  if (n == 3) D[8] = m.tc33;
}

void DElasticPStress(double* D) {
  const Material& m = ctx.mat();
  Zero(D, 3);
  if (m.elastic_system == 0) {
    Require(m.d11, "D(1,1) component of the material stiffness matrix");
    Require(m.d22, "D(2,2) component of the material stiffness matrix");
    Require(m.d33, "D(3,3) component of the material stiffness matrix");
    D[0] = m.d11;
    D[1] = D[3] = m.d12;
    D[4] = m.d22;
    D[8] = m.d33;
  } else if (m.elastic_system == 1) {
    Require(m.ea, "Young's modulus (E)");
    const double E = m.ea;
    double G, nu;
    // A given shear modulus takes precedence over nua: E = 200 and G = 80 give nu = 200 / 160 - 1
    // = 0.25.
    if (m.ga != 0) {
      G = m.ga;
      nu = E / (2 * G) - 1;
    } else {
      nu = m.nua;
      G = E / (2 * (1 + nu));
    }
    D[0] = D[4] = E / (1 - nu * nu);
    D[1] = D[3] = nu * E / (1 - nu * nu);
    D[8] = G;
  } else {
    FE_STOP(Format("Incorrect material system selected with the PLANE STRESS element. Element #%d\n", ctx.number()));
  }
}

// The transversely isotropic plane-strain matrix, z the axis.
void TransversePStrain(double* D, double Ea, double Et, double nua, double Gt) {
  // The components are ordered x, y, xy shear, z. Equal moduli give the isotropic matrix: Ea = Et
  // = 1000, nua = 0.25 and Gt = 400 lead to c = 800 and l = 400, so the normal diagonal is 1200
  // and the coupling 400. In that isotropic case c grows without bound as nua nears 0.5.
  const double c = -1 / (1 / Gt - 4 / Et + 4 * nua * nua / Ea), l = 2 * nua * c;
  Zero(D, 4);
  D[0] = D[5] = Gt + c;
  D[1] = D[4] = c - Gt;
  D[3] = D[7] = D[12] = D[13] = l;
  D[10] = Gt;
  D[15] = Ea + l * l / c;
}

// The loading bit of the point's state selects the modulus: ea when set, eur when cleared. Cam
// clay starts from a bulk modulus instead, so K = 100 with nua = 0.25 gives E = 150 and G = 60.
void ElasticModuli(double& E, double& G) {
  const Material& m = ctx.mat();
  IntPoint& p = *ctx.point;
  if (m.law == kCamClay) {
    double K;
    if (p.state & kLoadingModulus) {
      K = p.bulk_modulus;
      Require(K, "Bulk modulus (K)");
    } else {
      Require(m.kappa, "kappa modulus (kappa)");
      // Index 2 is the shear component, so the mean takes entries 0, 1 and 3.
      const double mean = p.stress.size() >= 4 ? (p.stress[0] + p.stress[1] + p.stress[3]) / 3 : 0.0;
      K = -mean / m.kappa / (1 + p.void_ratio);
    }
    E = 3 * K * (1 - 2 * m.nua);
  } else if (p.state & kLoadingModulus) {
    E = m.ea;
  } else {
    E = m.eur;
    Require(E, "Young's modulus (Eur)");
  }
  G = E / (2 * (1 + m.nua));
}

void DElasticPStrain(double* D) {
  const Material& m = ctx.mat();
  if (m.elastic_system == 0) {
    Require(m.d11, "D(1,1) component of the material stiffness matrix");
    Require(m.d22, "D(2,2) component of the material stiffness matrix");
    Require(m.d66, "D(3,3) component of the material stiffness matrix");
    Require(m.d33, "D(4,4) component of the material stiffness matrix");
    // The shear term d66 sits in the third row and d33 in the fourth, which is why the messages
    // above number them by position.
    const double values[16] = {m.d11, m.d12, 0, m.d13, m.d12, m.d22, 0, m.d23,
                               0,     0,     m.d66, 0, m.d13, m.d23, 0, m.d33};
    std::copy(values, values + 16, D);
  } else if (m.elastic_system == 1) {
    // An isotropic material without a Poisson ratio is a valid one (nu = 0): the formula holds.
    double E, G;
    ElasticModuli(E, G);
    TransversePStrain(D, E, E, m.nua, G);
  } else if (m.elastic_system == 2) {
    Require(m.ea, "axial Young's modulus (Ea)");
    Require(m.nua, "axial Poisson ratio (nua)");
    Require(m.et, "transverse Young's modulus (Et)");
    // Without a transverse shear modulus, it follows from the transverse Young's modulus and
    // ratio, as in an isotropic plane.
    const double Gt = m.gt != 0 ? m.gt : m.et / (2 * (1 + m.nut));
    TransversePStrain(D, m.ea, m.et, m.nua, Gt);
  } else {
    FE_STOP(Format("Incorrect material system selected with the PLANE STRAIN element. Element #%d\n", ctx.number()));
  }
}

void DElasticSolid(double* D) {
  const Material& m = ctx.mat();
  Zero(D, 6);
  if (m.elastic_system == 0) {
    const double diag[6] = {m.d11, m.d22, m.d33, m.d44, m.d55, m.d66};
    for (int i = 0; i < 6; ++i)
      if (diag[i] == 0)
        FE_STOP(Format("Element %d has 0.0 for D(%d,%d) component of the material stiffness matrix",
                       ctx.number(), i + 1, i + 1));
    D[0] = m.d11, D[1] = D[6] = m.d12, D[2] = D[12] = m.d13;
    D[7] = m.d22, D[8] = D[13] = m.d23, D[14] = m.d33;
    D[21] = m.d44, D[28] = m.d55, D[35] = m.d66;
    return;
  }
  double Ea, Et, nua, Ga, Gt;
  if (m.elastic_system == 1) {
    Require(m.ea, "Young's modulus (E)");
    Ea = Et = m.ea;
    // As in plane stress, a given shear modulus decides and the ratio is derived from it. Setting
    // Et to Ea and Gt to Ga lets the transverse formula below serve the isotropic case too.
    if (m.ga != 0) {
      Ga = m.ga;
      nua = Ea / (2 * Ga) - 1;
    } else {
      nua = m.nua;
      Ga = Ea / (2 * (1 + nua));
    }
    Gt = Ga;
  } else if (m.elastic_system == 2) {
    Require(m.ea, "axial Young's modulus (Ea)");
    Require(m.ga, "axial Shear modulus (Ga)");
    Require(m.nua, "axial Poisson ratio (nua)");
    Require(m.et, "transverse Young's modulus (Et)");
    Ea = m.ea, Et = m.et, nua = m.nua, Ga = m.ga;
    Gt = m.gt != 0 ? m.gt : m.et / (2 * (1 + m.nut));
  } else {
    FE_STOP(Format("Incorrect material system selected with the PLANE STRAIN element. Element #%d\n", ctx.number()));
  }
  // The same constants as in TransversePStrain, but z is now the third component and the shears
  // come last. The two shears that involve the axis take Ga, and the one in the isotropic plane
  // takes Gt.
  const double c = -1 / (1 / Gt - 4 / Et + 4 * nua * nua / Ea), l = 2 * nua * c;
  D[0] = D[7] = Gt + c;
  D[1] = D[6] = c - Gt;
  D[2] = D[8] = D[12] = D[13] = l;
  D[14] = l * l / c + Ea;
  D[21] = D[28] = Ga;
  D[35] = Gt;
}

void ViscousMatrix(double* D, int n) {
  const Material& m = ctx.mat();
  if (m.elastic_system != 1)
    FE_STOP(Format("Error in subroutine: DViscosPStress - only isotropic material is allowed with viscoelastic analysis. Element #%d\n",
                   ctx.number()));
  // The stiffness comes from the viscoelastic modulus and not from ea. Unlike in DElasticPStrain,
  // a Poisson ratio of 0 ends the run here.
  const double nu = m.nua, E = m.viscoelastic.modulus;
  Require(nu, "Poisson ratio");
  Zero(D, n);
  const double G = E / (2 * (1 + nu));
  if (n == 3) {
    D[0] = D[4] = E / (1 - nu * nu);
    D[1] = D[3] = nu * E / (1 - nu * nu);
    D[8] = G;
    return;
  }
  const double a = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu)), b = E * nu / ((1 + nu) * (1 - 2 * nu));
  // With four components the shear is at index 2 and z at index 3; with six, the normal components
  // come first. For E = 1000 and nu = 0.25, a is 1200 and b is 400.
  const std::vector<int> normal = n == 4 ? std::vector<int>{0, 1, 3} : std::vector<int>{0, 1, 2};
  for (int i : normal)
    for (int j : normal) D[i * n + j] = i == j ? a : b;
  for (int i = 0; i < n; ++i)
    if (std::find(normal.begin(), normal.end(), i) == normal.end()) D[i * n + i] = G;
}

void LeonovMatrix(double* D, int n) {
  Material& m = const_cast<Material&>(ctx.mat());
  if (m.elastic_system != 1)
    FE_STOP(Format(n == 3 ? "Error in subroutine: DLeonovPStress - only isotropic material is allowed with Leonov model. Element #%d\n"
                          : "Error in subroutine: DLeonovPStrain - only isotropic material is allowed with Leonov model. Element #%d\n",
                   ctx.number()));
  Require(m.nua, "Poisson ratio");
  // A zero shear modulus means it has not been set for this point yet. The value is kept in the
  // point, so later calls skip this block.
  if (ctx.point->visco_state[1] == 0) {
    GetLeonovShearModulus(*ctx.element, *ctx.point);
    m.ea = 2 * (1 + m.nua) * ctx.point->visco_state[1];
    // Written to the material, so the bulk modulus derived first is then used for the other points
    // of that material too.
    if (m.ks_in == 0) m.ks_in = m.ea / (3 * (1 - 2 * m.nua));
  }
  const double G = ctx.point->visco_state[1];
  const double K = m.ks_in;
  Zero(D, n);
  if (n == 3) {
    // Plane stress eliminates the strain normal to the plane. With G = 400 and K = 666.67, e is
    // 1200, and the diagonal 1066.67 equals E / (1 - nu * nu) for E = 1000 and nu = 0.25.
    const double e = K + 4 * G / 3;
    D[0] = D[4] = 4 * G * (K + G / 3) / e;
    D[1] = D[3] = 2 * G * (K - 2 * G / 3) / e;
    D[8] = G;
  } else {
    const int normal[3] = {0, 1, 3};
    for (int i : normal)
      for (int j : normal) D[i * 4 + j] = i == j ? K + 4 * G / 3 : K - 2 * G / 3;
    D[10] = G;
  }
}

// Does not return, so the cases of DTangent that end with it cannot run on into the next case.
[[noreturn]] void Unsupported(const char* routine) {
  FE_STOP(Format("Error in subroutine: %s - unsupported material model. Element #%d\n", routine, ctx.number()));
}

}  // namespace

// Replaces the operator of a law, built-in ones included; a law outside the table throws.
void SetTangentOperator(int law, TangentOperator op) { Operators().at(law) = std::move(op); }

// Run it once per material: the angles are converted in place, so a second call would scale them
// again.
void MaterialSetup(Material& m) {
  // Keeps the law within the 12 entries of the operator table, which ApplyTangent indexes without
  // a check.
  if (m.law > 11 || m.law < 0) FE_STOP(Format("Material \"%s\" : unsupported material type\n", m.name.c_str()));
  // A y or z value left at 0 takes the x value, so one input serves all directions.
  auto axes = [&m] {
    if (m.ay == 0) m.ay = m.ax;
    if (m.az == 0) m.az = m.ax;
  };
  switch (m.law) {
    case kElastic:
    case kDoubleHook:
      if (m.eur == 0) m.eur = m.ea;
      axes();
      break;
    case kMises:
      // A point that unloads after yielding uses the unloading modulus; without one given it
      // unloads as it loaded, as every other plastic law does.
      if (m.eur == 0) m.eur = m.ea;
      axes();
      break;
    case kKelvin:
    case kMaxwell:
    case kLeonov:
      axes();
      m.viscoelastic.set_moduli = 1;
      PrepareViscoelasticChains(m);
      break;
    case kContactMC:
      m.phi_in *= kDegree;
      m.psi *= kDegree;
      // Keeps the friction angle above zero after the conversion, so a frictionless input gets a
      // tiny angle instead.
      if (m.phi_in < 1e-10) m.phi_in = 1e-10;
      break;
    case kContactJoint:
      m.phi_in *= kDegree;
      m.alpha_in *= kDegree;
      m.alpha_res *= kDegree;
      if (m.phi_in < 1e-10) m.phi_in = 1e-10;
      break;
    default:  // 6, 7, 8, 9
      axes();
      m.psi *= kDegree;
      m.phi_in *= kDegree;
      if (m.law == kCamClay) {
        if (m.mcs == 0) {
          // Derived only when no slope was given, and after the angles are in radians, as the
          // sines need. With phi_in of 30 degrees and psi = 0, s is 0.5 and the slope 6 * 0.5 /
          // 2.5 = 1.2.
          const double s = (std::sin(m.phi_in) - std::sin(m.psi)) / (1 - std::sin(m.psi) * std::sin(m.phi_in));
          m.mcs = 6 * s / (3 - s);
        }
        if (m.kappa == 0) m.kappa = 1.3 * (1 - m.nua) / (1 + m.nua) * m.cs;
        if (m.lambda == 0) m.lambda = 0.4347826086956522 * m.cc;
      } else {
        m.phi_res *= kDegree;
        if (m.eur == 0) m.eur = m.ea;
      }
      if (m.phi_in < 1e-10) m.phi_in = 1e-10;
      if (m.phi_res < 1e-10) m.phi_res = 1e-10;
      break;
  }
  if (m.criterion == 2) {
    const double X = m.y1, Y = m.y2, Z = m.y3;
    // Hill's coefficients from three normal and three shear yield stresses, each of them a
    // divisor. Equal normal values of 10 give hill_f = hill_g = hill_h = 0.005.
    m.hill_f = (1 / (Y * Y) + 1 / (Z * Z) - 1 / (X * X)) / 2;
    m.hill_g = (1 / (Z * Z) + 1 / (X * X) - 1 / (Y * Y)) / 2;
    m.hill_h = (1 / (X * X) + 1 / (Y * Y) - 1 / (Z * Z)) / 2;
    m.hill_l = 1 / (2 * m.y23 * m.y23);
    m.hill_m = 1 / (2 * m.y13 * m.y13);
    m.hill_n = 1 / (2 * m.y12 * m.y12);
  }
}

// The elastic flag matters only for the laws that are neither elastic nor viscoelastic. Elastic
// laws go to DElastic either way, and the three viscoelastic laws go to DTangent even when the
// flag is set, since their stiffness comes from the chains or the flow model.
void GetD(const Element& element, IntPoint& point, double* D, bool elastic) {
  ctx.element = &element;
  ctx.point = &point;
  const int law = element.material->law;
  if (law == kElastic || law == kDoubleHook)
    DElastic(element, point, D);
  else if (law == kKelvin || law == kMaxwell || law == kLeonov)
    DTangent(element, point, D);
  else if (elastic)
    DElastic(element, point, D);
  else
    DTangent(element, point, D);
}

void DElastic(const Element& element, IntPoint& point, double* D) {
  ctx.element = &element;
  ctx.point = &point;
  switch (element.definition->mode) {
    case kBeam:
    case kAxiBeam: DelastBeam(D); break;
    case kPlaneStrain:
    case kAxisymmetric: DElasticPStrain(D); break;
    case kPlaneStress: DElasticPStress(D); break;
    case kPlaneInterface: DElasticInterface(D, 2); break;
    case kInterface3D: DElasticInterface(D, 3); break;
    case kSolid3D: DElasticSolid(D); break;
    default:
      FE_STOP(Format("Error in subroutine: DElatsic - unsupported type of element. Element #%d\n", element.number));
  }
}

// Beams get their elastic matrix whatever the law. Elsewhere the mode decides which laws are
// accepted, and any other combination ends the run with the name of the routine.
void DTangent(const Element& element, IntPoint& point, double* D) {
  ctx.element = &element;
  ctx.point = &point;
  const int law = element.material->law;
  switch (element.definition->mode) {
    case kBeam:
    case kAxiBeam: DelastBeam(D); return;
    case kPlaneStrain:
      if (law == kKelvin || law == kMaxwell) return ViscousMatrix(D, 4);
      if (law == kLeonov) return LeonovMatrix(D, 4);
      if (law >= kMises && law <= kCamClay) {
        // The elastic matrix has to be complete before the operator is called; the same order
        // holds for each plastic branch below.
        DElasticPStrain(D);
        return ApplyTangent(law, D);
      }
      Unsupported("DtangentPStrain");
    case kPlaneStress:
      if (law == kKelvin || law == kMaxwell) return ViscousMatrix(D, 3);
      if (law == kLeonov) return LeonovMatrix(D, 3);
      if (law == kMises) {
        DElasticPStress(D);
        return ApplyTangent(law, D);
      }
      Unsupported("DtangentPStress");
    case kAxisymmetric:
      // This return comes before the range test, so Cam clay keeps the elastic matrix here and no
      // operator is called.
      if (law == kCamClay) return DElasticPStrain(D);
      if (law >= kMises && law <= kBoer) {
        DElasticPStrain(D);
        return ApplyTangent(law, D);
      }
      Unsupported("DtangentAxisymm");
    case kPlaneInterface:
      if (law == kContactMC || law == kContactJoint) {
        DElasticInterface(D, 2);
        return ApplyTangent(law, D);
      }
      Unsupported("DtangentInterface_2D");
    case kInterface3D:
      if (law == kContactMC) {
        DElasticInterface(D, 3);
        return ApplyTangent(law, D);
      }
      Unsupported("DtangentInterface_3D");
    case kSolid3D:
      if (law == kKelvin || law == kMaxwell) return ViscousMatrix(D, 6);
      Unsupported("DtangentSolid");
    default:
      FE_STOP(Format("Error in subroutine: DTangent - unsupported type of element. Element #%d\n", element.number));
  }
}

}  // namespace velt::fesolver
