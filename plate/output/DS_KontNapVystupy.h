#pragma once
// The contact-stress branch of the plate report tree (results place 5, offered only while a
// macro-element rests on the subsoil): by load case, by combination and by envelope, at the mesh
// nodes, at the raster points and (load cases and combinations) as extremes.

#include "DS_VystupyRodina.h"

namespace velt::plate {

const TResultTables& ContactStressTables();

VELT_PLATE_RESULT_FAMILY(TDSKontNap, ContactStressTables, "Kontaktní napětí")

// Registers the branch's classes and text unit and puts the branch into results place 5; the
// report tree's install calls it once.
void InstallContactStressReport();

}  // namespace velt::plate
