/*
 * Stores, reads back and reports the analysis cases, and ties each case to the list that numbers
 * and titles it. The tie is a plain pointer that is not written to the stream, so the list sets it
 * again when cases are read, added or cloned. For a report the list writes just its heading and
 * hands out its cases through GetCount and GetItem; a case then writes its title from the list's
 * texts and its body through WriteResult. Stav steers that body: IsValid decides whether there is
 * a result to explain, and the switch in WriteResult picks the texts.
 */
#include "DiDodi_DataVypocet.h"

#include "ComUtils.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "gg_geom.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cstdio>

std::int32_t DiDodiDataVypocetTextBase = 0;

namespace {

constexpr char kUnit[] = "DiDodi_DataVypocet";

// Initialised before use of the classes: the address of the text base is handed over, not its
// value, and OutText reads the variable afresh at each call. The constructors below name this
// constant so that it counts as used.
const bool registered = [] {
  velt::RegisterOutTextUnit(kDiDodiDataVypocetTextUnit, &DiDodiDataVypocetTextBase);
  RegisterPersistentClasses({TDiDodiDataVypocet::StaticClass(), TDiDodiDataVypocetList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(DiDodiDataVypocetTextBase + N); }
std::string Num(double Value) { return velt::FloatToFixedStr(3, 2, Value); }
void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); }

// Text is itself the format string, so a report text passed here may hold at most two conversions,
// both for int. The result is cut at 511 characters by the buffer.
std::string Format(const std::string& Text, std::int32_t A, std::int32_t B) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), A, B);
  return buffer;
}

// A text with one %s for an already formatted value; a text without one gets the value appended.
std::string FormatValue(const std::string& Text, const std::string& Value) {
  // Replaced by hand instead of through printf, so other percent signs in the text stay as they
  // are. Just the first %s is filled: "a %s b" with "1.50" gives "a 1.50 b", at + 2 skipping the
  // two characters of the mark.
  const std::size_t at = Text.find("%s");
  if (at == std::string::npos) return Text + Value;
  return Text.substr(0, at) + Value + Text.substr(at + 2);
}

// Lists and rows of a case count from 1. The case falls back on these empty ones instead of a null
// pointer, because its getters dereference the members without a check.
std::unique_ptr<TDoubleList> EmptyList() {
  auto list = std::make_unique<TDoubleList>();
  list->SetBaseIndex(1);
  return list;
}

std::unique_ptr<TQLRadaBodu> EmptyRow() {
  auto row = std::make_unique<TQLRadaBodu>();
  row->SetBaseIndex(1);
  return row;
}

}  // namespace

// ---- Any case -------------------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TDiDodiCase, TVeltObject)

velt::com::HRESULT TDiDodiCase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

// Owner and BezHnaciSily are not among the stored fields, so they are carried over by hand after
// the base class has made the copy. When a whole list is cloned, the Owner set here is still the
// source list, and the list's own Clone corrects it.
std::unique_ptr<TVeltObject> TDiDodiCase::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  static_cast<TDiDodiCase*>(copy.get())->Owner = Owner;
  static_cast<TDiDodiCase*>(copy.get())->BezHnaciSily = BezHnaciSily;
  return copy;
}

// An index below the list's base means that the case was not found, which gives 0 just as a
// missing owner does. With base 1, the case at index 3 gets 3 - 1 + 1 = 3.
std::int32_t TDiDodiCase::Number() const {
  if (!Owner) return 0;
  const std::int32_t index = Owner->IndexOf(this);
  return index < Owner->GetBaseIndex() ? 0 : index - Owner->GetBaseIndex() + 1;
}

velt::com::HRESULT TDiDodiCase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = (Owner ? Owner->CaseTitleText() : std::string()) + std::to_string(Number()); });
}

