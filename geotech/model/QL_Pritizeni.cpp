/*
 * Keeps, checks, totals, shifts and prints the surcharges of one stage. An item read from a stream
 * is validated before its Load returns, so a list that has loaded holds only items of known kinds.
 * The engines then ask the list for a resultant over an interval or for a copy seen from a new
 * origin, and both use the item's own formulas for magnitude and intensity. The report goes from
 * WriteVypis to WriteReport, where Druhy decides the last column, whether concentrated sizes are
 * shown and whether the load-case table follows. Its wording comes from numbered texts counted
 * from PritizeniTextBase.
 */
#include "QL_Pritizeni.h"

#include "QL_ReportItem.h"
#include "KVNumber.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace {

// Runs during dynamic initialisation and hands over the address of PritizeniTextBase, which
// OutText later adds to its text number.
const bool registered = [] {
  velt::RegisterOutTextUnit(kPritizeniTextUnit, &PritizeniTextBase);
  RegisterPersistentClasses({TQLPritizeni::StaticClass(), TQLPritizeniList::StaticClass()});
  return true;
}();

// Below this a remaining length or a start at the origin counts as nothing.
constexpr double kLengthTolerance = 1e-6;
// Where a surcharge cut at the origin starts: just right of it.
constexpr double kStartRightOfOrigin = 0.01;

// N counts from 1 and must match the order in PritizeniCzechTexts: OutText(4) is the heading
// "Typ", at index 3 there.
std::string OutText(std::int32_t N) { return velt::ReportText(PritizeniTextBase + N); }

}  // namespace

// Constant-initialised, so the zero is in place before the registration above runs and cannot
// overwrite a base stored by it.
std::int32_t PritizeniTextBase = 0;

VELT_DEFINE_CLASS(TQLPritizeni, TVeltObject)
VELT_DEFINE_CLASS(TQLPritizeniList, TWRCollection)

void TQLPritizeni::SetDefaults() {
  // A new surcharge belongs to load cases 2 and 3 but not 1. The surface bit is clear, so the
  // report prints its depth until SetNaPovrchu(true).
  Flags = kZS2 | kZS3;
  Next = Prev = nullptr;
  Nazev.clear();
  Typ = kCeloplosne;
  Velikost = VelikostVpravo = PoradniceX = Delka = Sirka = Sklon = Hloubka = 0;
  ZmenaPritizeni = false;
}

// The reads must follow the order of Store exactly. Next and Prev are not part of the stream; Load
// leaves them alone, and whoever links the stages has to set them.
void TQLPritizeni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Nazev = ReadString(Stream);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  Typ = ReadInteger(Stream);
  for (double* f : {&Velikost, &VelikostVpravo, &PoradniceX, &Delka, &Sirka, &Sklon, &Hloubka}) *f = ReadReal(Stream);
  // Version 0 data ends before this flag; reading it there would consume bytes of whatever
  // follows.
  ZmenaPritizeni = version >= 1 ? ReadBoolean(Stream) : false;
  // Comes last because the permitted ranges depend on Typ and need every field filled; a failure
  // leaves Load by exception.
  CheckSizes();
}

void TQLPritizeni::CheckSizes() const {
  // The kind is checked first, since the checks below pick their label and their extra limits by
  // it.
  velt::RequireInRange({velt::WholeValue(Typ, {kCeloplosne, kBodove}, "druh přitížení")});
  // A field the surcharge's kind leaves empty holds the unset value; any other must be one the
  // surcharge dialog takes.
  velt::RequireInRangeOrUnset({{PoradniceX, velt::kLengthLimitRange, "x"},
                               {Delka, velt::kLengthLimitRange, "Délka"},
                               {Sirka, velt::kLengthLimitRange, "Šířka"},
                               {Hloubka, velt::kLengthLimitRange, "Hloubka"},
                               {Velikost, velt::kPressureLimitRange, Typ == kBodove ? "F" : "q1"},
                               {VelikostVpravo, velt::kPressureLimitRange, "q2"},
                               {Sklon, {-360, 360}, "Sklon"}});
  // A uniform surcharge has no extent of its own: Vyslednice and ShiftedCopy never use its length,
  // so its sign does not matter.
  if (Typ == kCeloplosne) return;
  // Zero is accepted here. Vyslednice and ShiftedCopy skip a surcharge of zero length before they
  // would divide by it.
  velt::RequireInRangeOrUnset({{Delka, velt::AtLeast(0), "Délka"}});
  if (Typ == kBodove) velt::RequireInRangeOrUnset({{Sirka, velt::AtLeast(0), "Šířka"}});
}

