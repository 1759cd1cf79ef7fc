#include "MaterialCatalogue.h"

#include "ModuleStatic.h"

#include "ComCreate.h"
#include "ComObject.h"

#include <algorithm>
#include <array>
#include <limits>

namespace velt::materials {

const IID& IMaterialBase::iid() {
  static const IID id = com::MakeGuid("{6C1E4A10-5B2D-4F7E-9A51-3D0B8C2E7F41}");
  return id;
}
const IID& IMaterialUnits::iid() {
  static const IID id = com::MakeGuid("{9BA168A0-A7ED-11D2-A35B-85082D15664F}");
  return id;
}
const IID& IMaterialEditor::iid() {
  static const IID id = com::MakeGuid("{6C1E4A11-5B2D-4F7E-9A51-3D0B8C2E7F41}");
  return id;
}

const IID& IBeton::iid() {
  static const IID id = com::MakeGuid("{6C1E4A12-5B2D-4F7E-9A51-3D0B8C2E7F41}");
  return id;
}
const IID& IOcBetonarska::iid() {
  static const IID id = com::MakeGuid("{6C1E4A13-5B2D-4F7E-9A51-3D0B8C2E7F41}");
  return id;
}
const IID& IOcel::iid() {
  static const IID id = com::MakeGuid("{6C1E4A16-5B2D-4F7E-9A51-3D0B8C2E7F41}");
  return id;
}
const IID& IMaterialPropertyNames::iid() {
  static const IID id = com::MakeGuid("{7A6DA531-B8AA-11D5-A911-0000E86499C0}");
  return id;
}
const com::CLSID& OwnMaterialClassId() {
  static const com::CLSID id = com::MakeGuid("{6C1E4A15-5B2D-4F7E-9A51-3D0B8C2E7F41}");
  return id;
}
const com::CLSID& MaterialClassId() {
  static const com::CLSID id = com::MakeGuid("{6C1E4A14-5B2D-4F7E-9A51-3D0B8C2E7F41}");
  return id;
}

namespace {

struct CatalogueItem {
  std::int32_t kind;
  std::int32_t number;
  std::int32_t norma_code;
  const char* name;
  double modulus;      // [MPa]
  double compressive;  // design strengths [MPa]; 0 for structural steel
  double tensile;      // R_sd of a structural steel
  double shear;        // [MPa]: E / (2 (1 + nu)), nu 0.2 for concrete and 0.3 for steel
  double unit_weight;  // [kN/m³]
  double alpha;        // [1/K]
  double yield;        // characteristic yield strength f_y of a reinforcing steel [MPa]; 0 otherwise
};

// The items the design standards take as defaults, with the code of the standard each is filed
// under. The structural steel's design strength is that of its standard: 210 MPa by the home
// standard's steel tables, f_y / gamma_M0 = 235 MPa by the Eurocode.
// The items of the home standard's older concrete classes and reinforcing steels are what
// converted older data name by their codes. Their values are those of ČSN 73 1201:1986: for the
// concrete classes B 15 to B 50 the design strengths R_bd and R_btd of its table of concrete
// strengths and the initial modulus E_b of its table of moduli; for the bar steels 10 216 (E),
// 10 335 (J), 10 425 (V), 10 505 (R) and the welded mesh 10 002 (KARI) the design strengths
// R_sd = R_scd of its table of reinforcing steels.
// The road-bridge standard checks by permissible stresses: its concrete item carries the
// characteristic cube strength (25 MPa for C 20/25) and its bar item the permissible tensile and
// compressive stresses of a 500 MPa bar (240 and 205 MPa) in place of design strengths.
// A reinforcing steel's yield strength is the guaranteed minimum of its grade: 206, 325, 410 and
// 490 MPa for the home standard's bar steels (490 MPa for its welded mesh), 500 MPa for B500,
// whose design value 434.78 MPa is 500 / 1.15.
constexpr std::array<CatalogueItem, 25> kItems{{
    {kKindSteel, 101, 1, "S 235", 210000.0, 0.0, 210.0, 80769.2, 78.5, 1.2e-5, 0.0},
    {kKindSteel, 107, 3, "S 235", 210000.0, 0.0, 235.0, 80769.2, 78.5, 1.2e-5, 0.0},
    {kKindConcrete, 302, 1, "B 15", 23000.0, 8.5, 0.75, 9583.3, 25.0, 1.0e-5, 0.0},
    {kKindConcrete, 303, 1, "B 20", 27000.0, 11.5, 0.9, 11250.0, 25.0, 1.0e-5, 0.0},
    {kKindConcrete, 304, 1, "B 25", 30000.0, 14.5, 1.05, 12500.0, 25.0, 1.0e-5, 0.0},
    {kKindConcrete, 305, 1, "B 30", 32500.0, 17.0, 1.2, 13541.7, 25.0, 1.0e-5, 0.0},
    {kKindConcrete, 306, 1, "B 35", 34500.0, 19.5, 1.3, 14375.0, 25.0, 1.0e-5, 0.0},
    {kKindConcrete, 307, 1, "B 40", 36000.0, 22.0, 1.4, 15000.0, 25.0, 1.0e-5, 0.0},
    {kKindConcrete, 308, 1, "B 45", 37500.0, 25.0, 1.5, 15625.0, 25.0, 1.0e-5, 0.0},
    {kKindConcrete, 309, 1, "B 50", 39000.0, 27.5, 1.6, 16250.0, 25.0, 1.0e-5, 0.0},
    {kKindConcrete, 354, 3, "C 20/25", 30000.0, 13.33, 1.0, 12500.0, 25.0, 1.0e-5, 0.0},
    {kKindConcrete, 324, 5, "C 20/25", 30000.0, 13.33, 1.0, 12500.0, 25.0, 1.0e-5, 0.0},
    {kKindConcrete, 338, 6, "C 20/25", 30000.0, 25.0, 1.0, 12500.0, 25.0, 1.0e-5, 0.0},
    {kKindConcrete, 312, 4, "C 20/25", 30000.0, 13.33, 1.0, 12500.0, 25.0, 1.0e-5, 0.0},
    {kKindConcrete, 361, 7, "C 20/25", 30000.0, 13.33, 1.0, 12500.0, 25.0, 1.0e-5, 0.0},
    {kKindReinforcement, 401, 1, "10 425 (V)", 210000.0, 375.0, 375.0, 80769.2, 78.5, 1.2e-5, 410.0},
    {kKindReinforcement, 403, 1, "10 216 (E)", 210000.0, 190.0, 190.0, 80769.2, 78.5, 1.2e-5, 206.0},
    {kKindReinforcement, 404, 1, "10 335 (J)", 210000.0, 290.0, 290.0, 80769.2, 78.5, 1.2e-5, 325.0},
    {kKindReinforcement, 405, 1, "10 505 (R)", 210000.0, 375.0, 375.0, 80769.2, 78.5, 1.2e-5, 490.0},
    {kKindReinforcement, 406, 1, "10 002 (KARI)", 210000.0, 350.0, 350.0, 80769.2, 78.5, 1.2e-5, 490.0},
    {kKindReinforcement, 421, 3, "B500", 200000.0, 434.78, 434.78, 76923.1, 78.5, 1.2e-5, 500.0},
    {kKindReinforcement, 424, 5, "B500", 200000.0, 434.78, 434.78, 76923.1, 78.5, 1.2e-5, 500.0},
    {kKindReinforcement, 427, 6, "B500", 200000.0, 205.0, 240.0, 76923.1, 78.5, 1.2e-5, 500.0},
    {kKindReinforcement, 410, 4, "B500", 200000.0, 434.78, 434.78, 76923.1, 78.5, 1.2e-5, 500.0},
    {kKindReinforcement, 433, 7, "B500", 200000.0, 434.78, 434.78, 76923.1, 78.5, 1.2e-5, 500.0},
}};

const CatalogueItem* FindItem(std::int32_t kind, std::int32_t number) {
  for (const CatalogueItem& item : kItems)
    if (item.kind == kind && item.number == number) return &item;
  return nullptr;
}

HRESULT Answer(double* out, double value) {
  if (!out) return com::E_POINTER;
  *out = value;
  return com::S_OK;
}

HRESULT PropertyName(std::int32_t kind, std::int32_t number, std::string* name) {
  if (!name) return com::E_POINTER;
  const char* text = nullptr;
  if (kind == kKindConcrete)
    text = number == 35 ? "R\\_bd\\-" : number == 36 ? "R\\_btd\\-" : number == 0 ? "E\\_b\\-" : nullptr;
  if (kind == kKindReinforcement)
    text = number == 32 ? "R\\_sd\\-" : number == 33 ? "R\\_scd\\-" : number == 34 ? "E\\_s\\-" : nullptr;
  if (!text) return com::E_INVALIDARG;
  *name = text;
  return com::S_OK;
}

CatalogueChooser& Chooser() {
  static CatalogueChooser chooser;
  return chooser;
}
OwnMaterialDialog& OwnDialog() {
  static OwnMaterialDialog dialog;
  return dialog;
}

// Whether a material of the kind answers the interface: only a concrete answers IBeton, only a
// reinforcing steel IOcBetonarska and only a structural steel IOcel.
bool KindRefuses(std::int32_t kind, const IID& iid) {
  return (iid == IBeton::iid() && kind != kKindConcrete) || (iid == IOcBetonarska::iid() && kind != kKindReinforcement) ||
         (iid == IOcel::iid() && kind != kKindSteel);
}

// A catalogue material.
class Material : public com::ComObject<Material, IMaterialBase, IBeton, IOcBetonarska, IOcel, IMaterialPropertyNames,
                                       com::IPersistStream> {
 public:
  Material() : item_(&kItems[0]) {}
  explicit Material(const CatalogueItem& item) : item_(&item) {}

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object && KindRefuses(item_->kind, iid)) {
      *object = nullptr;
      return com::E_NOINTERFACE;
    }
    return ComObject::QueryInterface(iid, object);
  }

