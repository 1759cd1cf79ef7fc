#pragma once
// The tables of the finite-element report sections. The sections themselves (their tree, captions
// and print flags) live with the model; InstallBrenzoReport hands them these writers. Every call
// into the report document is checked: a failing call ends the section's write with its code and
// keeps what was written before.

#include "Brenzo_Vystupy.h"

namespace velt::fem {

// Makes every finite-element report section write its tables; the program's driver calls it once.
void InstallBrenzoReport();

// Writes one section (what the installed writer does).
void WriteBrenzoSection(TBrenzoVystup& Section, velt::report::IVeltVystup* Doc);

}  // namespace velt::fem
