#include "ElemStress.h"

#include "RunContext.h"
#include "elements/material/plastic/MohrCoulomb.h"
#include "share/Problem.h"

#include <vector>

namespace velt::fesolver {

namespace {

void NotAvailable(const Element& element, const char* routine) {
  FE_STOP(Format("Function %s() : material law %d is not available in this build. Element #%d ", routine,
                 element.material->law, element.number));
}

}  // namespace

void ElasticStressUpdate(const Element& element, IntPoint& point, double* stress, const double* dstrain) {
  const int n = element.definition->num_components;
  std::vector<double> D(static_cast<size_t>(n) * n);
  GetD(element, point, D.data(), true);
  const double f = problem->forceddisp_factor;
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int j = 0; j < n; ++j) s += D[i * n + j] * dstrain[j];
    if (i < static_cast<int>(point.stress.size())) s += point.stress[i];
    if (i < static_cast<int>(point.stress_in.size())) s += f * point.stress_in[i];
    stress[i] = s;
  }
}

void StressUpdate(const Element& element, IntPoint& point, double* stress, const double* dstrain) {
  switch (element.material->law) {
    case kElastic: return ElasticStressUpdate(element, point, stress, dstrain);
    case kMohrCoulomb: return StressUpdate_MohrCoulomb(element, point, stress, dstrain);
    case kDoubleHook: return NotAvailable(element, "StressUpdate_DoubleHook");
    case kKelvin: return NotAvailable(element, "StressUpdate_Kelvin");
    case kMaxwell: return NotAvailable(element, "StressUpdate_Maxwell");
    case kLeonov: return NotAvailable(element, "SU_Leonov");
    case kMises: return NotAvailable(element, "StressUpdate_Mises");
    case kDruckerPrager: return NotAvailable(element, "StressUpdate_DruckerPrager");
    case kBoer: return NotAvailable(element, "StressUpdate_Boer");
    case kCamClay: return NotAvailable(element, "StressUpdate_CamClay");
    case kContactMC: return NotAvailable(element, "StressUpdate_ContactMC");
    case kContactJoint: return NotAvailable(element, "StressUpdate_ContactJoint");
    default:
      FE_STOP(Format("Internal error in subroutine: StressUpdate - Unsupported material type. Element #%d\n",
                     element.number));
  }
}

}  // namespace velt::fesolver