  HRESULT GetKind(std::int32_t* kind) override { return Answer(kind, item_->kind); }
  HRESULT GetNormaCode(std::int32_t* code) override { return Answer(code, item_->norma_code); }
  HRESULT GetNumber(std::int32_t* number) override { return Answer(number, item_->number); }
  HRESULT GetName(std::string* name) override {
    if (!name) return com::E_POINTER;
    *name = item_->name;
    return com::S_OK;
  }
  HRESULT GetModulus(double* modulus) override { return Answer(modulus, item_->modulus); }
  HRESULT GetShearModulus(double* modulus) override { return Answer(modulus, item_->shear); }
  HRESULT GetUnitWeight(double* weight) override { return Answer(weight, item_->unit_weight); }
  HRESULT GetThermalExpansion(double* alpha) override { return Answer(alpha, item_->alpha); }
  // IBeton and IOcBetonarska share the two strengths; the orders of their methods differ.
  HRESULT GetCompressiveStrength(double* strength) override { return Answer(strength, item_->compressive); }
  HRESULT GetTensileStrength(double* strength) override { return Answer(strength, item_->tensile); }
  HRESULT GetDesignStrength(double* strength) override { return Answer(strength, item_->tensile); }
  HRESULT GetYieldStrength(double* strength) override { return Answer(strength, item_->yield); }
  HRESULT GetPropertyName(std::int32_t number, std::string* name) override {
    return PropertyName(item_->kind, number, name);
  }

