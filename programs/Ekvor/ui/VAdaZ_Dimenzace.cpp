/*
 * Registers the design layer and returns the single line along which block Joint carries the block
 * above it.
 */
#include "VAdaZ_Dimenzace.h"

#include "FClasses.h"

namespace {

const bool unitStarted = [] {
  velt::RegisterGDESchemaLayer(TLayer_VAdaDimenzace::StaticClass());
  return true;
}();

}  // namespace

TSubForm_Vypocet_VAda_Dimenzace::TSubForm_Vypocet_VAda_Dimenzace(QWidget* Parent) : TBlockDimenzaceOf(Parent) {
  (void)unitStarted;
  setObjectName(QStringLiteral("TSubForm_Vypocet_VAda_Dimenzace"));
}

std::vector<std::pair<TXYPt, TXYPt>> TSubForm_Vypocet_VAda_Dimenzace::JointLines(std::int32_t Joint) const {
  const TPZedBlokList& blocks = Wall()->GetBloky();
  const TPZedBlok& below = *blocks.GetBlok(Joint);
  const TPZedBlok& above = *blocks.GetBlok(Joint + 1);
  // With back ends at X 1.0 and 0.8 and front ends at 0 and 0.2, the contact runs from 0.8 to 0.2.
  const TXYPt back = below.P3.X < above.P2.X ? below.P3 : above.P2;
  const TXYPt front = below.P1.X > above.P0.X ? below.P1 : above.P0;
  return {{back, front}};
}
