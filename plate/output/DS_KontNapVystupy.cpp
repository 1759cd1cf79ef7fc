/*
 * Binds the three contact-stress table writers to the family of result classes and hangs that
 * family into the report tree.
 */
#include "DS_KontNapVystupy.h"

#include "DS_KontNapTabulky.h"
#include "DS_VysledkyTexts.h"

std::int32_t KontNapVystupyTextBase = 0;

namespace velt::plate {

VELT_PLATE_DEFINE_RESULT_FAMILY(TDSKontNap)

const TResultTables& ContactStressTables() {
  // Built on the first call; later callers share the same object by reference.
  static const TResultTables tables{&WriteContactStressNodeTable, &WriteContactStressRasterTable,
                                    &WriteContactStressExtremesTable};
  return tables;
}

void InstallContactStressReport() {
  InstallResultBranch(kKontNapVystupyTextUnit, &KontNapVystupyTextBase, {VELT_PLATE_RESULT_FAMILY_CLASSES(TDSKontNap)},
                      {{5, PlaceOf<TDSKontNapVystupy>()}});
}

}  // namespace velt::plate
