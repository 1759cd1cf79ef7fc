#include "Vudid_Dimenzace.h"

#include "WRStrRes.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVudidDimenzaceTextUnit, &VudidDimenzaceTextBase);
  RegisterPersistentClass(TVudid_DimenzaceList::StaticClass());
  return true;
}();

}  // namespace

std::int32_t VudidDimenzaceTextBase = 0;

VELT_DEFINE_CLASS(TVudid_DimenzaceList, TVudidPrazdnyList)

TVudid_DimenzaceList::TVudid_DimenzaceList() : TVudidPrazdnyList(VudidDimenzaceTextBase) { (void)registered; }