  HRESULT GetClassID(com::CLSID* clsid) override {
    if (!clsid) return com::E_POINTER;
    *clsid = MaterialClassId();
    return com::S_OK;
  }
  HRESULT IsDirty() override { return com::S_FALSE; }
  HRESULT Load(com::IStream* stream) override {
    std::int32_t values[2] = {0, 0};
    com::ULONG read = 0;
    if (!stream || com::FAILED(stream->Read(values, sizeof values, &read)) || read != sizeof values)
      return com::STG_E_READFAULT;
    const CatalogueItem* item = FindItem(values[0], values[1]);
    if (!item) return com::E_FAIL;
    item_ = item;
    return com::S_OK;
  }
  HRESULT Save(com::IStream* stream, bool) override {
    const std::int32_t values[2] = {item_->kind, item_->number};
    com::ULONG written = 0;
    if (!stream || com::FAILED(stream->Write(values, sizeof values, &written)) || written != sizeof values)
      return com::STG_E_WRITEFAULT;
    return com::S_OK;
  }
  HRESULT GetSizeMax(std::uint64_t* size) override {
    if (!size) return com::E_POINTER;
    *size = 8;
    return com::S_OK;
  }

 private:
  static HRESULT Answer(std::int32_t* out, std::int32_t value) {
    if (!out) return com::E_POINTER;
    *out = value;
    return com::S_OK;
  }
  static HRESULT Answer(double* out, double value) { return materials::Answer(out, value); }
  const CatalogueItem* item_;
};

