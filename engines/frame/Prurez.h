#pragma once
// A member's cross-section object as its users see it: its name (the frame solver's result dump
// shows it beside the member) and, for the plate program's beams, the six values that the
// stiffness of a beam is derived from. The section component itself lives outside the solver.
//
// Every value query takes the unit code of the length in which the caller wants the answer
// (0 m, 1 cm, 2 mm; an area in that unit squared, a second moment and a torsion constant to the
// fourth power); another code answers E_INVALIDARG.

#include "Com.h"
#include "ComPtr.h"

#include <cstdint>
#include <string>

struct IPrurez_Base : velt::com::IUnknown {
  static const velt::com::IID& iid() {
    static const velt::com::IID id = velt::com::MakeGuid("{7D3A51E2-4C0B-4F6E-9A21-5B8E0C6D3F14}");
    return id;
  }
  virtual velt::com::HRESULT GetNazev(std::string* Nazev) = 0;
  virtual velt::com::HRESULT GetArea(std::int32_t UnitCode, double* Value) = 0;
  virtual velt::com::HRESULT GetWidth(std::int32_t UnitCode, double* Value) = 0;
  virtual velt::com::HRESULT GetHeight(std::int32_t UnitCode, double* Value) = 0;
  // The height of the centroid above the section's bottom.
  virtual velt::com::HRESULT GetCentroidHeight(std::int32_t UnitCode, double* Value) = 0;
  virtual velt::com::HRESULT GetSecondMoment(std::int32_t UnitCode, double* Value) = 0;
  virtual velt::com::HRESULT GetTorsionConstant(std::int32_t UnitCode, double* Value) = 0;

 protected:
  ~IPrurez_Base() = default;
};

namespace velt::frame {

// The values of a plain section, in metres.
struct PlainSectionValues {
  std::string Name;
  double Width = 0;
  double Height = 0;
  double CentroidHeight = 0;
  double Area = 0;
  double SecondMoment = 0;
  double TorsionConstant = 0;
};

// The class id under which a plain section stores itself (IPersistStream: the name as int32 length
// and bytes, then the six values as doubles in the order above); the class is registered for
// reading as IPrurez_Base once a section has been made or RegisterPlainSectionClass has run.
const com::CLSID& PlainSectionClassId();
void RegisterPlainSectionClass();
com::ComPtr<IPrurez_Base> CreatePlainSection(const PlainSectionValues& Values);

}  // namespace velt::frame
