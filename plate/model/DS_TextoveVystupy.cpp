/*
 * Implements the plain report root that a model gets when no creation hook is installed. Its
 * single stored property is the tick, which Load and Store pass through the stream and the report
 * interface reads and changes. The factory and binding functions at the end ask the shared hooks
 * first and fall back to this class.
 */
#include "DS_TextoveVystupy.h"

#include "WRStream.h"

namespace velt::plate {

VELT_DEFINE_CLASS(TDSTextoveVystupy, TVeltObject)

com::HRESULT TDSTextoveVystupy::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == report::IReportItem::iid()) {
    *object = static_cast<report::IReportItem*>(this);
    return com::S_OK;
  }
  return TVeltObject::QueryInterface(iid, object);
}

// Reads in exactly the order Store writes, so the two must change together. The tick is already
// taken over when a folder check throws.
void TDSTextoveVystupy::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // Only the newest layout with its folders absent is this root's own: anything else belongs to
  // the full report tree.
  if (ReadVersion(Stream, kVersion) != kVersion) throw EReadError();
  Selected = ReadBoolean(Stream);
  for (int k = 0; k < 3; ++k)
    if (ReadString(Stream) != "NIL") throw EReadError();
}

void TDSTextoveVystupy::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Selected);
  // A null object stands for an absent folder, which Load reads back as the string "NIL".
  for (int k = 0; k < 3; ++k) WriteObject(Stream, nullptr, Context);
}

com::HRESULT TDSTextoveVystupy::GetPrinted(std::int16_t* Printed) {
  if (!Printed) return com::E_POINTER;
  *Printed = Selected ? -1 : 0;
  return com::S_OK;
}

// Any non-zero value ticks the item, and GetPrinted then reports -1: setting 1 reads back as -1.
com::HRESULT TDSTextoveVystupy::SetPrinted(std::int16_t Printed) {
  Selected = Printed != 0;
  return com::S_OK;
}

com::HRESULT TDSTextoveVystupy::GetSubCount(std::int32_t* Kind) {
  if (!Kind) return com::E_POINTER;
  *Kind = 0;
  return com::S_OK;
}

com::HRESULT TDSTextoveVystupy::GetTitle(std::string* Title) {
  if (!Title) return com::E_POINTER;
  Title->clear();
  return com::S_OK;
}

TTextOutputsHooks& TextOutputsHooks() {
  static TTextOutputsHooks hooks;
  return hooks;
}

std::unique_ptr<TVeltObject> CreateTextOutputs(TDSData* Model) {
  if (const auto& create = TextOutputsHooks().Create) return create(Model);
  return std::make_unique<TDSTextoveVystupy>(Model);
}

// An installed hook takes over completely. Without one, an object of another class is left unbound
// and no error is raised.
void BindTextOutputs(TVeltObject& Outputs, TDSData* Model) {
  if (const auto& bind = TextOutputsHooks().SetModel) return bind(Outputs, Model);
  if (auto* own = dynamic_cast<TDSTextoveVystupy*>(&Outputs)) own->SetModel(Model);
}

}  // namespace velt::plate