// A case without an owner is still written, under an empty heading text and the number 0. A null
// Doc writes nothing.
velt::com::HRESULT TDiDodiCase::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputTitle(Doc, (Owner ? Owner->CaseHeadingText() : std::string()) + std::to_string(Number()) + ":");
    WriteResult(Doc);
    Line(Doc, "");
  });
}

// ---- Any case list --------------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TDiDodiCaseList, TWRCollection)

TDiDodiCaseList::TDiDodiCaseList() {
  // Set before any case is added: GetItem for the report and Number both work relative to this
  // base.
  SetBaseIndex(1);
  Tisknout = true;
}

// Accepts the class that CaseClass names, so one reader serves the lists of different case kinds.
// The owner is set while the item is still held by the unique_ptr; release then passes ownership
// to the caller.
TVeltObject* TDiDodiCaseList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVeltObject> item = velt::ReadObjectExpecting(Stream, CaseClass(), Context);
  if (!item) throw EReadError("Chyba čtení: seznam výpočtových případů neobsahuje žádný případ");
  static_cast<TDiDodiCase*>(item.get())->Owner = this;
  return item.release();
}

// The fields follow the order in Store, after the collection's own part. Cases are bound once more
// at the end, when the list is complete.
void TDiDodiCaseList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  AktualniVypocet = ReadInteger(Stream);
  KresbaDleDesktopu = ReadBoolean(Stream);
  BindCases();
}

void TDiDodiCaseList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, AktualniVypocet);
  WriteBoolean(Stream, KresbaDleDesktopu);
}

// A cloned case keeps the Owner of the case it came from. Without the binding here, the copy's
// cases would take their titles from the source list and look for their number there, where they
// do not stand.
std::unique_ptr<TVeltObject> TDiDodiCaseList::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TWRCollection::Clone(Context);
  static_cast<TDiDodiCaseList*>(copy.get())->BindCases();
  return copy;
}

// The owner is set before the item is handed to the collection. An item of another class is passed
// on unchanged, without an owner.
std::int32_t TDiDodiCaseList::Add(TVeltObject* Item) {
  if (auto* item = dynamic_cast<TDiDodiCase*>(Item)) item->Owner = this;
  return TWRCollection::Add(Item);
}

void TDiDodiCaseList::BindCases() {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetCase(i)->Owner = this;
}

velt::com::HRESULT TDiDodiCaseList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TDiDodiCaseList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = ListTitleText(); });
}

// Writes the heading alone; the results come from the cases themselves, which the report reaches
// as children of this node.
velt::com::HRESULT TDiDodiCaseList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputTitle(Doc, ListHeadingText());
    Line(Doc, "");
  });
}

velt::com::HRESULT TDiDodiCaseList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

// The report counts children from 0, the list from its base: Index 0 with base 1 is case 1. An
// index outside the list leaves *Item null and raises nothing.
velt::com::HRESULT TDiDodiCaseList::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    if (Index < 0 || Index >= TWRCollection::GetCount()) return;
    *Item = velt::ReportNodeOf(GetCase(Index + GetBaseIndex()));
  });
}

// ---- Slip case ------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDiDodiDataVypocet, TDiDodiCase)

TDiDodiDataVypocet::TDiDodiDataVypocet() : Polygon(EmptyRow()), SilySpar(EmptyList()), UhlySpar(EmptyList()) {
  (void)registered;
}

TDiDodiDataVypocet::~TDiDodiDataVypocet() = default;

