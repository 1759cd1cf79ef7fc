#pragma once
// A member's cross-section object as its users see it: its name (the frame solver's result dump
// shows it beside the member), the values that the stiffness of a beam is derived from, and for
// the drawings of a beam in a plate its width, height, the height of its reference point and its
// geometry. The section component itself lives outside the programs; the section editors make
// such objects.
//
// Every value query takes the unit code of the length in which the caller wants the answer
// (0 m, 1 cm, 2 mm; an area in that unit squared, a second moment and a torsion constant to the
// fourth power); another code answers E_INVALIDARG. A value the section cannot give is answered
// as the value not given.

#include "Com.h"
#include "SectionGeometry.h"

#include <cstdint>
#include <string>

struct IPrurez_Base : velt::com::IUnknown {
  static const velt::com::IID& iid() {
    static const velt::com::IID id = velt::com::MakeGuid("{6C3B1972-4044-11D2-9D5E-000000000000}");
    return id;
  }
  virtual velt::com::HRESULT GetNazev(std::string* Nazev) = 0;
  virtual velt::com::HRESULT GetArea(std::int32_t UnitCode, double* Value) = 0;
  virtual velt::com::HRESULT GetWidth(std::int32_t UnitCode, double* Value) = 0;
  virtual velt::com::HRESULT GetHeight(std::int32_t UnitCode, double* Value) = 0;
  // The height of the centroid above the section's bottom.
  virtual velt::com::HRESULT GetCentroidHeight(std::int32_t UnitCode, double* Value) = 0;
  // The height of the section's reference point (the origin of its geometry) above its bottom.
  virtual velt::com::HRESULT GetReferenceHeight(std::int32_t UnitCode, double* Value) = 0;
  virtual velt::com::HRESULT GetSecondMoment(std::int32_t UnitCode, double* Value) = 0;
  virtual velt::com::HRESULT GetTorsionConstant(std::int32_t UnitCode, double* Value) = 0;
  // The section's outline in its own axes, in metres; none (S_FALSE) when it has no drawing.
  virtual velt::com::HRESULT GetGeometry(velt::editors::IGeometriePrurezu** Geometry) = 0;

 protected:
  ~IPrurez_Base() = default;
};