void TQLPritizeni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteString(Stream, Nazev);
  WriteSet(Stream, &Flags, 1);
  WriteInteger(Stream, Typ);
  for (double f : {Velikost, VelikostVpravo, PoradniceX, Delka, Sirka, Sklon, Hloubka}) WriteReal(Stream, f);
  WriteBoolean(Stream, ZmenaPritizeni);
}

// Delka must not be zero, and X is not clamped, so a point outside the surcharge is extrapolated.
// With a start at 2, length 4 and magnitudes 10 and 30, X = 3 gives 10 + 1/4 * 20 = 15.
double TQLPritizeni::MagnitudeAt(double X) const {
  return Velikost + (X - PoradniceX) / Delka * (VelikostVpravo - Velikost);
}

// The loops in this class run from GetBaseIndex to GetLastIndex and so follow the base of 1 set
// here. Clear, called from a constructor, is this class's own version.
TQLPritizeniList::TQLPritizeniList() {
  SetBaseIndex(1);
  Clear();
}

// Druhy is left as it is, so an emptied list keeps the report layout of its program.
void TQLPritizeniList::Clear() {
  TWRCollection::Clear();
  Extra = 0;
  Tisknout = true;
}

// A null item is refused here because the loops over the list dereference each item without a
// test. The raw pointer returned carries ownership to the caller.
TVeltObject* TQLPritizeniList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TQLPritizeni> item = velt::ReadObjectAs<TQLPritizeni>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam přitížení neobsahuje žádné přitížení");
  return item.release();
}

void TQLPritizeniList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Extra = ReadInteger(Stream);
  std::uint8_t druhy[2] = {0, 0};
  ReadSet(Stream, druhy, 2);
  // The set is stored low byte first, whatever the byte order of the machine: bytes 0xFE and 0x01
  // give 0x01FE. Store splits the value the same way.
  Druhy = static_cast<std::uint16_t>(druhy[0] | druhy[1] << 8);
  Tisknout = ReadBoolean(Stream);
}

void TQLPritizeniList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Extra);
  const std::uint8_t druhy[2] = {static_cast<std::uint8_t>(Druhy & 0xFF), static_cast<std::uint8_t>(Druhy >> 8)};
  WriteSet(Stream, druhy, 2);
  WriteBoolean(Stream, Tisknout);
}

// Adds up each surcharge's share of the interval. An interval that is empty or reversed adds
// nothing, since both the uniform branch and the overlap test require a positive length.
double TQLPritizeniList::Vyslednice(double X1, double X2) const {
  double sum = 0;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TQLPritizeni& p = *GetPritizeni(i);
    const double q1 = p.Velikost;
    if (p.Typ == TQLPritizeni::kCeloplosne) {
      // Load left of the origin is not counted: for X1 = -2, X2 = 3 and q1 = 10 the share is 3 *
      // 10 = 30.
      const double f = X2 - std::max(X1, 0.0);
      if (f > 0) sum += f * q1;
      continue;
    }
    // The overlap of the interval with the surcharge. Once b > a holds, Delka is greater than
    // zero, which the divisions in MagnitudeAt and PointIntensity rely on.
    const double a = std::max(X1, p.PoradniceX);
    const double b = std::min(X2, p.PoradniceX + p.Delka);
    if (b <= a) continue;
    switch (p.Typ) {
      case TQLPritizeni::kPasove:
        sum += (b - a) * q1;
        break;
      case TQLPritizeni::kLichobeznikove:
        // The magnitude is linear, so the mean of the two end values is exact. A load rising from
        // 10 at x = 0 to 30 at x = 4, taken on [1, 3], gives 2 * (15 + 25) / 2 = 40.
        sum += (b - a) * (p.MagnitudeAt(a) + p.MagnitudeAt(b)) / 2;
        break;
      case TQLPritizeni::kBodove:
        // The force becomes an even pressure first: 100 kN over a length of 2 with no width given
        // is 100 / (1 * 2) = 50, so an overlap of 1 adds 50.
        sum += (b - a) * p.PointIntensity();
        break;
      default:
        break;
    }
  }
  return sum;
}

