/*
 * Holds the nail rows of a soil-nailing job, reads and writes them, tests their layout and prints
 * them as a report part. The list is kept sorted by depth, and both the layout rules and the
 * facing computation rely on this when they take the next index for the next row down. The order
 * is installed again after construction, loading and copying. Reading a row checks its entries and
 * points, and the list refuses an empty item, so code walking the list can use each row directly.
 */
#include "Vovi_Hrebiky.h"

#include "OutputStyles.h"
#include "QL_Units.h"
#include "QL_ReportItem.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <cmath>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVoviHrebikyTextUnit, &VoviHrebikyTextBase);
  RegisterPersistentClasses({TVovi::StaticClass(), TVoviList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VoviHrebikyTextBase + N); }

void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); }

}  // namespace

// Constant-initialised before any dynamic initialiser runs, so the registration above may already
// use its address.
std::int32_t VoviHrebikyTextBase = 0;

// ---- Nail row ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVovi, TVeltObject)

TVovi::TVovi() {
  (void)registered;
  Reset();
}

// The defaults of a new row. Depth and lift bottom are both 0, which CheckRules reports as broken
// until they are entered.
void TVovi::Reset() {
  Flags = 0;
  Hloubka = Etaz = 0.0;
  Prumer = 30.0;
  Delka = 1.5;
  Vzdalenost = 1.0;
  Unosnost = 10.0;
  Odolnost = Sila = 0.0;
  BodEtaze = Hlava = Konec = velt::TXYPt{0, 0};
  Reserved1 = Reserved2 = 0.0;
  for (std::uint8_t& b : ReservedBytes) b = 1;
}

// The order of the pointers in these lists is the order in the stream and must match the value
// lists in Store; Sila comes after the three points, apart from the other reals.
void TVovi::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = ReadByte(Stream);
  for (double* v : {&Hloubka, &Etaz, &Prumer, &Delka, &Vzdalenost, &Unosnost, &Odolnost}) *v = ReadReal(Stream);
  for (velt::TXYPt* p : {&BodEtaze, &Hlava, &Konec}) *p = ReadXYPoint(Stream);
  for (double* v : {&Sila, &Reserved1, &Reserved2}) *v = ReadReal(Stream);
  for (std::uint8_t& b : ReservedBytes) b = ReadByte(Stream);
  // Runs once the whole row is read, so a value outside its range stops the loading of the job.
  RequireEntryRanges();
  // The points are the face's at the row's depths and the nail's end: one beyond what any
  // structure has would be written into the rows of points the analyses read.
  constexpr velt::TEntryRange place{-velt::kLengthLimit, velt::kLengthLimit};
  for (const velt::TXYPt& p : {BodEtaze, Hlava, Konec}) velt::RequireInRange({{p.X, place, "bod hřebíku x"}, {p.Y, place, "bod hřebíku z"}});
}

// Covers the six entered values. Odolnost, Sila and the points are not among them; Load checks the
// points itself.
void TVovi::RequireEntryRanges() const {
  velt::RequireInRange({{Hloubka, kHloubkaRange, "Hloubka"},
                        {Etaz, kEtazRange, "Etáž"},
                        {Delka, kDelkaRange, "Délka"},
                        {Prumer, kPrumerRange, "Průměr"},
                        {Vzdalenost, kVzdalenostRange, "Vzdálenost"},
                        {Unosnost, kUnosnostRange, "Únosnost"}});
}

void TVovi::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteByte(Stream, Flags);
  for (double v : {Hloubka, Etaz, Prumer, Delka, Vzdalenost, Unosnost, Odolnost}) WriteReal(Stream, v);
  for (const velt::TXYPt& p : {BodEtaze, Hlava, Konec}) WriteXYPoint(Stream, p);
  for (double v : {Sila, Reserved1, Reserved2}) WriteReal(Stream, v);
  for (std::uint8_t b : ReservedBytes) WriteByte(Stream, b);
}

// ---- Nail rows ---------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVoviList, TWRCollection)

TVoviList::TVoviList() {
  (void)registered;
  // Rows count from 1, which GetVovi's callers get through GetBaseIndex. Clear comes last and sets
  // the list's own options.
  SetBaseIndex(1);
  InstallOrder();
  Clear();
}

// Three-way comparison by depth; rows at equal depth compare as 0. The casts are unchecked, so the
// list may hold nothing but TVovi rows, which ReadItem ensures for loaded ones.
int TVoviList::CompareDepth(const TVeltObject* A, const TVeltObject* B) {
  const double a = static_cast<const TVovi*>(A)->Hloubka, b = static_cast<const TVovi*>(B)->Hloubka;
  return a < b ? -1 : a > b ? 1 : 0;
}

void TVoviList::InstallOrder() {
  SetCompare(CompareDepth);
  SetSorted(true);
}

// Resets the options as well as removing the rows: printing on, inclination 0, heads anchored, no
// current row.
void TVoviList::Clear() {
  TWRCollection::Clear();
  Tisknout = true;
  Sklon = 0.0;
  KotvenaHlava = true;
  Aktualni = 0;
}

