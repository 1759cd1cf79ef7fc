#pragma once
// The material catalogue that the geotechnical model reaches through the shared catalogue object:
// it creates a material object from a kind and a catalogue item number, and each material reports
// its kind and the code of the design standard it is filed under. Only the items that the design
// standards name as their defaults are known here; the catalogue's selection dialog and editor
// belong to the forms.
//
// Besides the catalogue items a user may enter own materials: they store themselves under a class
// id of their own (name and values), answer the same interfaces and are filed under no standard
// (code 0). The catalogue chooses and edits through two dialogs that the forms install.
//
// Kinds: 1 structural steel, 3 concrete, 4 reinforcing steel. Used on the main thread only.

#include "Com.h"
#include "ComPtr.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velt::materials {

using com::HRESULT;
using com::IID;

inline constexpr std::int32_t kKindSteel = 1;
inline constexpr std::int32_t kKindConcrete = 3;
inline constexpr std::int32_t kKindReinforcement = 4;

// What every catalogue material tells about itself.
struct IMaterialBase : com::IUnknown {
  static const IID& iid();
  virtual HRESULT GetKind(std::int32_t* kind) = 0;
  virtual HRESULT GetNormaCode(std::int32_t* code) = 0;
  virtual HRESULT GetNumber(std::int32_t* number) = 0;
  // The catalogue name shown in reports, and the modulus of elasticity [MPa].
  virtual HRESULT GetName(std::string* name) = 0;
  virtual HRESULT GetModulus(double* modulus) = 0;
  // The shear modulus [MPa], the unit weight [kN/m³] and the coefficient of thermal expansion
  // [1/K], which the beams of the finite-element model take from their material.
  virtual HRESULT GetShearModulus(double* modulus) = 0;
  virtual HRESULT GetUnitWeight(double* weight) = 0;
  virtual HRESULT GetThermalExpansion(double* alpha) = 0;

 protected:
  ~IMaterialBase() = default;
};

// The design strengths of a concrete [MPa].
struct IBeton : com::IUnknown {
  static const IID& iid();
  virtual HRESULT GetCompressiveStrength(double* strength) = 0;
  virtual HRESULT GetTensileStrength(double* strength) = 0;

 protected:
  ~IBeton() = default;
};

// The design strengths of a reinforcing steel [MPa], and its characteristic yield strength f_y
// [MPa] from which the design codes derive their own design values.
struct IOcBetonarska : com::IUnknown {
  static const IID& iid();
  virtual HRESULT GetTensileStrength(double* strength) = 0;
  virtual HRESULT GetCompressiveStrength(double* strength) = 0;
  virtual HRESULT GetYieldStrength(double* strength) = 0;

 protected:
  ~IOcBetonarska() = default;
};

// The design strength R_sd of a structural steel [MPa] (a steel tube, a rolled section).
struct IOcel : com::IUnknown {
  static const IID& iid();
  virtual HRESULT GetDesignStrength(double* strength) = 0;

 protected:
  ~IOcel() = default;
};

// The class id under which catalogue materials store themselves (IPersistStream: int32 kind, int32
// catalogue number); the class object is registered while the catalogue library is loaded, so
// reading a stored material recreates it from the catalogue.
const com::CLSID& MaterialClassId();

// The catalogue's units interface: the quantity objects in which it shows moduli, thermal
// expansion and unit weights.
struct IMaterialUnits : com::IUnknown {
  static const IID& iid();
  virtual HRESULT SetModulusUnits(com::IUnknown* quantity) = 0;
  virtual HRESULT SetThermalUnits(com::IUnknown* quantity) = 0;
  virtual HRESULT SetWeightUnits(com::IUnknown* quantity) = 0;

 protected:
  ~IMaterialUnits() = default;
};

// The name of a material's characteristic by its number: a concrete names 35 (design compressive
// strength), 36 (design tensile strength) and 0 (modulus), a reinforcing steel 32 (design tensile
// strength), 33 (design compressive strength) and 34 (modulus). Another number answers E_INVALIDARG.
struct IMaterialPropertyNames : com::IUnknown {
  static const IID& iid();
  virtual HRESULT GetPropertyName(std::int32_t number, std::string* name) = 0;