// A material the user entered: its values are its own, it is filed under no standard.
class OwnMaterial : public com::ComObject<OwnMaterial, IMaterialBase, IBeton, IOcBetonarska, IOcel,
                                          IMaterialPropertyNames, com::IPersistStream> {
 public:
  OwnMaterial() = default;
  explicit OwnMaterial(const OwnMaterialValues& values) : v_(values) {}

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object && KindRefuses(v_.kind, iid)) {
      *object = nullptr;
      return com::E_NOINTERFACE;
    }
    return ComObject::QueryInterface(iid, object);
  }
  HRESULT GetKind(std::int32_t* kind) override { return AnswerInt(kind, v_.kind); }
  HRESULT GetNormaCode(std::int32_t* code) override { return AnswerInt(code, 0); }
  HRESULT GetNumber(std::int32_t* number) override { return AnswerInt(number, 0); }
  HRESULT GetName(std::string* name) override {
    if (!name) return com::E_POINTER;
    *name = v_.name;
    return com::S_OK;
  }
  HRESULT GetModulus(double* modulus) override { return Answer(modulus, v_.modulus); }
  HRESULT GetShearModulus(double* modulus) override { return Answer(modulus, v_.shear); }
  HRESULT GetUnitWeight(double* weight) override { return Answer(weight, v_.unit_weight); }
  HRESULT GetThermalExpansion(double* alpha) override { return Answer(alpha, v_.alpha); }
  HRESULT GetCompressiveStrength(double* strength) override { return Answer(strength, v_.compressive); }
  HRESULT GetTensileStrength(double* strength) override { return Answer(strength, v_.tensile); }
  HRESULT GetDesignStrength(double* strength) override { return Answer(strength, v_.tensile); }
  HRESULT GetYieldStrength(double* strength) override {
    return Answer(strength, v_.yield > 0 ? v_.yield : v_.tensile);
  }
  HRESULT GetPropertyName(std::int32_t number, std::string* name) override {
    return PropertyName(v_.kind, number, name);
  }

  HRESULT GetClassID(com::CLSID* clsid) override {
    if (!clsid) return com::E_POINTER;
    *clsid = OwnMaterialClassId();
    return com::S_OK;
  }
  HRESULT IsDirty() override { return com::S_FALSE; }
  // int32 kind, int32 name length and the name's bytes (UTF-8), then compressive and tensile
  // strength, modulus, shear modulus, unit weight and thermal expansion as doubles. A reinforcing
  // steel with a yield strength sets kYieldFollows in the kind and appends the strength as a
  // seventh double; every other material keeps the six-value form that older data hold.
  HRESULT Load(com::IStream* stream) override {
    if (!stream) return com::STG_E_READFAULT;
    std::int32_t head[2] = {0, 0};
    if (!ReadAll(stream, head, sizeof head)) return com::STG_E_READFAULT;
    const bool yield = head[0] == (kKindReinforcement | kYieldFollows);
    const std::int32_t kind = yield ? kKindReinforcement : head[0];
    if ((kind != kKindConcrete && kind != kKindReinforcement && kind != kKindSteel) || head[1] < 0 ||
        head[1] > kMaxName)
      return com::STG_E_READFAULT;
    OwnMaterialValues v;
    v.kind = kind;
    v.name.resize(static_cast<std::size_t>(head[1]));
    double values[7] = {0, 0, 0, 0, 0, 0, 0};
    if ((head[1] > 0 && !ReadAll(stream, v.name.data(), static_cast<com::ULONG>(head[1]))) ||
        !ReadAll(stream, values, static_cast<com::ULONG>((yield ? 7 : 6) * sizeof(double))))
      return com::STG_E_READFAULT;
    // A yield strength is written only when one is given (above 0): one that follows otherwise is
    // no steel's, and would be dropped unseen, the steel answering its design strength instead.
    if (yield && !(values[6] > 0)) return com::STG_E_READFAULT;
    v.compressive = values[0], v.tensile = values[1], v.modulus = values[2];
    v.shear = values[3], v.unit_weight = values[4], v.alpha = values[5], v.yield = values[6];
    v_ = v;
    return com::S_OK;
  }
  HRESULT Save(com::IStream* stream, bool) override {
    if (!stream) return com::STG_E_WRITEFAULT;
    const bool yield = WritesYield();
    const std::int32_t head[2] = {yield ? v_.kind | kYieldFollows : v_.kind,
                                  static_cast<std::int32_t>(std::min<std::size_t>(v_.name.size(), kMaxName))};
    const double values[7] = {v_.compressive, v_.tensile, v_.modulus, v_.shear, v_.unit_weight, v_.alpha, v_.yield};
    if (!WriteAll(stream, head, sizeof head) ||
        (head[1] > 0 && !WriteAll(stream, v_.name.data(), static_cast<com::ULONG>(head[1]))) ||
        !WriteAll(stream, values, static_cast<com::ULONG>((yield ? 7 : 6) * sizeof(double))))
      return com::STG_E_WRITEFAULT;
    return com::S_OK;
  }
  HRESULT GetSizeMax(std::uint64_t* size) override {
    if (!size) return com::E_POINTER;
    *size = 8 + v_.name.size() + (WritesYield() ? 56 : 48);
    return com::S_OK;
  }

 private:
  static constexpr std::int32_t kMaxName = 4096;
  static constexpr std::int32_t kYieldFollows = 0x100;
  bool WritesYield() const { return v_.kind == kKindReinforcement && v_.yield > 0; }
  static HRESULT AnswerInt(std::int32_t* out, std::int32_t value) {
    if (!out) return com::E_POINTER;
    *out = value;
    return com::S_OK;
  }
  static bool ReadAll(com::IStream* stream, void* data, com::ULONG size) {
    com::ULONG read = 0;
    return com::SUCCEEDED(stream->Read(data, size, &read)) && read == size;
  }
  static bool WriteAll(com::IStream* stream, const void* data, com::ULONG size) {
    com::ULONG written = 0;
    return com::SUCCEEDED(stream->Write(data, size, &written)) && written == size;
  }
  OwnMaterialValues v_;
};

