#pragma once
// The internal-force branches of the plate report tree: internal forces (results place 1) and
// principal internal forces (place 2), each by load case, by combination and by envelope, at the
// mesh nodes, at the raster points and (load cases and combinations) as extremes.

#include "DS_SilyTabulky.h"
#include "DS_VystupyRodina.h"

namespace velt::plate {

const TResultTables& ForceTables();
const TResultTables& PrincipalForceTables();

VELT_PLATE_RESULT_FAMILY(TDSVnitrniSily, ForceTables, "Vnitřní síly")

VELT_PLATE_RESULT_FAMILY(TDSHlVnitrniSily, PrincipalForceTables, "Hlavní směry a velikosti vnitřních sil")

// The beam forces (results place 3, offered while a line is a beam): by load case, by
// combination and by envelope; the last two only while the model has combinations. Folder
// version 1 (its version 0 held no envelope leaf), leaves version 0; the envelope leaf unticked.
VELT_PLATE_SOURCE_LEAF(TDSVnitrniSilyLinNosZSVystupy, LoadCases, WriteBeamForceTable)
VELT_PLATE_SOURCE_LEAF(TDSVnitrniSilyLinNosKoVystupy, Combinations, WriteBeamForceTable)
VELT_PLATE_SOURCE_LEAF(TDSVnitrniSilyLinNosObKoVystupy, Envelopes, WriteBeamForceTable)

class TDSVnitrniSilyLinNosVystupy : public TDSResultFolder {
  VELT_CLASS(TDSVnitrniSilyLinNosVystupy)
  std::string Caption() const override { return "Vnitřní síly na liniových nosnících"; }
  std::vector<TSectionPlace> Places() const override;
  bool Offered(std::int32_t Index) const override { return Index == 0 || HasCombinations(Model); }
};

// Registers the three branches' classes and the forces' text unit and puts the branches into results
// places 1, 2 and 3; called once by the report tree's install.
void InstallForceReports();

}  // namespace velt::plate