// Reads in exactly the order Store writes. The range checks stand at the end, after the version
// branch, so they cover read and defaulted values alike. BezHnaciSily is not read, so a freshly
// loaded case has it false.
void TDiDodiDataVypocet::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  Stav = ReadInteger(Stream);
  BlokA = ReadInteger(Stream);
  BlokB = ReadInteger(Stream);
  DopocitatKotevniSilu = ReadBoolean(Stream);
  StupenBezpecnosti = ReadReal(Stream);
  NutnaKotevniSila = ReadReal(Stream);
  SklonKotevniSily = ReadReal(Stream);
  std::unique_ptr<TQLRadaBodu> row = ReadRadaBodu(Stream);
  // A stream may hold no row here; the empty one keeps Polygon non-null for GetPolygon. The two
  // joint lists below are treated the same way.
  Polygon = row ? std::move(row) : EmptyRow();
  std::unique_ptr<TDoubleList> forces = velt::ReadObjectAs<TDoubleList>(Stream, Context);
  SilySpar = forces ? std::move(forces) : EmptyList();
  std::unique_ptr<TDoubleList> angles = velt::ReadObjectAs<TDoubleList>(Stream, Context);
  UhlySpar = angles ? std::move(angles) : EmptyList();
  // Version 0 ends before these three fields, so reading them there would run into the data that
  // follows. The substitutes, factor 1.0 and force 0.0, are the lower ends of their ranges.
  if (version >= 1) {
    Varovani = ReadInteger(Stream);
    PozadovanyStupen = ReadReal(Stream);
    KotevniSila = ReadReal(Stream);
  } else {
    Varovani = 0;
    PozadovanyStupen = 1.0;
    KotevniSila = 0.0;
  }
  // The warning is a flag the report reads as one of its two values.
  velt::RequireInRange({{static_cast<double>(Varovani), kVarovaniRange, "varování výpočtu", 0},
                        {PozadovanyStupen, kStupenRange, "Stupeň stability"},
                        {KotevniSila, kKotevniSilaRange, "Nová kotevní síla F"},
                        {SklonKotevniSily, kSklonKotevniSilyRange, "Sklon kotevní síly α"}});
}

// Writes the layout of the current version, including the three closing fields, even for a case
// that was read from version 0. A new field belongs at the end, with a higher kVersion and a
// branch in Load.
void TDiDodiDataVypocet::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, Stav);
  WriteInteger(Stream, BlokA);
  WriteInteger(Stream, BlokB);
  WriteBoolean(Stream, DopocitatKotevniSilu);
  WriteReal(Stream, StupenBezpecnosti);
  WriteReal(Stream, NutnaKotevniSila);
  WriteReal(Stream, SklonKotevniSily);
  WriteRadaBodu(Stream, Polygon.get());
  WriteObject(Stream, SilySpar.get(), Context);
  WriteObject(Stream, UhlySpar.get(), Context);
  WriteInteger(Stream, Varovani);
  WriteReal(Stream, PozadovanyStupen);
  WriteReal(Stream, KotevniSila);
}

// These states include failures that the report can explain, not just a computed factor. The list
// must match the switch in WriteResult: a state accepted here without a branch there ends in an
// internal error.
bool TDiDodiDataVypocet::IsValid() const {
  switch (Stav) {
    case 2: case 3: case 4: case 5: case 8: case 9: return true;
    default: return false;
  }
}

// The numbers, such as StupenBezpecnosti and NutnaKotevniSila, keep their old values; they are
// stale from here on, and WriteResult does not print them because state 0 fails IsValid. The
// polygon and the settings stay too.
void TDiDodiDataVypocet::Invalidate() {
  Stav = 0;
  BezHnaciSily = false;
  SilySpar->SetCount(0);
  UhlySpar->SetCount(0);
}

