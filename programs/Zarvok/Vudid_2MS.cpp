#include "Vudid_2MS.h"

#include "WRStrRes.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVudid2MSTextUnit, &Vudid2MSTextBase);
  RegisterPersistentClass(TVudid_2MSList::StaticClass());
  return true;
}();

}  // namespace

std::int32_t Vudid2MSTextBase = 0;

VELT_DEFINE_CLASS(TVudid_2MSList, TVudidPrazdnyList)

TVudid_2MSList::TVudid_2MSList() : TVudidPrazdnyList(Vudid2MSTextBase) { (void)registered; }
