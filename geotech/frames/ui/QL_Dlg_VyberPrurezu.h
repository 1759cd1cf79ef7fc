#pragma once
// The small choosers of new cross-sections that stand behind the section editors: the rolled
// sections of the steel table in a list, a welded I-section by its four dimensions and a concrete
// rectangle by its two. The finite-element beams and the plate beams choose through them;
// InstallSectionChoosers hands them to the editors' creation operations. Main thread only.

#include "ComPtr.h"
#include "PrurezBase.h"

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

namespace velt {

// The list of the rolled sections of a series with the section named Current chosen (else the
// last); the chosen section's number in the series (from 1), or 0 on cancel.
std::int32_t ChooseRolledSectionNumber(QWidget* Parent, std::int32_t Series, const std::string& Current);
// A dialog of dimensions above zero (metres), each row an edit with its label starting from its
// value; on OK the values are written back and the answer is true.
struct TDimensionRow {
  const char* Name;
  const char* Label;
  double* Value;
};
bool ChooseDimensions(QWidget* Parent, const char* Name, const char* Caption, std::vector<TDimensionRow> Rows);
// The rectangle b × h (both above zero, metres); false on cancel, B and H then unchanged.
bool ChooseRectangleDimensions(QWidget* Parent, double& B, double& H);

// A new section object of a kind from the choosers; none on cancel, for a welded I whose
// dimensions make none, and for the composite steel sections, which have no chooser here.
com::ComPtr<IPrurez_Base> ChooseNewSectionObject(QWidget* Parent, std::int32_t Kind);
// Installs the choosers above for the section editors of this process.
void InstallSectionChoosers();

}  // namespace velt
