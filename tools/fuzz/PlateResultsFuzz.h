#pragma once
// One input of the plate results fuzzer: arbitrary bytes read as the result part of the exchange
// file for a small meshed model (two triangles over the unit square, one beam line along the
// bottom edge through mesh points 0 and 1, one load case). Whatever the bytes, the reading fills
// the load case or raises the system's exception and leaves the model meshed.

#include "DS_Data.h"
#include "DS_Exchange.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_ZatStav.h"
#include "FClasses.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace velt::fuzz {

inline void OnePlateResultsInput(const std::uint8_t* data, std::size_t size) {
  plate::RegisterPlateModelClasses();
  plate::TDSData model;
  auto* macro = new plate::TDSMakroprvek(&model);
  macro->Number = 1;
  model.MacroElements->Add(macro);
  model.MeshPoints = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  model.MeshElements = {{{0, 1, 2}, macro, {0, 0, 1, 1}}, {{1, 3, 2}, macro, {0, 0, 1, 1}}};
  auto* line = new plate::TDSLinie(&model);
  line->Number = 1;
  line->IsBeam = true;
  line->MeshPointIndices->Add(0);
  line->MeshPointIndices->Add(1);
  model.Lines->Add(line);
  auto* z = new plate::TDSZatStav(&model);
  z->Number = 1;
  model.LoadCases->AddZatStav(z);
  model.NewPointTree();
  model.State = 2;
  const std::vector<unsigned char> bytes(data, data + size);
  try {
    plate::ReadExchangeResults(model, bytes);
  } catch (const Exception&) {
    if (model.State != 2 || z->ResultState != 0) std::abort();
    return;
  }
  // What was accepted fits the model.
  if (model.State != 3 || z->NodeDeformations.size() != 4 || z->NodeForces.size() != 4 ||
      model.ReactionSlots.size() != 4 || z->BeamForces.size() != 1 || z->BeamForces[0].size() != 2)
    std::abort();
}

}  // namespace velt::fuzz
