/*
 * Keeps copies of the base layer interfaces and ties each of their segments to a collection of
 * mesh lines. TakeInterfaces makes the copies, RebuildSegments then gives each its collections,
 * and TakeSoils later refreshes the soils alone. The collections are never streamed, so an
 * interface just read or copied has no segments until RebuildSegments runs. Clones share them
 * through one pointer.
 */
#include "Brenzo_RozhraniEx.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <stdexcept>

namespace {

const bool g_registered = [] {
  velt::RegisterOutTextUnit(kRozhraniExTextUnit, &RozhraniExTextBase);
  RegisterPersistentClasses({TBrenzoRozhraniEx::StaticClass(), TBrenzoRozhraniExList::StaticClass()});
  return true;
}();

}  // namespace

// Constant initialisation comes before the registration above runs, so this 0 cannot overwrite a
// base stored through the registered pointer.
std::int32_t RozhraniExTextBase = 0;

VELT_DEFINE_CLASS(TBrenzoRozhraniEx, TQLRozhrani2D)

TBrenzoRozhraniEx::TBrenzoRozhraniEx() : SegmentLinie(std::make_shared<TSegmentLinie>()) {
  (void)g_registered;
}

void TBrenzoRozhraniEx::SetDefaults() {
  TQLRozhrani2D::SetDefaults();
  Rezerva = 0;
  // This empties the shared collections in place, so clones that hold the same SegmentLinie see
  // them emptied too.
  for (auto& lines : *SegmentLinie) lines->Clear();
}

void TBrenzoRozhraniEx::Load(TStream& Stream, std::int32_t Context) {
  TQLRozhrani2D::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
}

void TBrenzoRozhraniEx::Store(TStream& Stream, std::int32_t Context) const {
  TQLRozhrani2D::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
}

std::unique_ptr<TVeltObject> TBrenzoRozhraniEx::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TQLRozhrani2D::Clone(Context);
  // Only the pointer is copied. A later RebuildSegments on either interface gives that one a new
  // set and leaves the other with the old.
  static_cast<TBrenzoRozhraniEx*>(copy.get())->SegmentLinie = SegmentLinie;
  return copy;
}

void TBrenzoRozhraniEx::RebuildSegments(
    const std::function<void(std::int32_t Segment, TWRCollection& Lines)>& FindLines) {
  // The new set is built aside and put in place at the end. If FindLines throws, the interface
  // keeps its former segments.
  auto segments = std::make_shared<TSegmentLinie>();
  // Four points give three segments. One point gives 0 and an empty row -1, and the loop runs for
  // neither.
  const std::int32_t n = GetCount() - 1;
  for (std::int32_t i = 0; i < n; ++i) {
    segments->push_back(NewRefCollection());
    if (FindLines) FindLines(i, *segments->back());
  }
  SegmentLinie = std::move(segments);
}

TWRCollection& TBrenzoRozhraniEx::Segment(std::int32_t Index) const {
  // Segments count from 0, whatever base index the lists use for their items.
  if (Index < 0 || Index >= SegmentCount()) throw std::out_of_range("TBrenzoRozhraniEx: segment index out of range");
  return *(*SegmentLinie)[Index];
}

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TBrenzoRozhraniExList, TQLRozhrani2DList)

TBrenzoRozhraniExList::TBrenzoRozhraniExList() { (void)g_registered; }

TBrenzoRozhraniExList::TBrenzoRozhraniExList(double AXMin, double AXMax) : TQLRozhrani2DList(AXMin, AXMax) {
  (void)g_registered;
  Rezerva = 0;
  Tisk = true;
}

void TBrenzoRozhraniExList::Load(TStream& Stream, std::int32_t Context) {
  TQLRozhrani2DList::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
  Tisk = ReadBoolean(Stream);
}

void TBrenzoRozhraniExList::Store(TStream& Stream, std::int32_t Context) const {
  TQLRozhrani2DList::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisk);
}

void TBrenzoRozhraniExList::Clear() {
  TQLRozhrani2DList::Clear();
  Rezerva = 0;
  Tisk = true;
}

// Rows made here and rows passed through ToRow are both TBrenzoRozhraniEx, which the static_cast
// in GetItem depends on.
std::unique_ptr<TQLRadaBodu> TBrenzoRozhraniExList::NewRow() const { return std::make_unique<TBrenzoRozhraniEx>(); }

std::unique_ptr<TQLRadaBodu> TBrenzoRozhraniExList::ToRow(std::unique_ptr<TQLRadaBodu> Vector) const {
  return ConvertRowTo<TBrenzoRozhraniEx>(std::move(Vector));
}

// Copies are appended to whatever the list already holds; nothing is cleared here.
void TBrenzoRozhraniExList::TakeInterfaces(const TQLRozhrani2DList& Base) {
  for (std::int32_t i = 0; i < Base.GetCount(); ++i) {
    const TQLRozhrani2D* source = Base.GetItem(i);
    // The interface's own levels, copied through a stream as they are (points, kind, stored
    // fields); the soil is no part of them.
    TMemoryStream stream;
    source->Store(stream, 0);
    // Store puts a string ahead of the levels that Load reads, so after rewinding it has to be
    // read off first.
    stream.SetPosition(0);
    (void)ReadString(stream);
    auto row = std::make_unique<TBrenzoRozhraniEx>();
    // The qualified call reads the base level only. The override would go on to a version and
    // Rezerva, which a plain base interface does not write.
    row->TQLRozhrani2D::Load(stream, 0);
    row->Zemina = source->Zemina;
    row->RawSoilRef = source->RawSoilRef;
    // The list sorts its interfaces as the base list does, so they keep the base's order.
    Add(row.release());
  }
}

void TBrenzoRozhraniExList::TakeSoils(const TQLRozhrani2DList& Base) {
  // Copies of other interfaces than the base holds now (a stale list) keep what they had.
  if (Base.GetCount() != GetCount()) return;
  // Copies and base interfaces are paired by position, so this relies on both lists having the
  // same order.
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    const TQLRozhrani2D* source = Base.GetItem(Base.GetBaseIndex() + i);
    TBrenzoRozhraniEx* row = GetItem(GetBaseIndex() + i);
    row->Zemina = source->Zemina;
    row->RawSoilRef = source->RawSoilRef;
  }
}

velt::com::HRESULT TBrenzoRozhraniExList::GetPrinted(std::int16_t* Printed) {
  if (!Printed) return velt::com::E_POINTER;
  *Printed = Tisk ? -1 : 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TBrenzoRozhraniExList::SetPrinted(std::int16_t Printed) {
  // Any nonzero value counts as true, so the -1 that GetPrinted reports comes back unchanged.
  Tisk = Printed != 0;
  return velt::com::S_OK;
}

// The list adds nothing to the report and still reports success.
velt::com::HRESULT TBrenzoRozhraniExList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) {
  return velt::com::S_OK;
}

velt::com::HRESULT TBrenzoRozhraniExList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = velt::ReportText(RozhraniExTextBase + 1); });
}
