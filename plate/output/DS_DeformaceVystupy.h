#pragma once
// The deformation branch of the plate report tree (results place 0): by load case, by
// combination and by envelope, at the mesh nodes, at the raster points and (load cases and
// combinations) as extremes.

#include "DS_VystupyRodina.h"

namespace velt::plate {

const TResultTables& DeformationTables();

VELT_PLATE_RESULT_FAMILY(TDSDeformace, DeformationTables, "Deformace")

// Registers the branch's classes and text unit and puts the branch into results place 0; the
// report tree's install calls it once.
void InstallDeformationReport();

}  // namespace velt::plate
