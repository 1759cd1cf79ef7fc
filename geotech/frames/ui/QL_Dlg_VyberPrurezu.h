#pragma once
// The small choosers of new cross-sections that stand behind the section editors: the rolled
// sections of the steel table in a list, and a concrete rectangle by its two dimensions. The
// finite-element beams and the plate beams choose through them; InstallSectionChoosers hands them
// to the editors' creation operations. Main thread only.

#include "ComPtr.h"
#include "PrurezBase.h"

#include <cstdint>
#include <string>

class QWidget;

namespace velt {

// The list of the rolled sections of a series with the section named Current chosen (else the
// last); the chosen section's number in the series (from 1), or 0 on cancel.
std::int32_t ChooseRolledSectionNumber(QWidget* Parent, std::int32_t Series, const std::string& Current);
// The rectangle b × h (both above zero, metres); false on cancel, B and H then unchanged.
bool ChooseRectangleDimensions(QWidget* Parent, double& B, double& H);

// A new section object of a kind from the choosers; none on cancel or for a kind without a
// chooser here (welded and composite steel sections).
com::ComPtr<IPrurez_Base> ChooseNewSectionObject(QWidget* Parent, std::int32_t Kind);
// Installs the choosers above for the section editors of this process.
void InstallSectionChoosers();

}  // namespace velt
