// The tunnel lines of a phase's solver input: the excavations between "load-excavations" and its
// "end", the temperature changes at the end of "load-nodes" and the swelling pressures as initial
// stresses at the end of "load-elements". Element and node numbers are the mesh indexes plus 1.

#include "Brenzo_SolverInput.h"
#include "Brenzo_SolverInputParts.h"
#include "QL_Zeminy.h"
#include "Vozev_Base.h"

#include <cmath>

namespace {

std::string Number(double Value) { return velt::fem::SolverFixed(Value, 2); }

// Gives null without a mesh or for an index outside its regions. The result points into the mesh
// and must not be kept beyond a change of it.
const velt::fem::TIntArray* RegionElements(const velt::fem::TQMKData* Mesh, std::int32_t Region) {
  if (!Mesh || Region < 0 || Region >= Mesh->Regions->GetCount()) return nullptr;
  return &Mesh->Region(Region)->Elements;
}

}  // namespace

// Builds one line per excavation; Fraction is a percentage, so 35 is written as 0.35.
std::vector<std::string> TVozevFaze::ExcavationLines(const std::string& History) const {
  std::vector<std::string> lines;
  const velt::fem::TQMKData* mesh = GetSitData();
  for (std::int32_t i = 0; i < Excavations->GetCount(); ++i) {
    const TVozev_Excavation& e = *Excavations->GetItem(i);
    const std::string head = " " + std::to_string(e.Number) + " fraction=" + Number(e.Fraction / 100.0);
    // An excavation continued from an earlier phase gives its number and new fraction only;
    // regions, weights and history belong to the line of its first phase.
    if (e.Prev) {
      lines.push_back(head);
      continue;
    }
    std::string regions;
    for (std::int32_t r : e.RegionList()) {
      const TQLZemina* soil = Oblasti->ValidIndex(r) ? Oblasti->GetItem(r)->Zemina : nullptr;
      const velt::fem::TIntArray* elements = RegionElements(mesh, r);
      // A region without a soil fails the finite-element check, one without elements the mesh's:
      // neither reaches the writer; a stale index is left out rather than written wrong.
      if (!soil || !elements || elements->empty()) continue;
      // Only the first and last element are written, so the region's elements must be numbered in
      // ascending order without gaps: indexes 4 to 9 give [5-10]. The weight changes sign, 18.5
      // becoming -18.50.
      regions += " rho=" + Number(-soil->gama) + " elements=[" + std::to_string(elements->front() + 1) + "-" +
                 std::to_string(elements->back() + 1) + "]";
    }
    lines.push_back(head + " " + regions + " history=" + History);
  }
  return lines;
}

std::vector<std::string> TVozevFaze::TemperatureLines(const std::string& History) const {
  std::vector<std::string> lines;
  const velt::fem::TQMKData* mesh = GetSitData();
  // One index serves the tunnel regions, the mesh regions and the activity test, so these must
  // stay in the same order.
  for (std::int32_t r = 0; r < OblastiTunel->GetCount(); ++r) {
    const TVozevOblast& o = *OblastiTunel->GetItem(r);
    const velt::fem::TIntArray* elements = RegionElements(mesh, r);
    if (!RegionIsActive(r) || !o.Heating || !elements) continue;
    std::string nodes;
    for (std::int32_t e : *elements) {
      // Element indexes outside the mesh are passed over, and -1 marks a node place that is not
      // used. A node shared by several elements is listed once for each of them.
      if (e < 0 || static_cast<std::size_t>(e) >= mesh->Elements.size()) continue;
      for (std::int32_t n : mesh->Elements[static_cast<std::size_t>(e)].Nodes)
        if (n != -1) nodes += std::to_string(n + 1) + ",";
    }
    // Removes the last comma; pop_back on an empty string would be undefined.
    if (!nodes.empty()) nodes.pop_back();
    if (std::fabs(o.TemperatureChange) > 1e-6)
      lines.push_back(" temperature T=" + Number(o.TemperatureChange) + " nodes=[" + nodes + "] history=" + History);
  }
  return lines;
}

std::vector<std::string> TVozevFaze::SwellingLines(const std::string& History) const {
  std::vector<std::string> lines;
  const velt::fem::TQMKData* mesh = GetSitData();
  for (std::int32_t r = 0; r < OblastiTunel->GetCount(); ++r) {
    const TVozevOblast& o = *OblastiTunel->GetItem(r);
    const velt::fem::TIntArray* elements = RegionElements(mesh, r);
    if (!RegionIsActive(r) || !o.Swelling || !elements) continue;
    std::string list;
    // Elements are listed singly, so gaps do no harm here: 4, 5 and 9 give 5,6,10.
    for (std::int32_t e : *elements) list += std::to_string(e + 1) + ",";
    if (!list.empty()) list.pop_back();
    // Changes of at most 1e-6 in size count as none. Others act equally in all three directions
    // with the sign reversed: 50 is written as -50.00.
    if (std::fabs(o.SwellingChange) > 1e-6) {
      const std::string s = Number(-o.SwellingChange);
      lines.push_back(" stress Sxx=" + s + " Syy=" + s + " Szz=" + s + " elements=[" + list + "] history=" + History);
    }
  }
  return lines;
}

// The lines are complete before the first one is written, so an exception while building them
// leaves no partial block in the file.
void TVozevFaze::WriteExcavationLoads(velt::fem::TSolverInputFile& File, const std::string& History) {
  for (const std::string& line : ExcavationLines(History)) File.Line(line);
}

void TVozevFaze::WriteTunnelNodeLoads(velt::fem::TSolverInputFile& File, const std::string& History) {
  for (const std::string& line : TemperatureLines(History)) File.Line(line);
}

void TVozevFaze::WriteTunnelElementLoads(velt::fem::TSolverInputFile& File, const std::string& History) {
  for (const std::string& line : SwellingLines(History)) File.Line(line);
}

// True for a region of any excavation in this phase, including continued ones, since neither
// `Prev` nor the fraction is looked at.
bool TVozevFaze::SkipRegionUnloading(std::int32_t Region) const {
  for (std::int32_t i = 0; i < Excavations->GetCount(); ++i)
    if (Excavations->GetItem(i)->ContainsRegion(Region)) return true;
  return false;
}
