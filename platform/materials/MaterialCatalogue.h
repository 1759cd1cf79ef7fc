#pragma once
// The material catalogue that the geotechnical model reaches through the shared catalogue object:
// it creates a material object from a kind and a catalogue item number, and each material reports
// its kind and the code of the design standard it is filed under. Only the items that the design
// standards name as their defaults are known here; the catalogue's selection dialog and editor
// belong to the forms.
//
// Kinds: 1 structural steel, 3 concrete, 4 reinforcing steel. Used on the main thread only.

#include "Com.h"
#include "ComPtr.h"

#include <cstdint>
#include <string>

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

// The design strengths of a reinforcing steel [MPa].
struct IOcBetonarska : com::IUnknown {
  static const IID& iid();
  virtual HRESULT GetTensileStrength(double* strength) = 0;
  virtual HRESULT GetCompressiveStrength(double* strength) = 0;

 protected:
  ~IOcBetonarska() = default;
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

// The catalogue itself.
struct IMaterialEditor : com::IUnknown {
  static const IID& iid();
  // A new material of the kind with the catalogue number; an unknown item answers E_INVALIDARG
  // and leaves *material nullptr.
  virtual HRESULT CreateMaterial(std::int32_t kind, std::int32_t number, com::IUnknown** material) = 0;

 protected:
  ~IMaterialEditor() = default;
};

// The process's shared catalogue, created on first use.
com::ComPtr<IMaterialEditor> GetMaterialEditor();

// The quantity objects last handed to the shared catalogue (nullptr before), for its own display.
com::ComPtr<com::IUnknown> GetCatalogueUnits(int which);

}  // namespace velt::materials
