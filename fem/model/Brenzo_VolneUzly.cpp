/*
 * Implements the free points and their list: saving and loading with a range check, extent, search
 * by position, copying and the report table. A point's position in the list is its identity for
 * whatever refers to it, so copying keeps the order and the report prints the index plus one. The
 * list is both a collection and a report item, and its interface lookup joins the two.
 */
#include "Brenzo_VolneUzly.h"

#include "KVEntryRange.h"
#include "Brenzo_ReportSupp.h"
#include "FConst.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "Brenzo_ItemMarks.h"

#include <algorithm>
#include <cmath>

namespace {

const bool g_registered = [] {
  velt::RegisterOutTextUnit(kVolneUzlyTextUnit, &VolneUzlyTextBase);
  RegisterPersistentClasses({TBrenzo_VolnyUzel::StaticClass(), TBrenzo_VolnyUzelList::StaticClass()});
  return true;
}();

// Texts count from 1 above the unit's base, so OutText(2) is the second entry of the unit's list,
// "Číslo " in Czech. The base is read at each call, not kept, so a base assigned later still takes
// effect.
std::string OutText(std::int32_t N) { return velt::ReportText(VolneUzlyTextBase + N); }

}  // namespace

std::int32_t VolneUzlyTextBase = 0;

VELT_DEFINE_CLASS(TBrenzo_VolnyUzel, TVeltObject)

void TBrenzo_VolnyUzel::SetDefaults() {
  (void)g_registered;
  Stav = 0;
  Bod = {0, 0};
}

// Reads in the order Store writes: base class, version, one byte of flags, point. The range check
// comes last, when `Bod` already holds the values read, so a point that fails it must not be used.
void TBrenzo_VolnyUzel::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  ReadSet(Stream, &Stav, 1);
  Bod = ReadXYPoint(Stream);
  // A free point beyond a model's extent, or no number, would open and then fail in the lines and
  // the mesh made on it.
  velt::RequireInRange({{Bod.X, kBodRange, "Volný uzel X"}, {Bod.Y, kBodRange, "Volný uzel Z"}});
}

void TBrenzo_VolnyUzel::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteItemFlags(Stream, Stav);
  WriteXYPoint(Stream, Bod);
}

VELT_DEFINE_CLASS(TBrenzo_VolnyUzelList, TWRCollection)

TBrenzo_VolnyUzelList::TBrenzo_VolnyUzelList() {
  (void)g_registered;
  Clear();
}

velt::com::HRESULT TBrenzo_VolnyUzelList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are tried first, and what they don't know goes to the collection. Both
  // sides share the collection's reference count, because AddRef and Release forward to it.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

void TBrenzo_VolnyUzelList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TBrenzo_VolnyUzelList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
}

void TBrenzo_VolnyUzelList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  Tisknout = true;
}

TVeltObject* TBrenzo_VolnyUzelList::ReadItem(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectExpecting(Stream, TBrenzo_VolnyUzel::StaticClass(), Context).release();
}

void TBrenzo_VolnyUzelList::GetExtent(double& MinX, double& MaxX, double& MinZ, double& MaxZ) const {
  // Starts with reversed limits so that the first point replaces all four: (1, 5) and (3, 2) end
  // as X 1 to 3 and Z 2 to 5.
  MinX = MinZ = 1e99;
  MaxX = MaxZ = -1e99;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TXYPt p = GetItem(i)->Bod;
    MinX = std::min(MinX, p.X);
    MaxX = std::max(MaxX, p.X);
    MinZ = std::min(MinZ, p.Y);
    MaxZ = std::max(MaxZ, p.Y);
  }
}

// Searches from the lowest index, so of several coinciding points the first is found. Callers must
// test for -1 before using the result as an index.
std::int32_t TBrenzo_VolnyUzelList::FindPoint(const TXYPt& P) const {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (SameXYPoint(GetItem(i)->Bod, P)) return i;
  return -1;
}

void TBrenzo_VolnyUzelList::CopyFrom(TBrenzo_VolnyUzelList& Target, const TBrenzo_VolnyUzelList& Source) {
  // Only the points are replaced: the qualified call leaves Target's `Rezerva` and `Tisknout`
  // alone. Clones are added in source order, so indices referring to the points stay valid in the
  // copy. Source must not be Target, which is emptied first.
  Target.TWRCollection::Clear();
  for (std::int32_t i = Source.GetBaseIndex(); i <= Source.GetLastIndex(); ++i)
    Target.Add(Source.GetItem(i)->Clone(0));
}

velt::com::HRESULT TBrenzo_VolnyUzelList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    WriteOutputHeading(Doc, OutText(1));
    velt::fem::BeginReportTable(Doc, {{"123456", velt::report::AlignRight},
                                      {"1234567890", velt::report::AlignRight},
                                      {"1234567890", velt::report::AlignRight}});
    const std::string unit = velt::fem::LengthUnitCell();
    // Each row fills the three columns declared above; the empty third cell keeps the count while
    // the coordinate heading stands in the second.
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(2), OutText(3), ""});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(4), OutText(5) + unit, OutText(6) + unit});
    velt::com::OleCheck(Doc->EndHeader());
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TXYPt p = GetItem(i)->Bod;
      // The printed number is the index plus one, so index 0 appears as "1". The cells are
      // right-aligned, and the blanks at their ends hold the figures off the column edge.
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {std::to_string(i + 1) + "   ", velt::fem::LengthText(p.X) + " ",
                            velt::fem::LengthText(p.Y) + " "});
    }
    velt::com::OleCheck(Doc->EndTable());
    velt::com::OleCheck(Doc->WriteParagraph(""));
  });
}

velt::com::HRESULT TBrenzo_VolnyUzelList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  // The title is the same text as the report heading, and it is fetched inside the guard like the
  // rest of the report work.
  return velt::ReportGuard([&] { *Title = OutText(1); });
}
