/*
 * Wraps a material object of an outside component so that it can be stored with the job and asked
 * for its values. The wrapper keeps no copy of the name or strengths: each getter goes through
 * AskMaterial, which requests the interface it needs and releases it afterwards. The list's report
 * prints no table of values.
 */
#include "Vozev_Material2D.h"

#include "ComUtils.h"
#include "MaterialCatalogue.h"
#include "OutputStyles.h"
#include "Ql_Material.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "WRStrRes.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVozevMaterial2DTextUnit, &VozevMaterial2DTextBase);
  RegisterPersistentClasses({TVozevMaterial2D::StaticClass(), TVozevMaterialy2DList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VozevMaterial2DTextBase + N); }

}  // namespace

std::int32_t VozevMaterial2DTextBase = 0;

VELT_DEFINE_CLASS(TVozevMaterial2D, TVeltObject)
VELT_DEFINE_CLASS(TVozevMaterialy2DList, TWRCollection)

void TVozevMaterial2D::SetDefaults() {
  (void)registered;
  Flags = 0;
  Material.Reset();
}

void TVozevMaterial2D::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  // The material comes last in the record, after the flags, as Store writes it.
  velt::ReadMaterial(Stream, Material, velt::TMaterialUse::Elastic);
}

void TVozevMaterial2D::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  // Gives the outside object a stream interface over the job's own stream, so its data land in the
  // middle of the record. The adapter lives only for this call.
  velt::TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Material.Get());
}

namespace {

// Ask runs even when there is no material or it lacks the interface, and then receives null, so
// every lambda passed in has to test its pointer. The ComPtr keeps the interface alive until Ask
// has returned its value.
template <class Intf, class Call>
auto AskMaterial(const velt::com::ComPtr<velt::com::IUnknown>& Material, Call&& Ask) {
  velt::com::ComPtr<Intf> intf;
  if (Material) Material->QueryInterface(Intf::iid(), reinterpret_cast<void**>(intf.Put()));
  return Ask(intf.Get());
}

}  // namespace

std::string TVozevMaterial2D::MaterialName() const {
  return AskMaterial<velt::materials::IMaterialBase>(Material, [](velt::materials::IMaterialBase* m) {
    std::string name;
    if (m) m->GetName(&name);
    return name;
  });
}

double TVozevMaterial2D::MaterialEb() const {
  return AskMaterial<velt::materials::IMaterialBase>(Material, [](velt::materials::IMaterialBase* m) {
    double value = 0;
    if (m) m->GetModulus(&value);
    return value;
  });
}

double TVozevMaterial2D::MaterialRbd() const {
  return AskMaterial<velt::materials::IBeton>(Material, [](velt::materials::IBeton* m) {
    double value = 0;
    if (m) m->GetCompressiveStrength(&value);
    return value;
  });
}

double TVozevMaterial2D::MaterialRbtd() const {
  return AskMaterial<velt::materials::IBeton>(Material, [](velt::materials::IBeton* m) {
    double value = 0;
    if (m) m->GetTensileStrength(&value);
    return value;
  });
}

velt::com::HRESULT TVozevMaterialy2DList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TVozevMaterialy2DList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  // The text function itself is passed on, not a finished text. The unit has two texts: 1 is the
  // heading, 2 the line for no materials.
  return WriteListHeadingOrWarning(Doc, GetCount() > 0, OutText);
}
