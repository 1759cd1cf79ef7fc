/*
 * Keeps the groundwater of a stage, streams it, prints it, and derives the force of water above
 * the structure's top and the seepage gradient. Typ decides which fields count, and the force,
 * gradient and report code each branch on it. SeepageGradient only returns its value; the report
 * prints the Gradient field, so the stage computation must have stored it there first. Both
 * pore-pressure rows exist from construction on, and Reset, Load and the report rely on that.
 * Report texts are fetched by number relative to VodaTextBase.
 */
#include "TL_Voda.h"

#include "ComUtils.h"
#include "QL_Units.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "TL_ReportValues.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>

#include <vector>

namespace {

// Runs during static initialization. VodaTextBase is defined further down, but its constant
// initializer takes effect earlier, so a base written through the registered address is not reset
// to 0.
const bool registered = [] {
  velt::RegisterOutTextUnit(kVodaTextUnit, &VodaTextBase);
  RegisterPersistentClasses({TTLVoda::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VodaTextBase + N); }

// A row read from the stream, or an empty one for a missing row.
std::unique_ptr<TQLRadaBodu> ReadRow(TStream& Stream) {
  std::unique_ptr<TQLRadaBodu> row = ReadRadaBodu(Stream);
  // Keeps the row pointers non-null after a load; Reset and WriteReport dereference them without a
  // test.
  return row ? std::move(row) : TQLRadaBodu::CreateEmpty();
}

// Seepage paths shorter than this carry no gradient.
constexpr double kShortestPath = 0.001;

}  // namespace

std::int32_t VodaTextBase = 0;

VELT_DEFINE_CLASS(TTLVoda, TVeltObject)

TTLVoda::TTLVoda() : PorTlakPred(TQLRadaBodu::CreateEmpty()), PorTlakZa(TQLRadaBodu::CreateEmpty()) { Reset(); }

// Empties the rows in place instead of replacing them, so the constructor has to create both
// before it calls this.
void TTLVoda::Reset() {
  Rezerva = 0;
  Typ = kBezVody;
  HladinaZa = HladinaPred = 1.0;
  Gradient = 0.0;
  NasyceniZa = NasyceniPred = 1.0;
  RedukceTihy = 0.0;
  PorTlakPred->Clear();
  PorTlakZa->Clear();
  Tisknout = true;
}

void TTLVoda::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Typ = ReadInteger(Stream);
  // The order of this list is the stream format and must match the list in Store; swapping two
  // entries would exchange their values without any read error.
  for (double* v : {&HladinaZa, &HladinaPred, &Gradient, &NasyceniZa, &NasyceniPred, &RedukceTihy})
    *v = ReadReal(Stream);
  PorTlakPred = ReadRow(Stream);
  PorTlakZa = ReadRow(Stream);
  Tisknout = ReadBoolean(Stream);
  // The drawing and the analysis take the five kinds, and depths the water's fields could hold.
  velt::RequireInRange({velt::WholeValue(Typ, {kBezVody, kPorovyTlak}, "druh vody")});
  // An unset value passes these checks. The two levels must also satisfy kHladinaRange below, so a
  // level of 1500 m is refused there whatever this check accepts.
  velt::RequireInRangeOrUnset({{HladinaZa, velt::kLengthLimitRange, "Hl. vody za konstr. h1"},
                               {HladinaPred, velt::kLengthLimitRange, "Hl. vody před konstr. h2"},
                               {NasyceniZa, velt::kLengthLimitRange, "Hl. plného nasyc. za konstr. h1"},
                               {NasyceniPred, velt::kLengthLimitRange, "Hl. plného nasyc. před konstr. h2"}});
  velt::RequireInRangeOrUnset({{HladinaZa, kHladinaRange, "Hl. vody za konstr. h1"}, {HladinaPred, kHladinaRange, "Hl. vody před konstr. h2"}});
  // What the analysis derived: a gradient and the reduction of the unit weight before the wall.
  velt::RequireInRangeOrUnset({{Gradient, velt::kPressureLimitRange, "hydraulický gradient proudění vody"},
                               {RedukceTihy, velt::kPressureLimitRange, "Zmenšení objem. tíhy před konstr. δγ"}});
}

