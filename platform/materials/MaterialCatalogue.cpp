#include "MaterialCatalogue.h"

#include "ModuleStatic.h"

#include "ComCreate.h"
#include "ComObject.h"

#include <array>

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
  double tensile;
  double shear;        // [MPa]: E / (2 (1 + nu)), nu 0.2 for concrete and 0.3 for steel
  double unit_weight;  // [kN/m³]
  double alpha;        // [1/K]
};

// The items the design standards take as defaults, with the code of the standard each is filed
// under.
constexpr std::array<CatalogueItem, 14> kItems{{
    {kKindSteel, 101, 1, "S 235", 210000.0, 0.0, 0.0, 80769.2, 78.5, 1.2e-5},
    {kKindSteel, 107, 3, "S 235", 210000.0, 0.0, 0.0, 80769.2, 78.5, 1.2e-5},
    {kKindConcrete, 303, 1, "B 20", 27000.0, 11.5, 0.9, 11250.0, 25.0, 1.0e-5},
    {kKindConcrete, 354, 3, "C 20/25", 30000.0, 13.33, 1.0, 12500.0, 25.0, 1.0e-5},
    {kKindConcrete, 324, 5, "C 20/25", 30000.0, 13.33, 1.0, 12500.0, 25.0, 1.0e-5},
    {kKindConcrete, 338, 6, "C 20/25", 30000.0, 13.33, 1.0, 12500.0, 25.0, 1.0e-5},
    {kKindConcrete, 312, 4, "C 20/25", 30000.0, 13.33, 1.0, 12500.0, 25.0, 1.0e-5},
    {kKindConcrete, 361, 7, "C 20/25", 30000.0, 13.33, 1.0, 12500.0, 25.0, 1.0e-5},
    {kKindReinforcement, 401, 1, "10 425 (V)", 210000.0, 375.0, 375.0, 80769.2, 78.5, 1.2e-5},
    {kKindReinforcement, 421, 3, "B500", 200000.0, 434.78, 434.78, 76923.1, 78.5, 1.2e-5},
    {kKindReinforcement, 424, 5, "B500", 200000.0, 434.78, 434.78, 76923.1, 78.5, 1.2e-5},
    {kKindReinforcement, 427, 6, "B500", 200000.0, 434.78, 434.78, 76923.1, 78.5, 1.2e-5},
    {kKindReinforcement, 410, 4, "B500", 200000.0, 434.78, 434.78, 76923.1, 78.5, 1.2e-5},
    {kKindReinforcement, 433, 7, "B500", 200000.0, 434.78, 434.78, 76923.1, 78.5, 1.2e-5},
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

// A catalogue material; only a concrete answers IBeton and only a reinforcing steel IOcBetonarska.
class Material : public com::ComObject<Material, IMaterialBase, IBeton, IOcBetonarska, com::IPersistStream> {
 public:
  Material() : item_(&kItems[0]) {}
  explicit Material(const CatalogueItem& item) : item_(&item) {}

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object && ((iid == IBeton::iid() && item_->kind != kKindConcrete) ||
                   (iid == IOcBetonarska::iid() && item_->kind != kKindReinforcement))) {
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
  }
  ~MaterialClassRegistration() { com::CoRevokeClassObject(cookie_); }
  MaterialClassRegistration(const MaterialClassRegistration&) = delete;
  MaterialClassRegistration& operator=(const MaterialClassRegistration&) = delete;

 private:
  com::ULONG cookie_ = 0;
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

com::ComPtr<IMaterialEditor> GetMaterialEditor() {
  static com::ComPtr<IMaterialEditor> shared(new Catalogue);
  return shared;
}

com::ComPtr<com::IUnknown> GetCatalogueUnits(int which) {
  if (which < 0 || which > 2) return {};
  return HandedUnits()[which];
}

}  // namespace velt::materials
