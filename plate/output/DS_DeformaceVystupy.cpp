/*
 * Ties the deformation tables to their report branch: the family's classes share one set of
 * writers, and installing registers them together with the text base.
 */
#include "DS_DeformaceVystupy.h"

#include "DS_DeformaceTabulky.h"
#include "DS_VysledkyTexts.h"

// The table writers look up their texts through this same variable.
std::int32_t DefVystupyTextBase = 0;

namespace velt::plate {

VELT_PLATE_DEFINE_RESULT_FAMILY(TDSDeformace)

const TResultTables& DeformationTables() {
  static const TResultTables tables{&WriteDeformationNodeTable, &WriteDeformationRasterTable,
                                    &WriteDeformationExtremesTable};
  return tables;
}

void InstallDeformationReport() {
  InstallResultBranch(kDefVystupyTextUnit, &DefVystupyTextBase, {VELT_PLATE_RESULT_FAMILY_CLASSES(TDSDeformace)},
                      {{0, PlaceOf<TDSDeformaceVystupy>()}});
}

}  // namespace velt::plate