class OwnMaterialFactory final : public com::ComObject<OwnMaterialFactory, com::IClassFactory> {
 public:
  HRESULT CreateInstance(com::IUnknown* outer, const IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    if (outer) return com::CLASS_E_NOAGGREGATION;
    com::ComPtr<IMaterialBase> made(new OwnMaterial);
    return made->QueryInterface(iid, object);
  }
  HRESULT LockServer(bool) override { return com::S_OK; }
};

class MaterialFactory final : public com::ComObject<MaterialFactory, com::IClassFactory> {
 public:
  HRESULT CreateInstance(com::IUnknown* outer, const IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    if (outer) return com::CLASS_E_NOAGGREGATION;
    com::ComPtr<IMaterialBase> made(new Material);
    return made->QueryInterface(iid, object);
  }
  HRESULT LockServer(bool) override { return com::S_OK; }
};

// The material class is registered for the life of the library and revoked among the module's
// last acts (before the class table itself goes), so that the table lets the factory go.
class MaterialClassRegistration {
 public:
  MaterialClassRegistration() {
    com::ComPtr<com::IClassFactory> factory(new MaterialFactory);
    cookie_ = com::CoRegisterClassObject(MaterialClassId(), factory.Get());
    com::RegisterStoredClass(IMaterialBase::iid(), MaterialClassId());
    com::ComPtr<com::IClassFactory> own(new OwnMaterialFactory);
    ownCookie_ = com::CoRegisterClassObject(OwnMaterialClassId(), own.Get());
    com::RegisterStoredClass(IMaterialBase::iid(), OwnMaterialClassId());
  }
  ~MaterialClassRegistration() {
    com::CoRevokeClassObject(ownCookie_);
    com::CoRevokeClassObject(cookie_);
  }
  MaterialClassRegistration(const MaterialClassRegistration&) = delete;
  MaterialClassRegistration& operator=(const MaterialClassRegistration&) = delete;