// The source list stays untouched, as the changes are made on clones. Uniform surcharges are
// copied unaltered, having no start to move. Extra, Druhy and Tisknout are not carried over; the
// new list has its constructor values.
std::unique_ptr<TQLPritizeniList> TQLPritizeniList::ShiftedCopy(double X0) const {
  auto result = std::make_unique<TQLPritizeniList>();
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TQLPritizeni& p = *GetPritizeni(i);
    std::unique_ptr<TVeltObject> cloned = p.Clone(0);
    auto* copy = static_cast<TQLPritizeni*>(cloned.get());
    if (p.Typ >= TQLPritizeni::kPasove && p.Typ <= TQLPritizeni::kBodove) {
      const double d = p.PoradniceX - X0;
      // d is the start seen from X0 and r the length left to the right of it. A start at 2 with
      // length 6 and X0 = 4 gives d = -2 and r = 4; a surcharge wholly to the left gives r below
      // the tolerance and is dropped.
      const double r = d < kLengthTolerance ? d + p.Delka : p.Delka;
      if (r < kLengthTolerance) continue;
      // Also moves a start lying between the origin and 0.01; the length is not shortened to
      // match.
      copy->PoradniceX = std::max(kStartRightOfOrigin, d);
      copy->Delka = r;
      // The new left magnitude is read at the cut, in old coordinates: 2 + 6 - 4 = 4 in the
      // example above. The right end never moves, so VelikostVpravo stays valid. Without a cut r
      // equals Delka and the result is Velikost again.
      if (p.Typ == TQLPritizeni::kLichobeznikove)
        copy->Velikost = p.MagnitudeAt(p.PoradniceX + p.Delka - r);
      else if (p.Typ == TQLPritizeni::kBodove)
        copy->Velikost = r / p.Delka * p.Velikost;
    }
    // Ownership passes to the new list; a clone skipped above is freed by its unique_ptr.
    result->Add(cloned.release());
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// Report

velt::com::HRESULT TQLPritizeniList::QueryInterface(const velt::com::IID& iid, void** object) {
  // The report interfaces are tried first, and what they do not answer falls through to the
  // collection.
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TQLPritizeniList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (Doc && GetCount() > 0) WriteReport(Doc);
  });
}

velt::com::HRESULT TQLPritizeniList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *Title = OutText(1);
  });
}

namespace {

// A value in the quantity object's format; two decimals before the quantity objects exist.
std::string QuantityText(int Number, double Value) {
  // Either the quantity object or its format may be absent; both cases end in the fixed
  // two-decimal text.
  if (auto q = velt::QLUnit(Number)) {
    velt::com::ComPtr<velt::format::IFloatFormatAttr> format;
    q->GetFormat(format.Put());
    if (format) return FormatFloatValue(format.Get(), true, Value);
  }
  return velt::FloatToFixedStr(5, 2, Value);
}

std::string LengthUnit() {
  std::string unit;
  if (auto q = velt::QLUnit(velt::ql_unit::kMainLength)) q->GetUnitName(&unit);
  return "[" + unit + "] ";
}

constexpr std::uint16_t kDruhyOporove = 47230;
// WriteReport compares Druhy with this as a whole number, not bit by bit, so a value differing in
// one bit gets the ordinary depth column.
constexpr std::uint16_t kDruhySklon = 254;
constexpr std::uint16_t kDruhyOpery = 65406;
constexpr std::uint16_t kDruhyVyztuzeny = 62;

// Relies on the kinds being 0 to 3 and on their names standing in that order from text 11: a
// trapezoid, kind 2, takes text 13. ErrorNumber tells the two calling tables apart.
std::string KindText(std::int32_t Typ, int ErrorNumber) {
  if (Typ < TQLPritizeni::kCeloplosne || Typ > TQLPritizeni::kBodove)
    RaiseInternalError("QL_Pritizeni", ErrorNumber);
  return OutText(11 + Typ);
}

}  // namespace

