#pragma once
// The allowable-stress checks of the abutment's concrete sections for bridge substructures:
// plain concrete, the stability of a plain joint, reinforced concrete by the modular-ratio
// method (n = 15) and the foundation's front projection. Each works on a design record, writes
// its lines into the report (may be nil) and updates the record's flags and utilisations: a value
// passes only below its allowed value; a section the loads put beyond the method (a resultant
// outside it, a section or joint in tension) fails with 1000 %, while a check whose inputs leave
// it no tables (a concrete class or steel outside them) or no reinforcement is not made: it neither
// passes nor fails, and its utilisation is velt::kUtilisationNotChecked.
//
// Sections are 1 m long; h the section height [m]; the record's N is negative in compression.

#include "Viziv_Dimenzace.h"
#include "VeltVystup.h"

#include <cstdint>

// The reinforcement ratio limits [%] of a steel type.
void VizivReinforcementLimits(std::int32_t SteelType, double& MuMin, double& MuMax);

void VizivCheckPlainConcrete(velt::report::IVeltVystup* Doc, TVizivDimenzace& R, double H, double Grade);
void VizivCheckJointStability(velt::report::IVeltVystup* Doc, TVizivDimenzace& R, double H);
void VizivCheckReinforcedConcrete(velt::report::IVeltVystup* Doc, TVizivDimenzace& R, double H, double Grade,
                                  std::int32_t SteelType);
// The toe of projection A and footing height Hf at the stem.
void VizivCheckToe(velt::report::IVeltVystup* Doc, TVizivDimenzace& R, double H, double Grade, std::int32_t SteelType,
                   double A, double Hf);

// The cracked section's neutral axis of the modular-ratio method (bisection between X0 + 1e-6
// and H, stop below 1e-7, after 1000 halvings 0).
double VizivNeutralAxis(double As, double B, double H, double D, double E, double X0);