 private:
  com::ULONG cookie_ = 0;
  com::ULONG ownCookie_ = 0;
};

const bool g_material_class_registered = [] {
  ModuleStatic<MaterialClassRegistration>();
  return true;
}();

std::array<com::ComPtr<com::IUnknown>, 3>& HandedUnits() {
  static std::array<com::ComPtr<com::IUnknown>, 3> units;
  return units;
}

class Catalogue : public com::ComObject<Catalogue, IMaterialEditor, IMaterialUnits> {
 public:
  HRESULT CreateMaterial(std::int32_t kind, std::int32_t number, com::IUnknown** material) override {
    if (!material) return com::E_POINTER;
    *material = nullptr;
    const CatalogueItem* item = FindItem(kind, number);
    if (!item) return com::E_INVALIDARG;
    IMaterialBase* made = new Material(*item);
    made->AddRef();
    *material = made;
    return com::S_OK;
  }
  HRESULT ChooseFromCatalogue(com::IUnknown** material, const std::vector<std::int32_t>& kinds,
                              const std::vector<std::int32_t>& filter, bool* chosen) override {
    if (!material || !chosen) return com::E_POINTER;
    *chosen = false;
    const std::vector<CatalogueEntry> items = CatalogueItems(kinds, filter);
    std::size_t at = 0;
    if (!Chooser() || items.empty() || !Chooser()(items, at) || at >= items.size()) return com::S_FALSE;
    com::IUnknown* made = nullptr;
    const HRESULT hr = CreateMaterial(items[at].kind, items[at].number, &made);
    if (com::FAILED(hr)) return hr;
    if (*material) (*material)->Release();
    *material = made;
    *chosen = true;
    return com::S_OK;
  }
  HRESULT EditOwnMaterial(com::IUnknown** material, bool* confirmed) override {
    if (!material || !confirmed) return com::E_POINTER;
    *confirmed = false;
    OwnMaterialValues values = ValuesOf(*material);
    if (values.kind == 0) return com::E_INVALIDARG;
    // The dialog shows a steel's yield strength beside its design strength and answers both as
    // the user left them.
    if (!OwnDialog() || !OwnDialog()(values)) return com::S_FALSE;
    com::ComPtr<com::IUnknown> made = CreateOwnMaterial(values);
    if (*material) (*material)->Release();
    *material = made.Detach();
    *confirmed = true;
    return com::S_OK;
  }
  HRESULT SetModulusUnits(com::IUnknown* quantity) override { return Hand(0, quantity); }
  HRESULT SetThermalUnits(com::IUnknown* quantity) override { return Hand(1, quantity); }
  HRESULT SetWeightUnits(com::IUnknown* quantity) override { return Hand(2, quantity); }

