#include "TL_Format.h"

#include "KVNumber.h"
#include "QL_Units.h"

namespace velt::tl {

std::string QuantityText(int Quantity, double Value) {
  if (auto q = velt::QLUnit(Quantity)) {
    velt::com::ComPtr<velt::format::IFloatFormatAttr> format;
    q->GetFormat(format.Put());
    if (format) return FormatFloatValue(format.Get(), true, Value);
  }
  return FloatToStrWD(0, 2, true, Value);
}

std::string QuantityUnit(int Quantity) {
  std::string unit;
  if (auto q = velt::QLUnit(Quantity)) q->GetUnitName(&unit);
  return unit;
}

std::string FactorText(double Value) { return FloatToStrWD(0, 2, true, Value); }

}  // namespace velt::tl