// The options follow the collection's own data in the stream. Aktualni is neither stored nor read.
void TVoviList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  Sklon = ReadReal(Stream);
  velt::RequireInRange({{Sklon, kSklonRange, "Sklon hřebíků"}});
  KotvenaHlava = ReadBoolean(Stream);
  // A stored list need not be in order: it is sorted again.
  InstallOrder();
  Sort();
}

void TVoviList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteReal(Stream, Sklon);
  WriteBoolean(Stream, KotvenaHlava);
}

std::unique_ptr<TVeltObject> TVoviList::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TWRCollection::Clone(Context);
  // The copy gets its comparison here, so rows added to it later are ordered too.
  if (auto* list = dynamic_cast<TVoviList*>(copy.get())) list->InstallOrder();
  return copy;
}

// Gives the row up as a raw pointer, which passes its ownership to the caller.
TVeltObject* TVoviList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVovi> row = velt::ReadObjectAs<TVovi>(Stream, Context);
  if (!row) throw EReadError("Chyba čtení: seznam hřebíků neobsahuje žádnou řadu hřebíků");
  return row.release();
}

// Tests the spacing of rows and lift bottoms and returns an empty string when all rules hold.
// Without Output it only gives the verdict; with it, every broken rule is written as a warning,
// since the loop does not stop at the first.
std::string TVoviList::CheckRules(velt::report::IVeltVystup* Output) const {
  std::string result;
  const auto broken = [&](const std::string& Line) {
    result = kVoviRulesBroken;
    if (!Output) return;
    velt::com::OleCheck(Output->WriteLine(""));
    WriteOutputWarning(Output, Line);
    velt::com::OleCheck(Output->WriteLine(""));
  };
  if (Output) WriteOutputHeading(Output, OutText(26));
  // Fewer than two rows break the rules, but a single row is still tested below.
  if (GetCount() < 2) broken(OutText(27));
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TVovi& row = *GetVovi(i);
    const std::int32_t n = i - GetBaseIndex() + 1;
    // A nail has to lie at least 0.05 m above the bottom of its lift. Depth 1.00 with the bottom
    // at 1.04 breaks this, as 1.05 > 1.04; a bottom at 1.10 passes.
    if (row.Hloubka + 0.05 > row.Etaz) broken(OutText(28) + std::to_string(n) + OutText(29));
    // The next row has to lie at least 0.05 m below this lift's bottom: a bottom at 1.50 and the
    // next nail at 1.52 break the rule, as 1.55 > 1.52. The last row has no successor and skips
    // this test.
    if (i < GetLastIndex() && row.Etaz + 0.05 > GetVovi(i + 1)->Hloubka)
      broken(OutText(30) + std::to_string(n) + OutText(31) + std::to_string(n + 1) + ".");
  }
  return result;
}

velt::com::HRESULT TVoviList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // Report interfaces are answered here, the rest by the collection.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TVoviList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TVoviList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  // The guard turns exceptions into the returned HRESULT. With a null Doc nothing is written.
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputHeading(Doc, OutText(2));
    Line(Doc, OutText(3) + std::to_string(GetCount()));
    Line(Doc, OutText(KotvenaHlava ? 4 : 5));
    Line(Doc, OutText(6) + velt::FloatToFixedStr(5, 2, Sklon) + OutText(7));
    Line(Doc, "");
    velt::com::OleCheck(Doc->BeginTable(0, 0, 1, 1));
    velt::com::OleCheck(Doc->SetColumnCount(7));
    // Text numbers of the columns' samples; columns 1 and 3 share one, as do the last two.
    const std::int32_t samples[7] = {8, 9, 10, 9, 11, 12, 12};
    for (std::int32_t c = 0; c < 7; ++c)
      velt::com::OleCheck(Doc->SetColumn(c, OutText(samples[c]).c_str(),
                                         c == 0 ? velt::report::AlignLeft : velt::report::AlignRight, 0));
    // Each caption stands over the value written under it: depth, length, diameter, lift bottom,
    // spacing, pull-out resistance, as the units of the second header row say.
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {OutText(13), OutText(15), OutText(10), OutText(14), OutText(16), OutText(17), OutText(18)});
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {OutText(19), OutText(20), OutText(21), OutText(22), OutText(23), OutText(24), OutText(25)});
    // The cells must follow the order of the two header rows, so a column is moved in all three
    // places. The diameter has one decimal, the other values two.
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TVovi& r = *GetVovi(i);
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {std::to_string(i - GetBaseIndex() + 1), velt::FloatToFixedStr(6, 2, r.Hloubka),
                            velt::FloatToFixedStr(6, 2, r.Delka), velt::FloatToFixedStr(6, 1, r.Prumer),
                            velt::FloatToFixedStr(6, 2, r.Etaz), velt::FloatToFixedStr(6, 2, r.Vzdalenost),
                            velt::FloatToFixedStr(6, 2, r.Unosnost)});
    }
    velt::com::OleCheck(Doc->EndTable());
    Line(Doc, "");
  });
}
