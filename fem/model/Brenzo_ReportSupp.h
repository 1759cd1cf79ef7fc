#pragma once
// What the model's report tables share: values and unit names of the quantities they show, and
// the opening of a table in the report's one pattern (table, columns, then the blue header rows
// through velt::WriteReportRow, EndHeader, black data rows, EndTable, an empty paragraph).

#include "VeltVystup.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velt::fem {

enum class TBrenzoQuantity {
  Length,
  Displacement,
  Rotation,
  SpringStiffness,
  RotationalStiffness,
  Surcharge,  // a distributed surcharge (kPa)
  PointLoad,  // a line load of the plane-strain model (kN/m)
  Force,      // a force (kN)
};

// The value in the quantity's number format, trimmed; two decimals before the quantity objects
// exist.
std::string QuantityText(TBrenzoQuantity Quantity, double Value);
// The quantity's unit name.
std::string QuantityUnit(TBrenzoQuantity Quantity);
// "[unit]" and "[unit] " of the length quantity, as the header rows show it.
inline std::string LengthText(double Value) { return QuantityText(TBrenzoQuantity::Length, Value); }
inline std::string LengthUnitCell() { return "[" + QuantityUnit(TBrenzoQuantity::Length) + "] "; }

// Fmt with its "%s" places filled in order: a text from a report-text module is never handed to
// printf as a format.
std::string FillText(const std::string& Fmt, const std::vector<std::string>& Values);

// Two lengths equal at the length format's precision.
bool SameLength(double A, double B);

struct TReportColumn {
  const char* Sample;
  std::int32_t Align;  // velt::report::AlignLeft (text) or AlignRight (numbers)
};

// BeginTable (0, 0, 1, 1), the column count and one SetColumn per column.
void BeginReportTable(velt::report::IVeltVystup* Doc, const std::vector<TReportColumn>& Columns);

}  // namespace velt::fem
