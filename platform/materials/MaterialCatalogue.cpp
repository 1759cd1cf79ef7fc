#include "MaterialCatalogue.h"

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

namespace {

struct CatalogueItem {
  std::int32_t kind;
  std::int32_t number;
  std::int32_t norma_code;
};

// The items the design standards take as defaults, with the code of the standard each is filed
// under.
constexpr std::array<CatalogueItem, 14> kItems{{
    {kKindSteel, 101, 1},
    {kKindSteel, 107, 3},
    {kKindConcrete, 303, 1},
    {kKindConcrete, 354, 3},
    {kKindConcrete, 324, 5},
    {kKindConcrete, 338, 6},
    {kKindConcrete, 312, 4},
    {kKindConcrete, 361, 7},
    {kKindReinforcement, 401, 1},
    {kKindReinforcement, 421, 3},
    {kKindReinforcement, 424, 5},
    {kKindReinforcement, 427, 6},
    {kKindReinforcement, 410, 4},
    {kKindReinforcement, 433, 7},
}};

class Material : public com::ComObject<Material, IMaterialBase> {
 public:
  explicit Material(const CatalogueItem& item) : item_(item) {}
  HRESULT GetKind(std::int32_t* kind) override { return Answer(kind, item_.kind); }
  HRESULT GetNormaCode(std::int32_t* code) override { return Answer(code, item_.norma_code); }
  HRESULT GetNumber(std::int32_t* number) override { return Answer(number, item_.number); }

 private:
  static HRESULT Answer(std::int32_t* out, std::int32_t value) {
    if (!out) return com::E_POINTER;
    *out = value;
    return com::S_OK;
  }
  CatalogueItem item_;
};

std::array<com::ComPtr<com::IUnknown>, 3>& HandedUnits() {
  static std::array<com::ComPtr<com::IUnknown>, 3> units;
  return units;
}

class Catalogue : public com::ComObject<Catalogue, IMaterialEditor, IMaterialUnits> {
 public:
  HRESULT CreateMaterial(std::int32_t kind, std::int32_t number, com::IUnknown** material) override {
    if (!material) return com::E_POINTER;
    *material = nullptr;
    for (const CatalogueItem& item : kItems) {
      if (item.kind != kind || item.number != number) continue;
      IMaterialBase* made = new Material(item);
      made->AddRef();
      *material = made;
      return com::S_OK;
    }
    return com::E_INVALIDARG;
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
