#pragma once
// The reaction tables of the plate report: the reactions of the supported nodes by load case, by
// combination and by envelope, and the reactions per length along the supported lines by load
// case and by combination. Each writer starts with an empty line and its title and writes the
// whole table; the caller resets the text style first. A failing output call raises, and so does
// a supported node or line point whose mesh node has no reaction slot (the model's error).

#include "DS_Data.h"
#include "DS_VystupyBloky.h"
#include "VeltVystup.h"

namespace velt::plate {

void WriteNodeReactionTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source);
// Load cases or combinations. A supported line for which the model gives no points has no rows.
void WriteLineReactionTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source);

}  // namespace velt::plate
