#pragma once
// The steel cross-section component: one rolled section of a library (series 100 is the IPE
// series), its name, area and second moment of area about the strong axis, and its outline for
// the cross-section drawings. A section stores itself by its class id as two int32 values, the
// series and the number in it; readers asking IVeltSteelSection accept only this class. A section
// is also a beam's cross-section object (IPrurez_Base), read back as one.
//
// The table of the rolled sections lives here once; the finite-element beams take it from here.
// Main thread only.

#include "Com.h"
#include "ComPtr.h"
#include "PrurezBase.h"
#include "SectionGeometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velt::editors {

// One rolled I-section of the table, in the units of the steel tables.
struct RolledISection {
  const char* Name;
  double H, B;       // [mm] height and flange width
  double A;          // [cm²]
  double Iy, Iz;     // [cm⁴] about the strong and the weak axis
  double Tw, Tf, R;  // [mm] web and flange thickness, root radius
};

inline constexpr std::int32_t kIpeSeries = 100;

// The sections of a series in table order (empty for an unknown series).
const std::vector<RolledISection>& RolledISections(std::int32_t Series);
// The section of any series by its name; nil when no table holds it.
const RolledISection* FindRolledISection(const std::string& Name);
// The outline of a rolled I-section about its centre, in metres: flanges, web and the four root
// fillets (clockwise arcs), one element of material kind 1 (steel).
com::ComPtr<SectionGeometry> RolledISectionOutline(const RolledISection& Section);

struct IVeltSteelSection : com::IUnknown {
  static const com::IID& iid();
  virtual com::HRESULT GetName(std::string* Name) = 0;
  virtual com::HRESULT GetSeries(std::int32_t* Series) = 0;
  virtual com::HRESULT GetNumber(std::int32_t* Number) = 0;
  virtual com::HRESULT GetArea(double* Area) = 0;     // [m²]
  virtual com::HRESULT GetInertia(double* Inertia) = 0;  // [m⁴] about the strong axis
  virtual com::HRESULT GetOutline(IGeometriePrurezu** Outline) = 0;

 protected:
  ~IVeltSteelSection() = default;
};

const com::CLSID& SteelSectionClassId();

// A new section of Series, Number (from 1); nil when the table holds no such section. The first
// call registers the class for reading.
com::ComPtr<IVeltSteelSection> CreateSteelSection(std::int32_t Series, std::int32_t Number);
// Registers the section's class object and its stored class (once; later calls do nothing).
void RegisterSteelSectionClass();

}  // namespace velt::editors
