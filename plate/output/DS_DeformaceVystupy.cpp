#include "DS_DeformaceVystupy.h"

#include "DS_DeformaceTabulky.h"
#include "DS_VysledkyTexts.h"
#include "WRStrRes.h"

std::int32_t DefVystupyTextBase = 0;

namespace velt::plate {

VELT_PLATE_DEFINE_RESULT_FAMILY(TDSDeformace)

const TResultTables& DeformationTables() {
  static const TResultTables tables{&WriteDeformationNodeTable, &WriteDeformationRasterTable,
                                    &WriteDeformationExtremesTable};
  return tables;
}

void InstallDeformationReport() {
  static const bool once = [] {
    RegisterOutTextUnit(kDefVystupyTextUnit, &DefVystupyTextBase);
    RegisterPersistentClasses({VELT_PLATE_RESULT_FAMILY_CLASSES(TDSDeformace)});
    SetResultPlace(0, PlaceOf<TDSDeformaceVystupy>());
    return true;
  }();
  (void)once;
}

}  // namespace velt::plate
