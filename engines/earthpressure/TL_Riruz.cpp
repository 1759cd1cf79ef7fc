/*
 * Describes the ground behind the structure as one of four shapes and answers its height, its
 * outline and its view from a section further back. HeightAt works from Beta, capped by H on a
 * ramp, while the outline's ramps and ShiftedBy work from D and H, so the stored sizes have to
 * agree with one another. Load refuses an unknown shape or sizes out of range, and the report
 * picks its sentences by Typ.
 */
#include "TL_Riruz.h"

#include "KVEntryRange.h"
#include "ComUtils.h"
#include "QL_UnitLimits.h"
#include "QL_Units.h"

#include "String_Common.h"
#include "TL_Format.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>
#include <exception>
#include <numbers>

std::int32_t RiruzTextBase = 0;

namespace {

// The registration is a side effect of initialising this constant; the constructor mentions it so
// that it counts as used.
const bool registered = [] {
  velt::RegisterOutTextUnit(kRiruzTextUnit, &RiruzTextBase);
  RegisterPersistentClasses({TTLRiruz::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(RiruzTextBase + N); }

double TanDeg(double Degrees) { return std::tan(Degrees * std::numbers::pi / 180.0); }

constexpr double kFar = 1000000.0;

}  // namespace

const std::vector<std::string>& RiruzCzechTexts() {
  // The position is the text's number, starting at 1, so inserting an entry shifts the numbers
  // that WriteReport uses.
  static const std::vector<std::string> texts{
      "Tvar terénu",
      "Vuver za konstrukcí je rovný.",
      "Vuver za konstrukcí je ve sklonu 1: ",
      " (úhel sklonu je ",
      "stupňů).",
      "Výška náspu je ",
      ", délka náspu je ",
      "Hloubka výkopu je ",
      ", délka výkopu je "};
  return texts;
}

VELT_DEFINE_CLASS(TTLRiruz, TVeltObject)

TTLRiruz::TTLRiruz() {
  (void)registered;
  Reset();
}

// The default sizes describe one ramp: a slope of 1:5 is atan(1/5) = 11.31 degrees, and over a
// length of 5 it rises by 1.
void TTLRiruz::Reset() {
  Rezerva = 0;
  Typ = kRovny;
  S = 5.0;
  Beta = 11.31;
  H = 1.0;
  D = 5.0;
  Tisknout = true;
  ZadanaVyska = false;
  ZadanySklon = true;
  ZadanyUhel = false;
  SkutecnyTvar = false;
}

// NaN fails the first comparison, so it is refused as well.
bool TTLRiruz::SklonHolds(double S) { return S > 0 && S <= velt::QuantityLimit(velt::ql_unit::kRatio2); }

// Reads in exactly the order Store writes. The checks come after the fields they test, so a
// refused stream leaves the object partly overwritten.
void TTLRiruz::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Typ = ReadInteger(Stream);
  S = ReadReal(Stream);
  Beta = ReadReal(Stream);
  H = ReadReal(Stream);
  D = ReadReal(Stream);
  Tisknout = ReadBoolean(Stream);
  // The drawing and the analysis take the four kinds, and sizes the terrain's fields could hold.
  velt::RequireInRange({velt::WholeValue(Typ, {kRovny, kVykop}, "tvar terénu")});
  velt::RequireInRangeOrUnset({{H, velt::kLengthLimitRange, "v"}, {D, velt::kLengthLimitRange, "Délka náspu d"}});
  // An unset slope passes; a set one has to satisfy the same rule as the entry.
  if (!IsUnsetDouble(S) && !SklonHolds(S))
    throw EReadError("Chyba čtení: sklon terénu " + velt::EntryNumberText(S, velt::kEntryDecimals) + " nelze zadat.");
  velt::RequireInRangeOrUnset({{Beta, {-360, 360}, "β"}});
  // Version 0 data ends with Tisknout, so the four flags take the values Reset gives them.
  if (version >= 1) {
    ZadanaVyska = ReadBoolean(Stream);
    ZadanySklon = ReadBoolean(Stream);
    ZadanyUhel = ReadBoolean(Stream);
    SkutecnyTvar = ReadBoolean(Stream);
  } else {
    ZadanaVyska = false;
    ZadanySklon = true;
    ZadanyUhel = false;
    SkutecnyTvar = false;
  }
}

void TTLRiruz::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteInteger(Stream, Typ);
  WriteReal(Stream, S);
  WriteReal(Stream, Beta);
  WriteReal(Stream, H);
  WriteReal(Stream, D);
  WriteBoolean(Stream, Tisknout);
  WriteBoolean(Stream, ZadanaVyska);
  WriteBoolean(Stream, ZadanySklon);
  WriteBoolean(Stream, ZadanyUhel);
  WriteBoolean(Stream, SkutecnyTvar);
}