bool TTLVoda::ComputedValueWithinLimit(double Value) {
  return IsUnsetDouble(Value) || velt::PressureWithinLimit(Value);
}

// Mirrors Load field by field; a field added here needs the same place there, and a way to tell
// the older streams apart by version.
void TTLVoda::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteInteger(Stream, Typ);
  for (double v : {HladinaZa, HladinaPred, Gradient, NasyceniZa, NasyceniPred, RedukceTihy}) WriteReal(Stream, v);
  WriteRadaBodu(Stream, PorTlakPred.get());
  WriteRadaBodu(Stream, PorTlakZa.get());
  WriteBoolean(Stream, Tisknout);
}

std::unique_ptr<TTLVoda> TTLVoda::CloneVoda() const {
  // Clone hands over ownership through the base type; release and the new owner stand in one
  // expression, so the object is not left without an owner.
  return std::unique_ptr<TTLVoda>(static_cast<TTLVoda*>(Clone(0).release()));
}

void TTLVoda::WaterAboveTop(double& F, double& M) const {
  double b = 0, c = 0;
  switch (Typ) {
    case kProudeni:
    case kNepropustne:
    case kPorovyTlak:
      // Turns a depth into a height above the top: a level at -3 gives 3, a level at 2 gives 0.
      b = -std::min(HladinaPred, 0.0);
      c = -std::min(HladinaZa, 0.0);
      break;
    case kZaKonstrukci:
      c = -std::min(HladinaZa, 0.0);
      break;
    default:
      break;
  }
  // With water behind only, at depth -3: b = 0, c = 3, d = 3, so F = 10 * 9 / 2 = 45 kN/m and M =
  // (3 / 3 + 0) * 45 = 45.
  const double d = c - b;
  F = kGamaW * d * d / 2.0;
  M = (std::fabs(d) / 3.0 + std::min(b, c)) * F;
}

double velt::tl::SeepageGradient(const TTLVoda& Voda, double H, double X) {
  if (Voda.Typ != TTLVoda::kProudeni) return 0.0;
  const double h1 = Voda.HladinaZa, h2 = Voda.HladinaPred;
  const double d = h2 - h1;
  // Soaked height behind, held between 0 and H: a level above the top (h1 < 0) counts no more than
  // the full height H.
  const double e = std::max(std::min(H, H - h1), 0.0);
  const double f = std::max(std::min(X, H - h2), 0.0);
  // For H = 6, X = 3, h1 = 1, h2 = 4: d = 3, e = 5, f = min(3, 2) = 2, so the path is 2 * 2 + 5 =
  // 9 and the gradient 1/3. With the two levels exchanged, d = -3, e = 2, f = 3, the path is 7 and
  // the gradient about -0.43.
  const double path = d >= 0 ? 2 * f + e : 2 * e + f;
  // Both parts are 0 when the levels lie at or below the foot; this test keeps the division from a
  // zero path.
  if (std::fabs(path) < kShortestPath) return 0.0;
  return d / path;
}

velt::com::HRESULT TTLVoda::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are tried first; any other request goes on to the base class.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TTLVoda::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::tl::ReportGuard([&] {
    // A null document writes nothing here, whereas GetTitle answers a null target with E_POINTER.
    if (Doc) WriteReport(Doc);
  });
}

velt::com::HRESULT TTLVoda::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::tl::ReportGuard([&] { *Title = OutText(1); });
}

