#pragma once
// The deformation tables of the plate report: deflection and both rotations at the mesh nodes,
// at the raster points and as extremes, by load case, by combination and (nodes and raster only)
// by envelope. Each writer starts with an empty line and its title and writes the whole table;
// the caller resets the text style first. A failing output call raises.

#include "DS_Data.h"
#include "DS_VystupyBloky.h"
#include "VeltVystup.h"

namespace velt::plate {

void WriteDeformationNodeTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source);
void WriteDeformationRasterTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source);
// Load cases or combinations (service part, then extreme part; a part only when a combination
// is built in that variant).
void WriteDeformationExtremesTable(report::IVeltVystup& Out, const TDSData& Model, bool Combinations);

}  // namespace velt::plate
