/*
 * Supplies the shared block design frame with what is particular to the prefabricated wall: its
 * record class, the check of a joint and the geometry around it. The overrides receive records as
 * TTLDimenzace and cast them back, or reach the document through Wall(). Joint n lies between
 * block n and block n + 1.
 */
#include "VAdaZ_Dimenzace.h"

#include "FClasses.h"
#include "HXOPoly.h"
#include "VAda_Base.h"

#include <algorithm>

namespace {

const bool unitStarted = [] {
  velt::RegisterGDESchemaLayer(TLayer_VAdaDimenzace::StaticClass());
  return true;
}();

// The cast is unchecked, so a record must be a TPZedDimenzace, as NewRecord and CopyRecord make
// them.
TPZedDimenzace& Record(TTLDimenzace& R) { return static_cast<TPZedDimenzace&>(R); }

}  // namespace

TSubForm_Vypocet_VAda_Dimenzace::TSubForm_Vypocet_VAda_Dimenzace(QWidget* Parent) : TSubForm_BlockDimenzace(Parent) {
  (void)unitStarted;
  setObjectName(QStringLiteral("TSubForm_Vypocet_VAda_Dimenzace"));
}

TPZedBase* TSubForm_Vypocet_VAda_Dimenzace::Wall() const { return dynamic_cast<TPZedBase*>(Document); }

TTLDimenzace* TSubForm_Vypocet_VAda_Dimenzace::NewRecord() const { return new TPZedDimenzace; }

// The copy is released from its smart pointer, so the caller owns it.
TTLDimenzace* TSubForm_Vypocet_VAda_Dimenzace::CopyRecord(const TTLDimenzace& R) const {
  return static_cast<const TPZedDimenzace&>(R).CloneRecord().release();
}

std::int32_t& TSubForm_Vypocet_VAda_Dimenzace::Spara(TTLDimenzace& R) const { return Record(R).Spara; }

TFloatList& TSubForm_Vypocet_VAda_Dimenzace::Koeficienty(TTLDimenzace& R) const { return Record(R).GetKoeficienty(); }

bool TSubForm_Vypocet_VAda_Dimenzace::Satisfied(TTLDimenzace& R, std::int32_t Check) const {
  return Record(R).Vyhovuje[Check];
}

double TSubForm_Vypocet_VAda_Dimenzace::Utilisation(TTLDimenzace& R, std::int32_t Check) const {
  return Record(R).Vyuziti[Check];
}

// Without a wall or an active stage nothing is checked.
void TSubForm_Vypocet_VAda_Dimenzace::Check(std::int32_t Number, velt::report::IVeltVystup* Viewer) {
  if (TPZedBase* wall = Wall(); wall && wall->GetAktPZedFaze()) wall->GetAktPZedFaze()->VerifyJoint(Number, Viewer, nullptr);
}

std::int32_t TSubForm_Vypocet_VAda_Dimenzace::BlockCount() const { return Wall() ? Wall()->GetBloky().GetCount() : 0; }

std::vector<TXYPt> TSubForm_Vypocet_VAda_Dimenzace::OutlineAbove(std::int32_t Joint) const {
  std::vector<TXYPt> points;
  TPZedBase* wall = Wall();
  if (!wall) return points;
  velt::THXPolygon polygon;
  wall->BuildOutline(Joint, polygon);
  // The polygon is read by its own first and last index, both included.
  for (std::int32_t i = polygon.GetBaseIndex(); i <= polygon.GetLastIndex(); ++i) points.push_back(polygon.GetPoint(i));
  return points;
}

// Needs a wall with a block above the joint. With back ends at X 1.0 and 1.2 and front ends at 0
// and 0.1, the contact runs from 1.0 to 0.1.
std::vector<std::pair<TXYPt, TXYPt>> TSubForm_Vypocet_VAda_Dimenzace::JointLines(std::int32_t Joint) const {
  const TPZedBlokList& blocks = Wall()->GetBloky();
  const TPZedBlok& below = *blocks.GetBlok(Joint);
  const TPZedBlok& above = *blocks.GetBlok(Joint + 1);
  const TXYPt back = below.P3.X < above.P2.X ? below.P3 : above.P2;
  const TXYPt front = below.P1.X > above.P0.X ? below.P1 : above.P0;
  return {{back, front}};
}