// With Beta 11.31 and H 1, an embankment stands at about 0.6 for X = 3, and at X = 8 the slope's
// 1.6 is capped to 1. A cut mirrors this downwards, whatever the signs of Beta and H.
double TTLRiruz::HeightAt(double X) const {
  const double t = TanDeg(Beta);
  switch (Typ) {
    case kSklon:
      return t * X;
    case kNasep:
      return std::min(t * X, H);
    case kVykop:
      return std::max(-std::fabs(t) * X, -std::fabs(H));
    default:
      return 0.0;
  }
}

// Depth grows downwards, so rising ground gets negative second coordinates. A ramp ends at D and
// continues level to kFar.
std::unique_ptr<TXYPtList> TTLRiruz::GetPolyline() const {
  auto line = std::make_unique<TXYPtList>();
  switch (Typ) {
    case kRovny:
      line->Add(TXYPt{0, 0});
      line->Add(TXYPt{kFar, 0});
      break;
    case kSklon:
      line->Add(TXYPt{0, 0});
      line->Add(TXYPt{kFar, -TanDeg(Beta) * kFar});
      break;
    case kNasep:
      line->Add(TXYPt{0, 0});
      line->Add(TXYPt{D, -std::fabs(H)});
      line->Add(TXYPt{kFar, -std::fabs(H)});
      break;
    case kVykop:
      line->Add(TXYPt{0, 0});
      line->Add(TXYPt{D, std::fabs(H)});
      line->Add(TXYPt{kFar, std::fabs(H)});
      break;
    default:
      break;
  }
  return line;
}

// The slope of a ramp is kept: D = 5 and H = 1 seen from X = 2 leave a length of 3 and a height of
// 3 * 1 / 5 = 0.6. The caller owns the copy.
std::unique_ptr<TTLRiruz> TTLRiruz::ShiftedBy(double X) const {
  std::unique_ptr<TVeltObject> copy = Clone(0);
  std::unique_ptr<TTLRiruz> shifted(static_cast<TTLRiruz*>(copy.release()));
  if (Typ == kNasep || Typ == kVykop) {
    const double rest = D - X;
    // At or past the ramp's end the ground is level; H and D keep the cloned values.
    if (rest <= 1e-6) {
      shifted->Typ = kRovny;
    } else {
      shifted->H = rest * H / D;
      shifted->D = rest;
    }
  }
  return shifted;
}

// ---------------------------------------------------------------------------------------------
// Report

velt::com::HRESULT TTLRiruz::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

// Without a document nothing is written and the call still succeeds.
velt::com::HRESULT TTLRiruz::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (Doc) WriteReport(Doc);
  });
}

velt::com::HRESULT TTLRiruz::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *Title = OutText(1);
  });
}

void TTLRiruz::WriteReport(velt::report::IVeltVystup* Doc) const {
  using namespace velt::tl;
  // A failed write raises here and leaves through ReportGuard as its HRESULT.
  auto line = [Doc](const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); };
  if (Typ == kRovny) {
    line(OutText(2));
  } else {
    line(OutText(3) + FactorText(S) + OutText(4) + QuantityText(kAngleQuantity, Beta) + " " + OutText(5));
    const std::string unit = QuantityUnit(kLengthQuantity);
    if (Typ == kNasep)
      line(OutText(6) + QuantityText(kLengthQuantity, H) + " " + unit + OutText(7) +
           QuantityText(kLengthQuantity, D) + " " + unit + ".");
    else if (Typ == kVykop)
      line(OutText(8) + QuantityText(kLengthQuantity, H) + " " + unit + OutText(9) +
           QuantityText(kLengthQuantity, D) + " " + unit + ".");
  }
  line("");
}
