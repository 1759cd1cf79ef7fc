/*
 * Presents the terrain and volume documents as children of one report root. The report component
 * asks QueryInterface for the item or the children interface, then walks the children with
 * GetCount and GetItem. The text base registered at static initialisation is the number GetTitle
 * counts from.
 */
#include "Riruz_TextVystup.h"

#include "Riruz_Base.h"
#include "String_Common.h"
#include "WRStrRes.h"

std::int32_t RiruzTextVystupTextBase = 0;

namespace {
const bool registered = [] {
  velt::RegisterOutTextUnit(kRiruzTextVystupTextUnit, &RiruzTextVystupTextBase);
  return true;
}();
}  // namespace


VELT_DEFINE_CLASS(TRiruzVystup, TVeltObject)

velt::com::HRESULT TRiruzVystup::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (iid == velt::report::IReportItem::iid()) {
    *object = static_cast<velt::report::IReportItem*>(this);
    return velt::com::S_OK;
  }
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TVeltObject::QueryInterface(iid, object);
}

// True travels as -1, the 16-bit boolean of COM; SetPrinted takes any nonzero value as true.
velt::com::HRESULT TRiruzVystup::GetPrinted(std::int16_t* Printed) {
  if (!Printed) return velt::com::E_POINTER;
  *Printed = Tisknout ? -1 : 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TRiruzVystup::SetPrinted(std::int16_t Printed) {
  Tisknout = Printed != 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TRiruzVystup::GetSubCount(std::int32_t* Kind) {
  if (!Kind) return velt::com::E_POINTER;
  *Kind = 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TRiruzVystup::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  // Cleared first, so a failed lookup leaves an empty title; exceptions become an error code and
  // do not cross the interface.
  Title->clear();
  (void)registered;
  try {
    *Title = velt::ReportText(RiruzTextVystupTextBase + 1);
    return velt::com::S_OK;
  } catch (...) {
    return velt::com::E_UNEXPECTED;
  }
}

// Both documents count even when their pointers are null; GetItem then answers S_OK with a null
// item.
velt::com::HRESULT TRiruzVystup::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = static_cast<std::int32_t>(DalsiVystupy.size()) + 2;
  return velt::com::S_OK;
}

velt::com::HRESULT TRiruzVystup::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  if (Index == 0) {
    *Item = Riruz ? static_cast<TVeltObject*>(Riruz) : nullptr;
  } else if (Index == 1) {
    *Item = Kubatury ? static_cast<TVeltObject*>(Kubatury) : nullptr;
  } else {
    // Index 2 is element 0 of the further items. A negative index also reaches this branch and is
    // refused.
    if (Index < 2 || Index - 2 >= static_cast<std::int32_t>(DalsiVystupy.size())) return velt::com::E_UNEXPECTED;
    *Item = DalsiVystupy[static_cast<std::size_t>(Index - 2)];
  }
  return velt::com::S_OK;
}
