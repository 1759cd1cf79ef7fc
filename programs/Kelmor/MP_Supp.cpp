/*
 * Turns numbers and outside COM objects into report text and plain values. Text goes through the
 * shared unit objects when they exist and otherwise through a fixed format with the caller's unit.
 * The material getters return an empty name or zero for a nil object or one lacking the interface,
 * but raise when a supported call fails.
 */
#include "MP_Supp.h"

#include "KVNumber.h"
#include "QL_Units.h"
#include "gg_geom.h"

namespace velt::mp {

std::string Fixed(double Value, std::int32_t Width, std::int32_t Decimals) {
  return FloatToFixedStr(Width, Decimals, Value);
}

std::string UnitText(int Unit, const char* Fallback) {
  std::string name;
  if (auto q = QLUnit(Unit)) {
    q->GetUnitName(&name);
    return name;
  }
  return Fallback;
}

std::string Formatted(int Unit, double Value, const char* Fallback) {
  if (auto q = QLUnit(Unit)) {
    com::ComPtr<format::IFloatFormatAttr> format;
    std::string name;
    q->GetFormat(format.Put());
    q->GetUnitName(&name);
    // A unit object without a number format also ends in the fallback below, where 5.0 with "m"
    // gives "5.00 m"; the name already fetched is then dropped.
    if (format) return FormatFloatValue(format.Get(), true, Value) + " " + name;
  }
  return FloatToFixedStr(0, 2, Value) + " " + Fallback;
}

std::string MaterialName(com::IUnknown* Material) {
  std::string name;
  if (auto base = As<materials::IMaterialBase>(Material)) com::OleCheck(base->GetName(&name));
  return name;
}

double MaterialModulus(com::IUnknown* Material) {
  double e = 0;
  if (auto base = As<materials::IMaterialBase>(Material)) com::OleCheck(base->GetModulus(&e));
  return e;
}

double ConcreteStrength(com::IUnknown* Concrete) {
  double r = 0;
  if (auto c = As<materials::IBeton>(Concrete)) com::OleCheck(c->GetCompressiveStrength(&r));
  return r;
}

double ConcreteTensileStrength(com::IUnknown* Concrete) {
  double r = 0;
  if (auto c = As<materials::IBeton>(Concrete)) com::OleCheck(c->GetTensileStrength(&r));
  return r;
}

double SteelStrength(com::IUnknown* Steel) {
  double r = 0;
  if (auto s = As<materials::IOcel>(Steel)) com::OleCheck(s->GetDesignStrength(&r));
  return r;
}

// Takes a reference, so the caller tests for a missing tube first. The first failing getter
// raises, and no partly filled record is returned.
TTubeValues TubeValues(editors::ITubeSection& Tube) {
  TTubeValues v;
  com::OleCheck(Tube.GetDiameter(&v.D));
  com::OleCheck(Tube.GetThickness(&v.T));
  com::OleCheck(Tube.GetArea(&v.As));
  com::OleCheck(Tube.GetInertia(&v.Is));
  return v;
}

}  // namespace velt::mp
