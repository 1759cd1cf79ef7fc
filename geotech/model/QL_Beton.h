#pragma once
// Checks of rectangular concrete sections of retaining structures, footings, piles and plates by
// the document's design standard: a singly reinforced section in bending, a reinforced section
// under a normal force with a moment, a plain section in shear, bending and eccentric compression,
// the shear capacity of a section without shear reinforcement, and the reinforcement area a moment
// needs. Every check is a plain function of its arguments; with an output document it also writes
// its result lines (the symbols follow the standard, the verdict is green or red).
//
// Units: strengths in MPa, section height h, width b and lengths in m, cover and bar diameter in
// mm, forces in kN, moments in kNm; capacities come back in kN and kNm. Concrete and steel come
// from the material catalogue (IBeton, IOcBetonarska). Main thread only: the road-bridge checks
// are registered once by the program that carries them.

#include "ComPtr.h"
#include "QL_NumSupp.h"
#include "VeltVystup.h"

#include <cstdint>
#include <string>
#include <vector>

// The base id of the unit's report texts (text n is report text BetonTextBase + n).
extern std::int32_t BetonTextBase;

namespace velt {

// The limits and factors of a standard (see BetonDesignValues).
struct TBetonLimits {
  double RhoMin = 0.0;  // minimum reinforcement ratio
  double RhoMax = 0.0;  // maximum reinforcement ratio
  double AlphaH = 0.0;  // depth factor of the home standard (0 for the others)
  double Alpha = 0.0;   // factor of the concrete stress block
  double XiLim = 0.0;   // limit of the relative depth of the neutral axis
};

// What the road-bridge checks are handed: the catalogue strengths as the materials give them and
// the section with its forces.
struct TIrcSection {
  double Fc = 0.0, Fy = 0.0;
  double Cover = 0.0, Diameter = 0.0, Bars = 0.0;
  double N = 0.0, M = 0.0, V = 0.0;
  double H = 0.0, B = 0.0;
  double Extra = 0.0;  // the caller's further value, meaningful to the road-bridge checks only
};

// The checks of the road-bridge standard (standard 3). They belong to the bridge-abutment program,
// which registers them; each writes its own report lines and fills its pair of the result.
class IBetonIrcChecks {
 public:
  virtual void IrcCheckReinforced(report::IVeltVystup* Doc, bool& Vyhovuje, double& Vyuziti,
                                  const TIrcSection& Section) = 0;
  virtual void IrcCheckCapacity(report::IVeltVystup* Doc, TCheckResult& Result, const TIrcSection& Section) = 0;
  virtual void IrcCheckPlain(report::IVeltVystup* Doc, bool& Vyhovuje, double& Vyuziti,
                             const TIrcSection& Section) = 0;

 protected:
  ~IBetonIrcChecks() = default;
};

// Registers the road-bridge checks (nullptr takes them away). Without them standard 3 is refused
// like any standard the checks do not know.
void RegisterBetonIrcChecks(IBetonIrcChecks* Checks);

// The symbols of the report lines, per standard.
enum class TBetonSymbol {
  Ratio, RatioMin, RatioMax, NeutralAxis, NeutralAxisLimit, MomentCapacity, Moment,
  ShearCapacity, Shear, NormalCapacity, Normal
};
// The symbol of a quantity in the report lines of a standard; empty for an unknown number.
std::string BetonSymbol(TBetonSymbol Symbol, std::int32_t Norma);

}  // namespace velt

// The design strengths and limits of a standard. The strengths are changed in place into the
// design values the checks compute with; h is the section height [m]. Standard 3 and unknown
// numbers raise internal error 6.
velt::TBetonLimits BetonDesignValues(std::int32_t Norma, double& Fc, double& Fct, double& Fy, double& Fyc, double H);

// The shear capacity of a section without shear reinforcement per metre of width: V1 the
// capacity, V2 its upper limit [kN/m]. Fct and Fc as the catalogue gives them; Rho the
// reinforcement ratio; Da the depth for the area, Dk for the size factors (callers pass one value
// twice); DepthFactor asks for the home standard's factor of thin plates. Internal error 5 for
// standard 3 and unknown numbers.
void BetonShearCapacity(std::int32_t Norma, bool DepthFactor, double Fct, double Fc, double Rho, double Da,
                        double Dk, double& V1, double& V2);

// A singly reinforced section in bending: Bars bars of Diameter [mm] with Cover [mm] in a section
// H x B [m] under the moment M [kNm, signed]. Fills the result (capacity; reinforcement ratio)
// and answers the moment capacity Mu [kNm], 0 when the neutral axis lies beyond its limit.
// Internal error 1 for standard 3, which has no bending check of its own, and unknown numbers.
double BetonCheckReinforcement(std::int32_t Norma, velt::com::IUnknown* Beton, velt::com::IUnknown* Ocel,
                               velt::report::IVeltVystup* Doc, velt::TCheckResult& Result, double M, double Bars,
                               double Cover, double Diameter, double H, double B);

// A reinforced section under the normal force N [kN, tension positive] and the moment M [kNm]:
// answers Mu [kNm] and Nu [kN]. Without a normal force it is the bending check; a section in
// tension is reported as such and fails. Extra goes only to the road-bridge checks, which rate it
// as the section's shear force.
void BetonCheckEccentric(std::int32_t Norma, velt::com::IUnknown* Beton, velt::com::IUnknown* Ocel,
                         velt::report::IVeltVystup* Doc, velt::TCheckResult& Result, double N, double M, double Bars,
                         double Cover, double Diameter, double H, double B, double Extra, double& Mu, double& Nu);

// Plain concrete, per the given width: the shear capacity [kN/m] of a section of height H, the
// bending capacity [kNm] (internal error 4 for unknown standards) and the capacity in eccentric
// compression [kN] under N [kN, compression positive] and M [kNm]; a tensile force has no
// compression capacity (0).
double BetonPlainShear(std::int32_t Norma, velt::com::IUnknown* Beton, double H);
double BetonPlainBending(std::int32_t Norma, velt::com::IUnknown* Beton, double B, double H);
double BetonPlainCompression(std::int32_t Norma, velt::com::IUnknown* Beton, double B, double H, double N, double M);

// A plain section under V [kN], N [kN, compression positive] and M [kNm]: the shear capacity into
// the first pair of the result, the bending (no normal force) or compression capacity into the
// second; answers Vu, Mu and Nu.
void BetonCheckPlain(std::int32_t Norma, velt::com::IUnknown* Beton, velt::report::IVeltVystup* Doc,
                     velt::TCheckResult& Result, double V, double N, double M, double H, double B, double Extra,
                     double& Vu, double& Mu, double& Nu);

// The reinforcement area [mm2] the moment M [kNm] needs in a section H x B with the given cover
// and bar diameter, at least the standard's minimum (MinimumGoverns then set). False, with area
// 0, when the section cannot carry the moment. Internal error 2 for unknown standards.
bool BetonDesignReinforcement(std::int32_t Norma, velt::com::IUnknown* Beton, velt::com::IUnknown* Ocel, double M,
                              double Cover, double Diameter, double H, double B, double& Area, bool& MinimumGoverns);

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& BetonCzechTexts();
