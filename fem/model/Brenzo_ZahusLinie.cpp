/*
 * Stores, copies and prints the document's densification lines. A line adds its zone radius and
 * edge length to the geometry kept by its base, and the list adds a reserve value and a print flag
 * after the base list's data. Loading checks the two lengths against their permitted ranges, while
 * copying gives the new lines their target document. The report table takes its captions from
 * ZahusLinieTextBase, registered during static initialisation.
 */
#include "Brenzo_ZahusLinie.h"

#include "Brenzo_ReportSupp.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_ZahusUzlu.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "Brenzo_ItemMarks.h"

namespace {

const bool g_registered = [] {
  // ZahusLinieTextBase is defined further down, but its constant initialiser takes effect before
  // this code runs, so it cannot later overwrite a base set through the registered address.
  velt::RegisterOutTextUnit(kZahusLinieTextUnit, &ZahusLinieTextBase);
  RegisterPersistentClasses({TBrenzo_ZahusLinie::StaticClass(), TBrenzo_ZahusLinieList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(ZahusLinieTextBase + N); }

}  // namespace

std::int32_t ZahusLinieTextBase = 0;

VELT_DEFINE_CLASS(TBrenzo_ZahusLinie, TBrenzo_LinieBase)

TBrenzo_ZahusLinie::TBrenzo_ZahusLinie(IBrenzoDocument* AOwner) : TBrenzo_LinieBase(AOwner) {
  // The base constructor ran the base's defaults only.
  SetDefaults();
}

void TBrenzo_ZahusLinie::SetDefaults() {
  (void)g_registered;
  // The base defaults come first, then this level's own. The values below repeat the in-class
  // initialisers, so a line made by the default constructor starts with the same settings at this
  // level.
  TBrenzo_LinieBase::SetDefaults();
  Stav = 0;
  Volba = false;
  Polomer = 1.0;
  Delka = 0.5;
}

void TBrenzo_ZahusLinie::Load(TStream& Stream, std::int32_t Context) {
  TBrenzo_LinieBase::Load(Stream, Context);
  ReadVersion(Stream, 0);
  ReadSet(Stream, &Stav, 1);
  Volba = ReadBoolean(Stream);
  Polomer = ReadDouble(Stream);
  Delka = ReadDouble(Stream);
  // Checked once the whole record has been read, so the ranges apply to values from a stream and
  // not to direct assignments to the fields.
  velt::RequireInRange({{Polomer, kZahusteniPolomerRange, "Poloměr"}, {Delka, kZahusteniDelkaRange, "Délka", 3}});
}

void TBrenzo_ZahusLinie::Store(TStream& Stream, std::int32_t Context) const {
  TBrenzo_LinieBase::Store(Stream, Context);
  WriteVersion(Stream, 0);
  // Must produce exactly the one byte that Load takes with ReadSet, or the fields after it are
  // read out of step.
  WriteItemFlags(Stream, Stav);
  WriteBoolean(Stream, Volba);
  WriteDouble(Stream, Polomer);
  WriteDouble(Stream, Delka);
}

VELT_DEFINE_CLASS(TBrenzo_ZahusLinieList, TBrenzo_LinieBaseList)

TBrenzo_ZahusLinieList::TBrenzo_ZahusLinieList() {
  (void)g_registered;
  Clear();
}

void TBrenzo_ZahusLinieList::Load(TStream& Stream, std::int32_t Context) {
  TBrenzo_LinieBaseList::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
  Tisk = ReadBoolean(Stream);
}

void TBrenzo_ZahusLinieList::Store(TStream& Stream, std::int32_t Context) const {
  TBrenzo_LinieBaseList::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisk);
}

// More than emptying: the reserve value returns to 0 and printing is switched on again. The
// constructor relies on this for its starting state.
void TBrenzo_ZahusLinieList::Clear() {
  TBrenzo_LinieBaseList::Clear();
  Rezerva = 0;
  Tisk = true;
}

TVeltObject* TBrenzo_ZahusLinieList::ReadItem(TStream& Stream, std::int32_t Context) {
  // release() gives up ownership, so the caller must take charge of the returned object.
  return velt::ReadObjectExpecting(Stream, TBrenzo_ZahusLinie::StaticClass(), Context).release();
}

void TBrenzo_ZahusLinieList::CopyFrom(TBrenzo_ZahusLinieList& Target, const TBrenzo_ZahusLinieList& Source,
                                      IBrenzoDocument* Document) {
  // The qualified call skips this class's Clear, so Target keeps its own Tisk and Rezerva. Target
  // and Source must be different lists, because Target is emptied before Source is read.
  Target.TWRCollection::Clear();
  for (std::int32_t i = Source.GetBaseIndex(); i <= Source.GetLastIndex(); ++i) {
    std::unique_ptr<TVeltObject> copy = Source.GetItem(i)->Clone(0);
    auto* line = static_cast<TBrenzo_ZahusLinie*>(copy.get());
    // The copy must refer to the document it now lives in, not the source's. TopologickyTyp is
    // carried over explicitly as well.
    line->Owner = Document;
    line->TopologickyTyp = Source.GetItem(i)->TopologickyTyp;
    Target.Add(std::move(copy));
  }
}

VELT_BRENZO_OWN_PRINT_FLAG(TBrenzo_ZahusLinieList)

std::string TBrenzo_ZahusLinieList::GetTitleText() const { return OutText(1); }

velt::com::HRESULT TBrenzo_ZahusLinieList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    using velt::report::AlignLeft;
    using velt::report::AlignRight;
    WriteOutputHeading(Doc, OutText(1));
    // Eight columns are declared, and both header rows and the data rows below supply eight cells;
    // a change to one has to be made in all.
    velt::fem::BeginReportTable(Doc, {{"123456", AlignRight},
                                      {"1234567", AlignLeft},
                                      {"1234567", AlignRight},
                                      {"1234567", AlignRight},
                                      {"1234567", AlignRight},
                                      {"1234567", AlignRight},
                                      {"123456789012", AlignRight},
                                      {"12345678901", AlignRight}});
    const std::string unit = velt::fem::LengthUnitCell();
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {OutText(15), OutText(2), OutText(3), "", OutText(4), "", OutText(5), OutText(6)});
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {OutText(16), OutText(7), OutText(8) + unit, OutText(9) + unit, OutText(8) + unit,
                          OutText(9) + unit, OutText(10) + unit, OutText(11) + unit});
    velt::com::OleCheck(Doc->EndHeader());
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TBrenzo_ZahusLinie* z = GetItem(i);
      // The type is used as an offset into the texts: 0 to 2 select texts 12 to 14. A value of 3
      // would print text 15, which is a header cell.
      if (z->GeometrickyTyp < 0 || z->GeometrickyTyp > 2) RaiseInternalError(kZahusLinieUnit, 1);
      std::vector<std::string> cells{std::to_string(i + 1) + "  ", OutText(12 + z->GeometrickyTyp)};
      if (z->GeometrickyTyp == TBrenzo_LinieBase::kKruznice) {
        // A circle has no start or end point to show; four blanks keep the radius and edge length
        // in the last two columns.
        cells.insert(cells.end(), {"", "", "", ""});
      } else {
        const TXYPt a = z->GetStartPoint(), b = z->GetEndPoint();
        for (double v : {a.X, a.Y, b.X, b.Y}) cells.push_back(velt::fem::LengthText(v) + " ");
      }
      // Through this pointer type Polomer is the densified zone's radius, which hides the base
      // member of the same name.
      cells.push_back(velt::fem::LengthText(z->Polomer) + " ");
      cells.push_back(velt::fem::LengthText(z->Delka) + " ");
      velt::WriteReportRow(Doc, velt::kOutputBlack, cells);
    }
    velt::com::OleCheck(Doc->EndTable());
    velt::com::OleCheck(Doc->WriteParagraph(""));
  });
}
