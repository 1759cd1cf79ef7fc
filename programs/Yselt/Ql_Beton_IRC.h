#pragma once
// Concrete section checks of the road-bridge design standard by permissible stresses, for a
// rectangular section 1 m wide: a reinforced section in bending with or without an axial force,
// a plain section, and the shear check. The shared concrete checks of the geotechnical model call
// them (through the seam the module registers) whenever the document's design standard is 3.
//
// Units: lengths of the section in m, cover and bar diameter in mm, N in kN per metre (tension
// positive), M in kNm per metre, V in kN per metre, stresses in MPa. Each check writes its lines
// into the report (may be nil), sets its pass flag and gives a utilisation in per cent (1000 for a
// section that cannot be checked or fails outright).

#include "VeltVystup.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kBetonIrcTextUnit[] = "OBI_QL_BETON_IRC_PAS";
extern std::int32_t BetonIrcTextBase;
const std::vector<std::string>& BetonIrcCzechTexts();

struct TBetonIrcStresses {
  double Cbc = 0;  // flexural compression
  double T = 0;    // tension
  double Co = 0;   // direct compression
};
TBetonIrcStresses BetonIrcAllowableStresses(double Fck);
// The permissible shear stress for the reinforcement percentage Rho at the strength Fck.
double BetonIrcShearStress(double Rho, double Fck);

// The modular ratio of the standard.
inline constexpr double kBetonIrcModularRatio = 10.0;

// The modular-ratio method shared by the permissible-stress checks (ratio N of the steel's to
// the concrete's modulus), for a section B x H with the reinforcement As at the depth D.
// The neutral axis of the cracked section in pure bending.
double ModularRatioPureBendingAxis(double N, double As, double B, double D);
// The neutral axis of a cracked section under a normal force with the eccentricity E: the root
// of the section's equilibrium between X0 + 1e-6 and H by bisection (the half whose ends differ
// in sign is kept; stop when the ends are closer than 1e-7, after 1000 halvings 0).
double ModularRatioNeutralAxis(double N, double As, double B, double H, double D, double E, double X0);
// The edge stresses [MPa] of the uncracked ideal section under |Force| [kN] with the eccentricity
// E: S1 at the more compressed edge, S2 at the other (negative when it is in tension).
void ModularRatioEdgeStresses(double N, double As, double B, double H, double D, double Force, double E, double& S1,
                              double& S2);
double BetonIrcNeutralAxis(double As, double B, double H, double D, double E, double X0);

void BetonIrcCheckSection(velt::report::IVeltVystup* Doc, bool& Pass, double& Utilisation, double SigmaSt, double Fck,
                          double Cover, double Diameter, double Bars, double N, double M, double H);
void BetonIrcCheckPlainSection(velt::report::IVeltVystup* Doc, bool& Pass, double& Utilisation, bool Tension,
                               double Fck, double N, double M, double H);
void BetonIrcCheckShear(velt::report::IVeltVystup* Doc, bool& Pass, double& Utilisation, double Fck, double Diameter,
                        double Bars, double V, double H);

// Registers the checks with the shared concrete checks (once; the module does it when it starts).
void RegisterBetonIrc();