 private:
  static HRESULT Hand(int which, com::IUnknown* quantity) {
    HandedUnits()[which] = quantity;
    return com::S_OK;
  }
};

}  // namespace

std::vector<CatalogueEntry> CatalogueItems(const std::vector<std::int32_t>& kinds,
                                           const std::vector<std::int32_t>& filter) {
  std::vector<CatalogueEntry> out;
  auto has = [](const std::vector<std::int32_t>& list, std::int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
  };
  for (const CatalogueItem& item : kItems)
    if (has(kinds, item.kind) && (filter.empty() || has(filter, item.norma_code)))
      out.push_back({item.kind, item.number, item.norma_code, item.name});
  return out;
}

double PoissonRatio(double Modulus, double Shear) {
  return Shear > 0 ? Modulus / (2 * Shear) - 1 : std::numeric_limits<double>::quiet_NaN();
}

OwnMaterialValues ValuesOf(com::IUnknown* material) {
  OwnMaterialValues v;
  v.kind = 0;
  if (!material) return v;
  com::ComPtr<IMaterialBase> base;
  if (com::FAILED(material->QueryInterface(IMaterialBase::iid(), base.PutVoid())) || !base) return v;
  base->GetKind(&v.kind);
  base->GetName(&v.name);
  base->GetModulus(&v.modulus);
  base->GetShearModulus(&v.shear);
  base->GetUnitWeight(&v.unit_weight);
  base->GetThermalExpansion(&v.alpha);
  com::ComPtr<IBeton> concrete;
  com::ComPtr<IOcBetonarska> steel;
  com::ComPtr<IOcel> structural;
  if (com::SUCCEEDED(material->QueryInterface(IBeton::iid(), concrete.PutVoid())) && concrete) {
    concrete->GetCompressiveStrength(&v.compressive);
    concrete->GetTensileStrength(&v.tensile);
  } else if (com::SUCCEEDED(material->QueryInterface(IOcBetonarska::iid(), steel.PutVoid())) && steel) {
    steel->GetCompressiveStrength(&v.compressive);
    steel->GetTensileStrength(&v.tensile);
    steel->GetYieldStrength(&v.yield);
  } else if (com::SUCCEEDED(material->QueryInterface(IOcel::iid(), structural.PutVoid())) && structural) {
    structural->GetDesignStrength(&v.tensile);
  }
  return v;
}

com::ComPtr<com::IUnknown> CreateOwnMaterial(const OwnMaterialValues& values) {
  com::ComPtr<IMaterialBase> made(new OwnMaterial(values));
  return com::ComPtr<com::IUnknown>(made.Get());
}

void SetCatalogueDialogs(CatalogueChooser chooser, OwnMaterialDialog own) {
  Chooser() = std::move(chooser);
  OwnDialog() = std::move(own);
}

bool CatalogueDialogsSet() { return Chooser() || OwnDialog(); }

com::ComPtr<IMaterialEditor> GetMaterialEditor() {
  static com::ComPtr<IMaterialEditor> shared(new Catalogue);
  return shared;
}

com::ComPtr<com::IUnknown> GetCatalogueUnits(int which) {
  if (which < 0 || which > 2) return {};
  return HandedUnits()[which];
}

}  // namespace velt::materials
