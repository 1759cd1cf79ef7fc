#include "DS_KontNapVystupy.h"

#include "DS_KontNapTabulky.h"
#include "DS_VysledkyTexts.h"
#include "WRStrRes.h"

std::int32_t KontNapVystupyTextBase = 0;

namespace velt::plate {

VELT_PLATE_DEFINE_RESULT_FAMILY(TDSKontNap)

const TResultTables& ContactStressTables() {
  static const TResultTables tables{&WriteContactStressNodeTable, &WriteContactStressRasterTable,
                                    &WriteContactStressExtremesTable};
  return tables;
}

void InstallContactStressReport() {
  static const bool once = [] {
    RegisterOutTextUnit(kKontNapVystupyTextUnit, &KontNapVystupyTextBase);
    RegisterPersistentClasses({VELT_PLATE_RESULT_FAMILY_CLASSES(TDSKontNap)});
    SetResultPlace(5, PlaceOf<TDSKontNapVystupy>());
    return true;
  }();
  (void)once;
}

}  // namespace velt::plate
