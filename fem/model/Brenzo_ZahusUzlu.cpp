/*
 * Stores, copies and prints the points around which the mesh is densified. A point refers to its
 * place in the document by a flag and two indices, so its coordinates are looked up through Owner
 * when the table is written. Owner is not part of the stream, which means it has to be assigned
 * after loading, by SetOwner for a whole list. The list also carries a reserve value and a print
 * flag, and captions come from texts counted from ZahusUzluTextBase.
 */
#include "Brenzo_ZahusUzlu.h"

#include "Brenzo_ReportSupp.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "Brenzo_ItemMarks.h"

namespace {

const bool g_registered = [] {
  // Only the address of ZahusUzluTextBase is passed on. OutText adds the base at call time, so it
  // picks up whatever value the variable holds then.
  velt::RegisterOutTextUnit(kZahusUzluTextUnit, &ZahusUzluTextBase);
  RegisterPersistentClasses({TBrenzo_ZahusUzlu::StaticClass(), TBrenzo_ZahusUzluList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(ZahusUzluTextBase + N); }

}  // namespace

std::int32_t ZahusUzluTextBase = 0;

VELT_DEFINE_CLASS(TBrenzo_ZahusUzlu, TVeltObject)

void TBrenzo_ZahusUzlu::SetDefaults() {
  (void)g_registered;
  // IndexBodu starts at 1 while IndexRozhrani starts at 0; with NaVolnemBode false, these are the
  // values GetPoint passes on for a fresh point.
  Bod = {0, 0};
  Priznaky = 0;
  NaVolnemBode = false;
  IndexRozhrani = 0;
  IndexBodu = 1;
  Polomer = 2.0;
  DelkaPrvku = 0.5;
}

void TBrenzo_ZahusUzlu::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  ReadSet(Stream, &Priznaky, 1);
  // The flag and both indices precede the coordinates in the stream. Store writes the same
  // sequence, and any change must be made in both.
  NaVolnemBode = ReadBoolean(Stream);
  IndexRozhrani = ReadInteger(Stream);
  IndexBodu = ReadInteger(Stream);
  Bod = ReadXYPoint(Stream);
  Polomer = ReadDouble(Stream);
  DelkaPrvku = ReadDouble(Stream);
  // Both lengths are checked only after the record has been read completely; the indices are not
  // checked against the document here.
  velt::RequireInRange({{Polomer, kZahusteniPolomerRange, "Poloměr"}, {DelkaPrvku, kZahusteniDelkaRange, "Délka", 3}});
}

void TBrenzo_ZahusUzlu::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteItemFlags(Stream, Priznaky);
  WriteBoolean(Stream, NaVolnemBode);
  WriteInteger(Stream, IndexRozhrani);
  WriteInteger(Stream, IndexBodu);
  WriteXYPoint(Stream, Bod);
  WriteDouble(Stream, Polomer);
  WriteDouble(Stream, DelkaPrvku);
}

TXYPt TBrenzo_ZahusUzlu::GetPoint() const {
  // The position is resolved anew on each call and the stored Bod is not consulted, so the result
  // depends on Owner and the indices being up to date.
  return velt::fem::DocumentPoint(Owner, NaVolnemBode, IndexRozhrani, IndexBodu);
}

VELT_DEFINE_CLASS(TBrenzo_ZahusUzluList, TWRCollection)

TBrenzo_ZahusUzluList::TBrenzo_ZahusUzluList() {
  (void)g_registered;
  Clear();
}

velt::com::HRESULT TBrenzo_ZahusUzluList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // Report interfaces are tried first; whatever they do not answer goes on to the collection.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

void TBrenzo_ZahusUzluList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva0 = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TBrenzo_ZahusUzluList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva0);
  WriteBoolean(Stream, Tisknout);
}

// Besides removing the items this restores the print flag to true, so a caller that wants to keep
// the user's choice must save it first.
void TBrenzo_ZahusUzluList::Clear() {
  TWRCollection::Clear();
  Rezerva0 = 0;
  Tisknout = true;
}

TVeltObject* TBrenzo_ZahusUzluList::ReadItem(TStream& Stream, std::int32_t Context) {
  // Ownership leaves the smart pointer here and passes to the caller as a raw pointer.
  return velt::ReadObjectExpecting(Stream, TBrenzo_ZahusUzlu::StaticClass(), Context).release();
}

void TBrenzo_ZahusUzluList::SetOwner(IBrenzoDocument* Owner) {
  // Needed after Load and before GetPoint or the report, since Load leaves Owner untouched.
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetItem(i)->Owner = Owner;
}

void TBrenzo_ZahusUzluList::CopyTo(TBrenzo_ZahusUzluList& Target, IBrenzoDocument* Document) const {
  // Only the items are replaced: the qualified call bypasses the override, so Target's Tisknout
  // and Rezerva0 stay as they were. Target must not be this list, or the items would be gone
  // before they are copied.
  Target.TWRCollection::Clear();
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    std::unique_ptr<TVeltObject> copy = GetItem(i)->Clone(0);
    // Set before the copy is moved into Target, so that its indices are resolved in the new
    // document.
    static_cast<TBrenzo_ZahusUzlu*>(copy.get())->Owner = Document;
    Target.Add(std::move(copy));
  }
}

velt::com::HRESULT TBrenzo_ZahusUzluList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    using velt::report::AlignRight;
    WriteOutputHeading(Doc, OutText(2));
    velt::fem::BeginReportTable(Doc, {{"123456", AlignRight},
                                      {"1234567890", AlignRight},
                                      {"1234567890", AlignRight},
                                      {"1234567890123", AlignRight},
                                      {"123456789012", AlignRight}});
    const std::string unit = velt::fem::LengthUnitCell();
    // The empty third cell leaves text 4 standing over the two coordinate columns; all rows keep
    // the five cells declared above.
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(3), OutText(4), "", OutText(5), OutText(6)});
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {OutText(7), OutText(8) + unit, OutText(9) + unit, OutText(10) + unit, OutText(11) + unit});
    velt::com::OleCheck(Doc->EndHeader());
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TBrenzo_ZahusUzlu* z = GetItem(i);
      // The printed coordinates come from the document, so they follow a referenced point that has
      // moved since this item was stored.
      const TXYPt p = z->GetPoint();
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {std::to_string(i + 1) + "  ", velt::fem::LengthText(p.X) + " ",
                            velt::fem::LengthText(p.Y) + " ", velt::fem::LengthText(z->Polomer) + " ",
                            velt::fem::LengthText(z->DelkaPrvku) + " "});
    }
    velt::com::OleCheck(Doc->EndTable());
    Doc->WriteLine("");
  });
}

velt::com::HRESULT TBrenzo_ZahusUzluList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  // The title is text 1, whereas WriteVypis heads the printed table with text 2.
  return velt::ReportGuard([&] { *Title = OutText(1); });
}