 protected:
  ~IMaterialPropertyNames() = default;
};

// The catalogue itself.
struct IMaterialEditor : com::IUnknown {
  static const IID& iid();
  // A new material of the kind with the catalogue number; an unknown item answers E_INVALIDARG
  // and leaves *material nullptr.
  virtual HRESULT CreateMaterial(std::int32_t kind, std::int32_t number, com::IUnknown** material) = 0;
  // The selection dialog over the items of the given kinds filed under one of the standard codes
  // of filter (all codes when empty). When the user chose, *material is replaced by a new material
  // of the item and *chosen is true; otherwise both stay as they were.
  virtual HRESULT ChooseFromCatalogue(com::IUnknown** material, const std::vector<std::int32_t>& kinds,
                                      const std::vector<std::int32_t>& filter, bool* chosen) = 0;
  // The own-material dialog on the values of *material (a concrete, a reinforcing or a structural steel, from
  // the catalogue or own). When the user confirmed, *material is replaced by an own material with
  // the entered values and *confirmed is true; otherwise both stay as they were.
  virtual HRESULT EditOwnMaterial(com::IUnknown** material, bool* confirmed) = 0;

 protected:
  ~IMaterialEditor() = default;
};

// One catalogue item as the selection dialog lists it.
struct CatalogueEntry {
  std::int32_t kind = 0;
  std::int32_t number = 0;
  std::int32_t norma_code = 0;
  std::string name;
};
// The items of the kinds filed under one of the codes of filter (every code when it is empty).
std::vector<CatalogueEntry> CatalogueItems(const std::vector<std::int32_t>& kinds,
                                           const std::vector<std::int32_t>& filter);

// The values of an own material; strengths and moduli in MPa.
struct OwnMaterialValues {
  std::int32_t kind = kKindConcrete;
  std::string name;
  double compressive = 0;  // R_bd of a concrete, R_scd of a reinforcing steel, 0 for a structural steel
  double tensile = 0;      // R_btd of a concrete, R_sd of a reinforcing or a structural steel
  double modulus = 0;
  double shear = 0;
  double unit_weight = 0;
  double alpha = 0;
  // The characteristic yield strength f_y of a reinforcing steel; 0 when not given, and then the
  // steel answers its design tensile strength, which never overstates it.
  double yield = 0;
};
// The Poisson's ratio nu = E / (2 G) - 1 of an isotropic material of modulus E and shear modulus G
// (any units, the same for both); not a number when G is not above 0.
double PoissonRatio(double Modulus, double Shear);

// The values of any material of the catalogue's interfaces (kind 0 when it answers none).
OwnMaterialValues ValuesOf(com::IUnknown* material);
// A new own material with the values.
com::ComPtr<com::IUnknown> CreateOwnMaterial(const OwnMaterialValues& values);
// The class id under which own materials store themselves.
const com::CLSID& OwnMaterialClassId();

// The two dialogs of the catalogue, installed by the forms. The selection dialog answers the
// position of the chosen entry (or false); the own-material dialog edits the values in place and
// answers whether they were confirmed. Without a dialog nothing is chosen or confirmed.
using CatalogueChooser = std::function<bool(const std::vector<CatalogueEntry>& items, std::size_t& chosen)>;
using OwnMaterialDialog = std::function<bool(OwnMaterialValues& values)>;
void SetCatalogueDialogs(CatalogueChooser chooser, OwnMaterialDialog own);
// Whether either dialog is installed.
bool CatalogueDialogsSet();

// The process's shared catalogue, created on first use.
com::ComPtr<IMaterialEditor> GetMaterialEditor();

// The quantity objects last handed to the shared catalogue (nullptr before), for its own display.
com::ComPtr<com::IUnknown> GetCatalogueUnits(int which);

}  // namespace velt::materials
