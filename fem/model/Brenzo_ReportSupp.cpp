/*
 * Turns model quantities into the texts of report tables, compares lengths at report precision and
 * opens a table. Value and unit are looked up the same way: first the quantity object that
 * QLUnitNumber selects, then a fixed form when there is no object or it gives no answer.
 */
#include "Brenzo_ReportSupp.h"

#include "ComPtr.h"
#include "KVNumber.h"
#include "QL_Units.h"
#include "gg_geom.h"

#include <cmath>

namespace velt::fem {

namespace {

// The geotechnical quantity objects that carry the length and the displacement (millimetres);
// the spring stiffnesses and the surcharges have no object of their own among them and keep a
// fixed form.
int QLUnitNumber(TBrenzoQuantity Quantity) {
  // Quantities that get -1 here are the ones meant to take the fixed forms in QuantityText and
  // QuantityUnit.
  switch (Quantity) {
    case TBrenzoQuantity::Length: return velt::ql_unit::kMainLength;
    case TBrenzoQuantity::Displacement: return 5;
    default: return -1;
  }
}

}  // namespace

std::string QuantityText(TBrenzoQuantity Quantity, double Value) {
  if (auto q = velt::QLUnit(QLUnitNumber(Quantity))) {
    velt::com::ComPtr<velt::format::IFloatFormatAttr> format;
    q->GetFormat(format.Put());
    if (format) return FormatFloatValue(format.Get(), true, Value);
  }
  // Rotations are in radians and small, hence four decimals: 0.0012 would read 0.00 with two.
  return velt::FloatToFixedStr(0, Quantity == TBrenzoQuantity::Rotation ? 4 : 2, Value);
}

std::string QuantityUnit(TBrenzoQuantity Quantity) {
  if (auto q = velt::QLUnit(QLUnitNumber(Quantity))) {
    std::string unit;
    if (velt::com::SUCCEEDED(q->GetUnitName(&unit))) return unit;
  }
  switch (Quantity) {
    case TBrenzoQuantity::Length: return "m";
    case TBrenzoQuantity::Displacement: return "mm";
    case TBrenzoQuantity::Rotation: return "rad";
    case TBrenzoQuantity::SpringStiffness: return "kN/m";
    case TBrenzoQuantity::RotationalStiffness: return "kNm/rad";
    case TBrenzoQuantity::Surcharge: return "kPa";
    case TBrenzoQuantity::PointLoad: return "kN/m";
    case TBrenzoQuantity::Force: return "kN";
  }
  return "";
}

std::string FillText(const std::string& Fmt, const std::vector<std::string>& Values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < Fmt.size(); ++i) {
    // A "%s" with no value left stays in the text as it is, and surplus values are ignored: "%s -
    // %s" with only "1" gives "1 - %s". Inserted values are not scanned again, so a "%s" inside
    // one is kept literally.
    if (Fmt[i] == '%' && i + 1 < Fmt.size() && Fmt[i + 1] == 's' && next < Values.size()) {
      out += Values[next++];
      ++i;
    } else {
      out += Fmt[i];
    }
  }
  return out;
}

bool SameLength(double A, double B) {
  std::int32_t places = 2;
  if (auto q = velt::QLUnit(velt::ql_unit::kMainLength)) {
    velt::com::ComPtr<velt::format::IFloatFormatAttr> format;
    q->GetFormat(format.Put());
    if (format) format->get_DecPlaces(&places);
  }
  // The tolerance is half a unit of the last shown place, 0.005 for two places. The difference
  // counts, not the printed texts: 1.004 and 1.006 are equal here although they print as 1.00 and
  // 1.01.
  return std::fabs(A - B) < 0.5 * std::pow(10.0, -places);
}

void BeginReportTable(velt::report::IVeltVystup* Doc, const std::vector<TReportColumn>& Columns) {
  velt::com::OleCheck(Doc->BeginTable(0, 0, 1, 1));
  velt::com::OleCheck(Doc->SetColumnCount(static_cast<std::int32_t>(Columns.size())));
  // Columns are numbered from 0 and set after their count.
  for (std::size_t c = 0; c < Columns.size(); ++c)
    velt::com::OleCheck(Doc->SetColumn(static_cast<std::int32_t>(c), Columns[c].Sample, Columns[c].Align, 0));
}

}  // namespace velt::fem