void TQLPritizeniList::WriteReport(velt::report::IVeltVystup* Doc) const {
  WriteOutputHeading(Doc, OutText(2));
  Doc->BeginTable(0, 0, 1, 1);
  Doc->SetColumnCount(8);
  const char* const samples[8] = {"12345678", "1234567898012345678", "1234567", "1234567",
                                  "123456",   "123456",              "123456",  "123456"};
  for (std::int32_t c = 0; c < 8; ++c)
    Doc->SetColumn(c, samples[c], c < 2 ? velt::report::AlignLeft : velt::report::AlignRight, 0);

  // The last column: the slope for the programs that load slopes, else the depth of action.
  const bool slope = Druhy == kDruhySklon;
  const std::string length_unit = LengthUnit();
  const std::string last_title = slope ? OutText(15) : OutText(3);
  const std::string last_unit = slope ? OutText(16) : length_unit;
  velt::WriteReportRow(Doc, velt::kOutputBlue,
           {OutText(4), OutText(5), OutText(6), OutText(7), OutText(8), OutText(9), OutText(10), last_title});
  velt::WriteReportRow(Doc, velt::kOutputBlue,
           {"", "", OutText(17), OutText(17), length_unit, length_unit, length_unit, last_unit});
  Doc->EndHeader();

  using velt::ql_unit::kMainLength;
  using velt::ql_unit::kStress;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TQLPritizeni* p = GetPritizeni(i);
    std::vector<std::string> cells{KindText(p->Typ, 1), velt::FirstChars(p->Nazev, 20)};
    // A surcharge on the surface has no depth to show, so its cell stays blank, while a slope is
    // printed regardless of the surface bit.
    const std::string last = slope ? QuantityText(velt::ql_unit::kAngle, p->Sklon)
                                   : (p->GetNaPovrchu() ? "" : QuantityText(kMainLength, p->Hloubka));
    switch (p->Typ) {
      case TQLPritizeni::kCeloplosne:
        // The row stops after the magnitude: position, length, width, and the slope or depth are
        // not printed for a uniform load.
        cells.push_back(QuantityText(kStress, p->Velikost));
        break;
      case TQLPritizeni::kPasove:
        cells.insert(cells.end(), {QuantityText(kStress, p->Velikost), "", QuantityText(kMainLength, p->PoradniceX),
                                   QuantityText(kMainLength, p->Delka), "", last});
        break;
      case TQLPritizeni::kLichobeznikove:
        cells.insert(cells.end(), {QuantityText(kStress, p->Velikost), QuantityText(kStress, p->VelikostVpravo),
                                   QuantityText(kMainLength, p->PoradniceX), QuantityText(kMainLength, p->Delka),
                                   "", last});
        break;
      // KindText has already refused unknown kinds for this row. The force is formatted directly
      // because the stress quantity does not fit it; its unit stands in the kind's name,
      // "Bod.[kN]".
      default: {  // concentrated: its force
        const bool sizes = Druhy != kDruhyVyztuzeny;
        cells.insert(cells.end(), {velt::FloatToFixedStr(5, 2, p->Velikost), "",
                                   QuantityText(kMainLength, p->PoradniceX),
                                   sizes ? QuantityText(kMainLength, p->Delka) : "",
                                   sizes ? QuantityText(kMainLength, p->Sirka) : "", last});
        break;
      }
    }
    velt::WriteReportRow(Doc, velt::kOutputBlack, cells);
  }
  Doc->EndTable();
  Doc->WriteParagraph("");

  // Only this exact value of Druhy gets the second table, which lists the same surcharges again
  // with their load-case bits.
  if (Druhy != kDruhyOpery) return;
  // The load cases of the bridge abutment.
  Doc->BeginTable(0, 0, 1, 1);
  Doc->SetColumnCount(5);
  const char* const case_samples[5] = {"12345678", "1234567898012345678", "1234", "1234", "1234"};
  for (std::int32_t c = 0; c < 5; ++c)
    Doc->SetColumn(c, case_samples[c], c < 2 ? velt::report::AlignLeft : velt::report::AlignRight, 0);
  velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(4), OutText(5), OutText(18), OutText(19), OutText(20)});
  Doc->EndHeader();
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TQLPritizeni* p = GetPritizeni(i);
    const auto mark = [](bool Set) { return Set ? OutText(21) : std::string("  - "); };
    velt::WriteReportRow(Doc, velt::kOutputBlack,
             {KindText(p->Typ, 2), velt::FirstChars(p->Nazev, 20), mark(p->GetZS1()), mark(p->GetZS2()), mark(p->GetZS3())});
  }
  Doc->EndTable();
  Doc->WriteParagraph("");
}

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& PritizeniCzechTexts() {
  // Positions are a contract with the OutText calls above. Inserting or removing an entry shifts
  // every later number, so a new text belongs at the end.
  static const std::vector<std::string> texts = {
      "Přitížení",
      "Zadaná přitížení",
      "Hloub.",
      "Typ",
      "Název",
      "Vel.1",
      "Vel.2",
      "Poř.x",
      "Délka",
      "Šířka",
      "Celopl. ",
      "Pásové  ",
      "Lichob. ",
      "Bod.[kN]",
      "Sklon",
      "[st.]",
      "[kN/m2]",
      " ZS1",
      " ZS2",
      " ZS3",
      " ANO"};
  return texts;
}