void TDiDodiDataVypocet::WriteResult(velt::report::IVeltVystup* Doc) const {
  if (!Doc) return;
  ResetOutputStyle(Doc);
  if (!IsValid()) {
    WriteOutputWarning(Doc, OutText(16));
    Line(Doc, "");
    return;
  }
  const std::string inclination = FormatValue(OutText(11), Num(SklonKotevniSily)) + " °";
  switch (Stav) {
    // The one state with numeric results. DopocitatKotevniSilu swaps input and output: with it the
    // force is the result and the required factor is printed as the input, without it the factor
    // is the result and the given force is the input.
    case 2:
      if (DopocitatKotevniSilu) {
        WriteOutputSubheading(Doc, OutText(12) + Num(NutnaKotevniSila) + " kN/m");
        Line(Doc, inclination);
        Line(Doc, OutText(2) + Num(PozadovanyStupen));
      } else {
        WriteOutputSubheading(Doc, OutText(3) + Num(StupenBezpecnosti));
        // Both conditions are needed. A factor of 1000 with the flag set gets the two explaining
        // lines; the same 1000 from the cap of a large factor, or from a case read from a file, is
        // printed without them.
        if (StupenBezpecnosti > 999 && BezHnaciSily) {
          Line(Doc, OutText(26));
          Line(Doc, OutText(27));
          Line(Doc, "");
        }
        Line(Doc, OutText(28) + Num(KotevniSila) + " kN/m");
        Line(Doc, inclination);
      }
      break;
    case 3:
      // Without a known pair of blocks the message with block numbers cannot be filled, so a
      // general text stands in for it.
      if (BlokA == -1 || BlokB == -1) {
        WriteOutputWarning(Doc, OutText(20));
      } else {
        WriteOutputWarning(Doc, Format(OutText(4), BlokA, BlokB));
        WriteOutputWarning(Doc, OutText(5));
        Line(Doc, OutText(6));
        Line(Doc, OutText(7));
      }
      break;
    case 4:
    case 5:
      WriteOutputWarning(Doc, OutText(9));
      Line(Doc, OutText(10));
      break;
    case 8: WriteOutputWarning(Doc, OutText(23)); break;
    case 9:
      WriteOutputWarning(Doc, OutText(24));
      Line(Doc, OutText(10));
      break;
    default: RaiseInternalError(kUnit, 1);
  }
  // Applies to each valid state, not just to state 2. Load holds the flag to 0 or 1, so another
  // value can only have been set in memory.
  if (Varovani == 1) {
    Line(Doc, OutText(25));
    Line(Doc, OutText(22));
  } else if (Varovani != 0) {
    RaiseInternalError(kUnit, 2);
  }
  if (Stav == 2 && SilySpar->GetCount() > 0) {
    Line(Doc, "");
    velt::com::OleCheck(Doc->BeginTable(0, 0, 1, 1));
    velt::com::OleCheck(Doc->SetColumnCount(3));
    const char* const samples[3] = {"1234", "123456789012345678901234567", "12345678901234567"};
    for (std::int32_t c = 0; c < 3; ++c)
      velt::com::OleCheck(Doc->SetColumn(c, samples[c], c == 0 ? velt::report::AlignLeft : velt::report::AlignRight, 0));
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(13), OutText(14), OutText(15)});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {"", "[kN/m]          ", "[°]       "});
    // The two lists run in parallel by index. A joint without a stored angle is printed with 0
    // instead of being dropped, and the first column counts from 1 whatever the base index is.
    for (std::int32_t i = SilySpar->GetBaseIndex(); i <= SilySpar->GetLastIndex(); ++i) {
      const double angle = UhlySpar->ValidIndex(i) ? UhlySpar->GetValue(i) : 0.0;
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {std::to_string(i - SilySpar->GetBaseIndex() + 1), Num(SilySpar->GetValue(i)) + "         ",
                            Num(angle) + "      "});
    }
    velt::com::OleCheck(Doc->EndTable());
  }
  Line(Doc, "");
}

// ---- Slip case list -------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDiDodiDataVypocetList, TDiDodiCaseList)

TDiDodiDataVypocetList::TDiDodiDataVypocetList() { (void)registered; }

std::string TDiDodiDataVypocetList::CaseTitleText() const { return OutText(1); }
std::string TDiDodiDataVypocetList::CaseHeadingText() const { return OutText(17); }
std::string TDiDodiDataVypocetList::ListTitleText() const { return OutText(18); }
std::string TDiDodiDataVypocetList::ListHeadingText() const { return OutText(19); }
