/*
 * Formats values and unit captions for the reports through the quantity object that QLUnit returns
 * for a quantity number.
 */
#include "TL_ReportValues.h"

#include "KVNumber.h"
#include "QL_ReportItem.h"
#include "QL_Units.h"
#include "gg_geom.h"

#include <exception>

namespace velt::tl {

std::string QuantityText(int Quantity, double Value) {
  if (auto q = QLUnit(Quantity)) {
    com::ComPtr<format::IFloatFormatAttr> format;
    q->GetFormat(format.Put());
    if (format) return FormatFloatValue(format.Get(), true, Value);
  }
  // Fallback when there is no quantity object or it hands out no format.
  return FloatToFixedStr(5, 2, Value);
}

std::string QuantityUnit(int Quantity) {
  std::string unit;
  if (auto q = QLUnit(Quantity)) q->GetUnitName(&unit);
  return unit;
}

std::string BracketedUnit(int Quantity) { return "[" + QuantityUnit(Quantity) + "]"; }

}  // namespace velt::tl
