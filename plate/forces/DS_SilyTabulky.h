#pragma once
// The internal-force tables of the plate report: the moments mx, my, mxy and the shear forces
// qx, qy at the mesh nodes, at the raster points and as extremes by load case and combination,
// and at the nodes and raster points by envelope; and the principal moments m1, m2 with their
// direction and the resultant shear qmax with its direction in the same arrangement. Each writer
// starts with an empty line and its title (the combination extremes: one title per variant) and
// writes the whole table; likewise the forces along the beams; the caller resets the text style first. A failing output call raises.

#include "DS_Data.h"
#include "DS_VystupyBloky.h"
#include "VeltVystup.h"

namespace velt::plate {

// The blocks' texts of the force tables' unit.
const TBlockTexts& ForceBlockTexts();

void WriteForceNodeTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source);
void WriteForceRasterTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source);
void WriteForceExtremesTable(report::IVeltVystup& Out, const TDSData& Model, bool Combinations);

void WritePrincipalNodeTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source);
void WritePrincipalRasterTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source);
void WritePrincipalExtremesTable(report::IVeltVystup& Out, const TDSData& Model, bool Combinations);

// The forces along the beam lines (shear q3, bending moment m2, torsional moment m1) by load
// case, combination or envelope. A beam for which the model gives no points has no rows.
void WriteBeamForceTable(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source);

}  // namespace velt::plate
