/*
 * Turns integration point results into nodal values and derives scalar measures from them.
 * PostProcess first prepares every requested field on all nodes, then takes one field at a time:
 * elements add their values, the sums are divided by the number of contributing elements, and the
 * Finish functions compute invariants from the means. The current field travels through the shared
 * problem->field_type, so SetFieldType has to come before the work on a field.
 */
#include "PostProcess.h"

#include "RunContext.h"
#include "elements/misc/ElemMisc.h"
#include "share/Problem.h"
#include "solvers/Invariants.h"

#include <cmath>
#include <map>

namespace velt::fesolver {

namespace {

// Six components have their normals first; the plane order xx, yy, xy, zz has its only shear at
// index 2.
bool IsNormal(int i, int n) { return n == 6 ? i < 3 : i != 2; }

// v.Mv for the strain measure P (1 normal, 0.5 shear on the diagonal).
double StrainForm(const std::vector<double>& v, int n) {
  double s = 0;
  // Shear strains are engineering values, hence the half: the plane vector {1, 0, 2, 0} gives 1 +
  // 0.5 * 4 = 3.
  for (int i = 0; i < n && i < static_cast<int>(v.size()); ++i) s += (IsNormal(i, n) ? 1.0 : 0.5) * v[i] * v[i];
  return s;
}

// v.Qv for the stress measure Q (2/3 and -1/3 between normal components, 2 on the shear diagonal).
double StressForm(const std::vector<double>& v, int n) {
  double s = 0;
  for (int i = 0; i < n && i < static_cast<int>(v.size()); ++i)
    for (int j = 0; j < n && j < static_cast<int>(v.size()); ++j) {
      double q = 0;
      if (IsNormal(i, n) && IsNormal(j, n))
        q = i == j ? 2.0 / 3.0 : -1.0 / 3.0;
      else if (i == j)
        q = 2.0;
      // A pure shear of 10 gives 2 * 100 = 200, from which FinishNodalStresses gets sqrt(1.5 *
      // 200), about 17.3.
      s += v[i] * q * v[j];
    }
  return s;
}

double NormalSum(const std::vector<double>& v, int n) {
  double s = 0;
  for (int i = 0; i < n && i < static_cast<int>(v.size()); ++i)
    if (IsNormal(i, n)) s += v[i];
  return s;
}

// A node that holds a short or empty vector is treated as having zeros in the missing components.
std::vector<double> Padded(const std::vector<double>& v, int n) {
  std::vector<double> out(v);
  out.resize(n, 0.0);
  return out;
}

}  // namespace

double PrincipalAngle2D(double xx, double yy, double shear) {
  // The formula below divides by the shear, so a vanishing one returns early with angle 0.
  if (std::fabs(shear) < 1e-15) return 0.0;
  const double c = (xx + yy) / 2, r = std::sqrt((xx - yy) * (xx - yy) / 4 + shear * shear);
  // With xx = yy = 0 and shear = 5, c is 0 and r is 5, so the angle is atan(1), or 45 degrees.
  return std::atan((c + r - xx) / shear);
}

void SetFieldType(int index) {
  const int code = problem->output_fields.at(index);
  if (code < 0 || code > 3) FE_STOP(Format("Error during smoothing: unknown field type %d\n", code));
  problem->field_type = code;
}

void FinishNodalStrains(Node& node, int n) {
  Smoothed& s = node.smoothed;
  const std::vector<double> e = Padded(s.strain, n);
  s.volumetric_strain = NormalSum(e, n) / 9.0;
  // The factor makes a volume-preserving uniaxial strain return its own size: {1, -0.5, 0, -0.5}
  // has the form 1.5, and sqrt(2/3 * 1.5) = 1.
  s.equivalent_strain = std::sqrt(2.0 / 3.0 * std::fabs(StrainForm(e, n)));
  if (n == 4) {
    s.strain_princ.resize(3);
    PrincipalStrains2D(s.strain_princ.data(), e.data());
    // The angle formula wants tensor shear, so the engineering shear is halved; stresses pass
    // theirs as it is.
    s.strain_angle = PrincipalAngle2D(e[0], e[1], e[2] / 2);
  }
}

void FinishNodalStresses(Node& node, int n) {
  Smoothed& s = node.smoothed;
  const std::vector<double> v = Padded(s.stress, n);
  s.mean_stress = NormalSum(v, n) / 3.0;
  // A uniaxial stress of 100 has the form 2/3 * 10000, which gives back an equivalent stress of
  // 100.
  s.equivalent_stress = std::sqrt(1.5 * std::fabs(StressForm(v, n)));
  s.stress_princ.resize(3);
  if (n == 4) {
    PrincipalStresses2D(s.stress_princ.data(), v.data());
    s.stress_angle = PrincipalAngle2D(v[0], v[1], v[2]);
  } else {
    PrincipalStresses3D(s.stress_princ.data(), v.data());
  }
}

void FinishNodalPlasticStrains(Node& node, int n) {
  Smoothed& s = node.smoothed;
  s.equivalent_plastic_strain = std::sqrt(2.0 / 3.0 * std::fabs(StrainForm(Padded(s.strain_pl, n), n)));
}

void PostProcess() {
  Problem& p = *problem;
  int n = 0;
  // The model fixes the vector length that the initialisation and the Finish functions share.
  if (p.model == 3 || p.model == 5)
    n = 4;
  else if (p.model == 6)
    n = 6;
  else
    return;
  const int fields = static_cast<int>(p.output_fields.size());
  // Every field is set up before any smoothing, because the element routines add to what the node
  // holds.
  for (int f = 0; f < fields; ++f) {
    SetFieldType(f);
    for (Node* node : p.nodes) InitSmoothed(*node, p.field_type, n);
  }
  // The element routines add each element's values at its nodes; a node's value is then their
  // mean over the continuum elements that gave one. (The node's attached elements also hold its
  // beams, which give none, and leave out the axisymmetric elements, which do.)
  const auto smoothed = [](const Element* e) {
    const int mode = e->definition ? e->definition->mode : -1;
    return mode == kPlaneStrain || mode == kPlaneStress || mode == kAxisymmetric || mode == kSolid3D;
  };
  // Only nodes with at least one contributing element get an entry, so the division below never
  // has a zero count. A node shared by four such elements has its sum divided by 4.
  std::map<Node*, int> givers;
  for (const Element* e : p.elements)
    if (smoothed(e))
      for (Node* node : e->node) ++givers[node];
  for (int f = 0; f < fields; ++f) {
    SetFieldType(f);
    for (Element* e : p.elements) {
      if (!smoothed(e)) continue;
      if (!e->definition->Smoothing)
        FE_STOP(Format("Function Smoothing() : Not implemented. Element #%d ", e->number));
      e->definition->Smoothing(*e);
    }
    for (const auto& [node, count] : givers)
      if (std::vector<double>* v = SmoothedNodeField(*node, p.field_type))
        for (double& x : *v) x /= count;
    // The measures are not linear in the components, so they are taken from the finished mean, not
    // averaged themselves.
    for (Node* node : p.nodes) {
      switch (p.field_type) {
        case 0: FinishNodalStrains(*node, n); break;
        case 1: FinishNodalStresses(*node, n); break;
        case 2: FinishNodalPlasticStrains(*node, n); break;
        default: break;  // creep strains are reported as smoothed
      }
    }
  }
}

}  // namespace velt::fesolver
