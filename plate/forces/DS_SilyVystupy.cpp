/*
 * Ties the force tables to the report tree. The macros define the section classes, two sets of
 * function pointers name the writers for nodes, raster points and extremes, and
 * InstallForceReports hands classes, text unit and branches over together.
 */
#include "DS_SilyVystupy.h"

#include "DS_SilyTabulky.h"
#include "DS_Vystupy.h"
#include "DS_VysledkyTexts.h"

std::int32_t SilVystupyTextBase = 0;

namespace velt::plate {

VELT_PLATE_DEFINE_RESULT_FAMILY(TDSVnitrniSily)
VELT_PLATE_DEFINE_RESULT_FAMILY(TDSHlVnitrniSily)

VELT_DEFINE_CLASS(TDSVnitrniSilyLinNosZSVystupy, TDSSourceLeaf)
VELT_DEFINE_CLASS(TDSVnitrniSilyLinNosKoVystupy, TDSSourceLeaf)
VELT_DEFINE_CLASS(TDSVnitrniSilyLinNosObKoVystupy, TDSSourceLeaf)
VELT_DEFINE_CLASS(TDSVnitrniSilyLinNosVystupy, TDSResultFolder)

std::vector<TSectionPlace> TDSVnitrniSilyLinNosVystupy::Places() const {
  // The order counts: Offered takes index 0 for the load cases and makes the other two depend on
  // the model's combinations.
  return {PlaceOf<TDSVnitrniSilyLinNosZSVystupy>(), PlaceOf<TDSVnitrniSilyLinNosKoVystupy>(),
          PlaceOf<TDSVnitrniSilyLinNosObKoVystupy>()};
}

const TResultTables& ForceTables() {
  static const TResultTables tables{&WriteForceNodeTable, &WriteForceRasterTable, &WriteForceExtremesTable};
  return tables;
}

const TResultTables& PrincipalForceTables() {
  static const TResultTables tables{&WritePrincipalNodeTable, &WritePrincipalRasterTable,
                                    &WritePrincipalExtremesTable};
  return tables;
}

void InstallForceReports() {
  // A new section class needs an entry in this list besides its definition above; the last
  // argument only places the three top folders.
  InstallResultBranch(kSilVystupyTextUnit, &SilVystupyTextBase,
                      {VELT_PLATE_RESULT_FAMILY_CLASSES(TDSVnitrniSily), VELT_PLATE_RESULT_FAMILY_CLASSES(TDSHlVnitrniSily),
                       TDSVnitrniSilyLinNosZSVystupy::StaticClass(), TDSVnitrniSilyLinNosKoVystupy::StaticClass(),
                       TDSVnitrniSilyLinNosObKoVystupy::StaticClass(), TDSVnitrniSilyLinNosVystupy::StaticClass()},
                      {{1, PlaceOf<TDSVnitrniSilyVystupy>()},
                       {2, PlaceOf<TDSHlVnitrniSilyVystupy>()},
                       {3, PlaceOf<TDSVnitrniSilyLinNosVystupy>()}});
}

}  // namespace velt::plate