void TTLVoda::WriteReport(velt::report::IVeltVystup* Doc) const {
  using namespace velt::tl;
  // Ends in a full stop because it closes a sentence; the pore-pressure lines below build their
  // own unit without one.
  const std::string length_unit = " " + QuantityUnit(kLengthQuantity) + ".";
  switch (Typ) {
    case kBezVody:
      Doc->WriteLine(OutText(2).c_str());
      break;
    case kProudeni:
    case kZaKonstrukci:
    case kNepropustne:
      Doc->WriteLine((OutText(3) + QuantityText(kLengthQuantity, HladinaZa) + length_unit).c_str());
      // A level in front has no meaning when the water stands behind only, so HladinaPred is left
      // out for that type.
      if (Typ != kZaKonstrukci)
        Doc->WriteLine((OutText(4) + QuantityText(kLengthQuantity, HladinaPred) + length_unit).c_str());
      if (Typ == kNepropustne) Doc->WriteLine(OutText(5).c_str());
      if (Typ == kProudeni) {
        Doc->WriteLine(OutText(6).c_str());
        Doc->WriteLine((OutText(7) + QuantityText(kCoefficientQuantity, Gradient)).c_str());
      }
      break;
    case kPorovyTlak: {
      const std::string length = " " + QuantityUnit(kLengthQuantity);
      Doc->WriteLine(OutText(8).c_str());
      Doc->WriteLine(OutText(9).c_str());
      Doc->WriteLine((OutText(10) + QuantityText(kLengthQuantity, NasyceniZa) + length).c_str());
      Doc->WriteLine((OutText(11) + QuantityText(kLengthQuantity, NasyceniPred) + length).c_str());
      Doc->WriteLine((OutText(12) + QuantityText(kUnitWeightQuantity, RedukceTihy) + " " +
                      QuantityUnit(kUnitWeightQuantity)).c_str());
      Doc->WriteLine("");
      // The two numbers are the heading of the row and the sentence printed when the row is empty.
      WriteRow(Doc, *PorTlakPred, 13, 14);
      WriteRow(Doc, *PorTlakZa, 15, 16);
      break;
    }
    default:
      break;
  }
  Doc->WriteLine("");
}

void TTLVoda::WriteRow(velt::report::IVeltVystup* Doc, const TQLRadaBodu& Row, std::int32_t Heading,
                       std::int32_t Missing) const {
  using namespace velt::tl;
  if (Row.GetCount() == 0) {
    Doc->WriteLine(OutText(Missing).c_str());
    return;
  }
  Doc->WriteLine(OutText(Heading).c_str());
  Doc->BeginTable(0, 0, 1, 1);
  Doc->SetColumnCount(3);
  Doc->SetColumn(0, "1234", velt::report::AlignRight, 0);
  Doc->SetColumn(1, "12345678", velt::report::AlignRight, 0);
  Doc->SetColumn(2, "12345678", velt::report::AlignRight, 0);
  velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(17), OutText(18), OutText(19)});
  velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(20), OutText(21), OutText(22)});
  Doc->EndHeader();
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) {
    const TBodRady p = Row.GetPoint(i);
    // Numbers the points from 1 whatever the row's base index is.
    velt::WriteReportRow(Doc, velt::kOutputBlack,
                         {std::to_string(i - Row.GetBaseIndex() + 1) + "  ",
                          QuantityText(kLengthQuantity, p.X) + "  ", QuantityText(kPressureQuantity, p.Y) + "  "});
  }
  Doc->EndTable();
  Doc->WriteLine("");
}

const std::vector<std::string>& VodaCzechTexts() {
  // The position in this list, counted from 1, is the number passed to OutText. Inserting a text
  // in the middle would shift every later number used in the report code.
  static const std::vector<std::string> texts{
      "Hladina podzemní vody",
      "Hladina podzemní vody je pod úrovní konstrukce.",
      "Hladina podzemní vody za konstrukcí je v hloubce ",
      "Hladina podzemní vody před konstrukcí je v hloubce ",
      "Podloží u paty konstrukce je nepropustné.",
      "Podloží u paty konstrukce je propustné.",
      "Hydraulický gradient = ",
      "Působení podzemní vody je zadáno polygony pórového tlaku.",
      "Parametry hladiny podzemní vody:",
      "Hloubka plného nasycení vodou  za konstrukcí       = ",
      "Hloubka plného nasycení vodou  před konstrukcí     = ",
      "Velikost snížení objemové tíhy zeminy před konstr. = ",
      "Pórový tlak před konstrukcí:",
      "Pórový tlak před konstrukcí není zadán.",
      "Pórový tlak za konstrukcí:",
      "Pórový tlak za konstrukcí není zadán.",
      "Bod ",
      "Hloubka",
      "Tlak  ",
      "čís.",
      "  [m]  ",
      "[kPa] ",
  };
  return texts;
}
