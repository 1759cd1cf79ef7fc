#pragma once
// The stage's resulting pressure and its result reports: the pressure forces of a stage summed
// into the resulting pressure diagrams and total forces of its computed-forces list (with the
// tension of the active pressure carried over to the surcharge pressures and the minimum
// dimensioning pressure where the settings ask for them), the resultant of a diagram, and the
// report tables of the resulting diagram, the total forces and the forces with their design
// coefficients.
//
// The stage's ComputeResultingPressure, ReportPressures and WriteDiagramTable hand their
// computed forces to the functions below. Main thread only.

#include "KVTypes.h"
#include "TL_Base.h"
#include "TL_TlakInc.h"
#include "TL_SpoctenaSila.h"
#include "VeltVystup.h"

#include <cstdint>
#include <string>
#include <vector>

// These reports write texts of the pressure unit "OBI_TL_TLAKINC_PAS" (TlakIncTextBase), from
// text kVyslednyTlakTexts + 1 on; the active pressure is recognised by the unit's text 1, the name
// the pressure diagrams give it.

namespace velt::tl {

inline constexpr std::int32_t kVyslednyTlakTexts = 200;

// Option bits of the analysis settings read here.
inline constexpr std::uint8_t kOptionEarthWedge = 0x02;
inline constexpr std::uint8_t kOptionMinimumPressure = 0x08;
inline constexpr std::uint8_t kOptionTensionFromSurcharges = 0x10;

// The name the pressure computation gives the active earth pressure ("Aktivní tlak"), by which
// the resulting pressure recognises it.
std::string AktivniTlakText();

// The Czech texts of these reports, k = 1.. after kVyslednyTlakTexts, as the report module holds
// them.
const std::vector<std::string>& VyslednyTlakCzechTexts();

// Resultant of a pressure diagram (depth, pressure): negative pressures count as 0; Depth of the
// resultant measured from the diagram's first point, 0 when |Force| <= 1e-4.
void DiagramResultant(const TXYPtList& Diagram, double& Force, double& Depth);

// Sums the pressure forces (kind 1) of Forces into its resulting diagrams, total forces and
// resultant point. Options: the option byte of the analysis settings. Coefficients: the design
// coefficients (1.0 appended for every force beyond its end), or nil for all 1.0. HasSurcharges:
// the stage has surcharges (for the note of the report). Report (may be nil) receives the
// sections "Výsledný tlak" and "Výsledné síly".
void ComputeResultingPressure(TTLSpoctenaSilaList& Forces, std::uint8_t Options, TFloatList* Coefficients,
                              bool HasSurcharges, velt::report::IVeltVystup* Report);

// The section "Síly na konstr." with the table of the forces and their design coefficients (1.0
// for a force beyond the end of Coefficients); nothing without a report.
void ReportPressures(const TTLSpoctenaSilaList& Forces, const TFloatList* Coefficients,
                     velt::report::IVeltVystup* Report);

// One pressure diagram as a table of points with the vertical pressure read at each depth;
// nothing without an output document.
void WriteDiagramTable(velt::report::IVeltVystup* Output, const std::string& Heading, const TXYPtList& Vertical,
                       const TXYPtList& Horizontal);

// The stage's ComputeResultingPressure and ReportPressures on its computed forces.
void ComputeResultingPressure(TTLFaze& Stage, std::uint8_t Options, TFloatList* Coefficients,
                              velt::report::IVeltVystup* Report);
void ReportPressures(const TTLFaze& Stage, const TFloatList* Coefficients, velt::report::IVeltVystup* Report);

// Adds diagrams by depth over the union of their points: a depth where one of them steps gives
// two points; outside its depth range a diagram counts as 0.
std::unique_ptr<TXYPtList> AddDiagrams(const TXYPtList& A, double FactorA, const TXYPtList& B, double FactorB);

}  // namespace velt::tl
