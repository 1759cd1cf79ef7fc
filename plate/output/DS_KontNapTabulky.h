#pragma once
// The contact-stress tables of the plate report: the stress under the plate at the mesh nodes
// and at the raster points (two entries a line), and its extremes, by load case, by combination
// and (nodes and raster only) by envelope. Each writer starts with an empty line and its title
// (the combination extremes: one title per variant) and writes the whole table; the caller
// resets the text style first. A failing output call raises.

#include "DS_Data.h"
#include "DS_VystupyBloky.h"
#include "VeltVystup.h"

namespace velt::plate {

void WriteContactStressNodeTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source);
void WriteContactStressRasterTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source);
void WriteContactStressExtremesTable(report::IVeltVystup& Out, const TDSData& Model, bool Combinations);

}  // namespace velt::plate
