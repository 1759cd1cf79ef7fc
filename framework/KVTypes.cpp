/*
 * Implements the typed lists as thin layers over TCustomDataVector, which holds the records, their
 * count, base index and item size. Reading goes through the base level, then a check of the item
 * size it brought in, then the list's own version number; storing writes the same levels in the
 * same order. Point and real lists may come in with 10-byte extended reals, and ReadXYPtList and
 * ReadFloatList turn these into lists of doubles. Until then the accessors that check the record
 * size refuse such a list.
 */
#include "KVTypes.h"

#include "WRStream.h"

#include <algorithm>
#include <cstring>

namespace velt {
// Gives the stream system the class records of all six lists; a list class added to this unit
// belongs here too.
void RegisterKVTypesClasses() {
  RegisterPersistentClasses({TXYPtList::StaticClass(), TLongintList::StaticClass(), TXYZPtList::StaticClass(),
                             TFloatList::StaticClass(), TDoubleList::StaticClass(),
                             TRegionNodeList::StaticClass()});
}
}  // namespace velt

namespace {

// The item sizes a list accepts from a stream: its own, and in an older file the size of its
// records of extended reals (0 when it has none).
void CheckItemSize(std::int32_t stored, std::int32_t own, std::int32_t old_generation) {
  // TXYPtList passes 16 and 20, for example: 16 always fits, 20 only while RealsAreDoubles is
  // false. A zero third argument means 8, 4 or 48 is the single size allowed.
  bool fits = stored == own || (!RealsAreDoubles && old_generation != 0 && stored == old_generation);
  if (!fits) throw EReadError("Chyba čtení: velikost položky " + std::to_string(stored));
}

// A list read from an older file keeps its records of extended reals until it is converted; the
// typed accessors would move the wrong number of bytes through them.
void CheckRecordSize(const TCustomDataVector& list, std::size_t record) {
  // Error is virtual, so the exception raised is that of the list concerned, such as EXYPtList.
  if (list.GetSizeItem() != static_cast<std::int32_t>(record))
    list.Error("SizeItem " + std::to_string(list.GetSizeItem()) + " <> " + std::to_string(record));
}

// Reads the version that each Store writes last with WriteVersion(Stream, 0), so it must come
// after the base level.
void LoadLevel(const TVeltObject& list, TStream& stream) {
  ::ReadVersion(stream, 0, list.ClassName());
}

}  // namespace

// The values are copied out because a record's address need not be aligned for a double. A NaN
// compares as 0, equal to everything.
int CompareDoubles(const void* A, const void* B) {
  double a, b;
  std::memcpy(&a, A, 8);
  std::memcpy(&b, B, 8);
  return a < b ? -1 : a > b ? 1 : 0;
}

// Compares instead of subtracting, since a difference such as 2147483647 - (-1) would overflow.
int CompareLongints(const void* A, const void* B) {
  std::int32_t a, b;
  std::memcpy(&a, A, 4);
  std::memcpy(&b, B, 4);
  return a < b ? -1 : a > b ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TXYPtList, TCustomDataVector)

TXYPtList::TXYPtList() : TCustomDataVector(sizeof(TXYPt)) {}

// Copies the points in one block, keeping their order. Room is made before the copy, and the count
// is set once the records are in place; an empty span leaves the list as the default constructor
// made it.
TXYPtList::TXYPtList(std::span<const TXYPt> Points) : TXYPtList() {
  if (Points.empty()) return;
  SetCapacity(static_cast<std::int32_t>(Points.size()));
  std::memcpy(FData, Points.data(), Points.size_bytes());
  FCount = static_cast<std::int32_t>(Points.size());
}

std::unique_ptr<TXYPtList> NewXYPtList(std::span<const TXYPt> Points) { return std::make_unique<TXYPtList>(Points); }

// Reached from GetPoint when the record size or the index fails its quick test. The size is
// checked first, so that a list of 20-byte records is reported as such and not copied into a
// 16-byte point.
TXYPt TXYPtList::CheckedGetPoint(std::int32_t I) const {
  CheckRecordSize(*this, sizeof(TXYPt));
  TXYPt p;
  std::memcpy(&p, GetItem(I), sizeof p);
  return p;
}

// The size check protects the source as well: an item of 20 bytes would be filled from a point of
// only 16.
void TXYPtList::SetPoint(std::int32_t I, const TXYPt& P) {
  CheckRecordSize(*this, sizeof(TXYPt));
  SetItem(I, &P);
}

// Takes over from Add when the list is sorted, full or of another record size; the first two are
// left to the base class.
std::int32_t TXYPtList::CheckedAdd(const TXYPt& P) {
  CheckRecordSize(*this, sizeof(TXYPt));
  return TCustomDataVector::Add(&P);
}

void TXYPtList::InsertPoint(std::int32_t I, const TXYPt& P) {
  CheckRecordSize(*this, sizeof(TXYPt));
  AtInsert(I, &P);
}

TXYRect TXYPtList::GetBounds() const {
  if (FCount == 0) return {0, 0, 0, 0};
  // Starting from a real point and not from zeros keeps the origin out of the result: (3, 5) and
  // (1, 7) give 1, 5, 3, 7. Indexes run from the base index, which need not be 0.
  TXYPt first = GetPoint(FBaseIndex);
  TXYRect r{first.X, first.Y, first.X, first.Y};
  for (std::int32_t i = FBaseIndex + 1; i <= GetLastIndex(); ++i) {
    TXYPt p = GetPoint(i);
    r.X1 = std::min(r.X1, p.X);
    r.Y1 = std::min(r.Y1, p.Y);
    r.X2 = std::max(r.X2, p.X);
    r.Y2 = std::max(r.Y2, p.Y);
  }
  return r;
}

// The order is fixed by Store: base level first, then this list's version. FSizeItem holds the
// stored size only after the base level is read, so the check cannot come earlier.
void TXYPtList::Load(TStream& Stream, std::int32_t Context) {
  TCustomDataVector::Load(Stream, Context);
  CheckItemSize(FSizeItem, 16, 20);
  LoadLevel(*this, Stream);
}

void TXYPtList::Store(TStream& Stream, std::int32_t Context) const {
  TCustomDataVector::Store(Stream, Context);
  WriteVersion(Stream, 0);
}

// Raises the list's own exception class, so callers can tell which kind of list failed.
void TXYPtList::Error(const std::string& Msg) const { RaiseClassError<EXYPtList>(ClassType(), Msg); }

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TLongintList, TCustomDataVector)

TLongintList::TLongintList() : TCustomDataVector(4) { FCompare = CompareLongints; }

std::int32_t TLongintList::GetValue(std::int32_t I) const {
  std::int32_t v;
  std::memcpy(&v, GetItem(I), 4);
  return v;
}

void TLongintList::SetValue(std::int32_t I, std::int32_t V) { SetItem(I, &V); }
std::int32_t TLongintList::Add(std::int32_t V) { return TCustomDataVector::Add(&V); }

void TLongintList::Load(TStream& Stream, std::int32_t Context) {
  TCustomDataVector::Load(Stream, Context);
  // Integers have no extended form, so 4 bytes is the only size accepted in either file
  // generation.
  CheckItemSize(FSizeItem, 4, 0);
  LoadLevel(*this, Stream);
  FCompare = CompareLongints;
}

void TLongintList::Store(TStream& Stream, std::int32_t Context) const {
  TCustomDataVector::Store(Stream, Context);
  WriteVersion(Stream, 0);
}

void TLongintList::Error(const std::string& Msg) const { RaiseClassError<ELongintList>(ClassType(), Msg); }

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TXYZPtList, TCustomDataVector)

TXYZPtList::TXYZPtList() : TCustomDataVector(sizeof(TXYZPt)) {}

// Larger records keep their stored size after loading, so code that walks them must step by
// GetSizeItem and not assume 24 bytes.
void TXYZPtList::Load(TStream& Stream, std::int32_t Context) {
  TCustomDataVector::Load(Stream, Context);
  // The older generation's records of three extended values come in as they are stored.
  if (!(FSizeItem == 24 || (!RealsAreDoubles && FSizeItem > 24)))
    throw EReadError("Chyba čtení: velikost položky " + std::to_string(FSizeItem));
  LoadLevel(*this, Stream);
}

void TXYZPtList::Store(TStream& Stream, std::int32_t Context) const {
  TCustomDataVector::Store(Stream, Context);
  WriteVersion(Stream, 0);
}

void TXYZPtList::Error(const std::string& Msg) const { RaiseClassError<EXYZPtList>(ClassType(), Msg); }

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TFloatList, TCustomDataVector)

TFloatList::TFloatList() : TCustomDataVector(8) { FCompare = CompareDoubles; }

void TFloatList::SetValue(std::int32_t I, double V) {
  // A list read straight from an older file may still hold 10-byte items, which an 8-byte double
  // cannot fill.
  CheckRecordSize(*this, sizeof(double));
  SetItem(I, &V);
}

void TFloatList::Load(TStream& Stream, std::int32_t Context) {
  TCustomDataVector::Load(Stream, Context);
  // Size 10 passes only for the older generation; ReadFloatList then converts the list.
  CheckItemSize(FSizeItem, 8, 10);
  LoadLevel(*this, Stream);
  FCompare = CompareDoubles;
}

void TFloatList::Store(TStream& Stream, std::int32_t Context) const {
  TCustomDataVector::Store(Stream, Context);
  WriteVersion(Stream, 0);
}

void TFloatList::Error(const std::string& Msg) const { RaiseClassError<EFloatList>(ClassType(), Msg); }

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDoubleList, TCustomDataVector)

TDoubleList::TDoubleList() : TCustomDataVector(8) { FCompare = CompareDoubles; }

// Can copy 8 bytes without CheckRecordSize: the constructor sets that size and Load refuses every
// other.
double TDoubleList::GetValue(std::int32_t I) const {
  double v;
  std::memcpy(&v, GetItem(I), 8);
  return v;
}

std::int32_t TDoubleList::Add(double V) { return TCustomDataVector::Add(&V); }

void TDoubleList::Load(TStream& Stream, std::int32_t Context) {
  TCustomDataVector::Load(Stream, Context);
  // Unlike TFloatList, this list has no older form with extended values, so 10-byte items are a
  // read error.
  CheckItemSize(FSizeItem, 8, 0);
  LoadLevel(*this, Stream);
  FCompare = CompareDoubles;
}

void TDoubleList::Store(TStream& Stream, std::int32_t Context) const {
  TCustomDataVector::Store(Stream, Context);
  WriteVersion(Stream, 0);
}

void TDoubleList::Error(const std::string& Msg) const { RaiseClassError<EDoubleList>(ClassType(), Msg); }

// ---------------------------------------------------------------------------------------------

TRegionNode MakeLineNode(const TXYPt& P) {
  TRegionNode n;
  // Clearing the whole record makes Kind 0, a straight edge, and leaves Centre, Zero and Radius at
  // the zeros the layout asks for.
  std::memset(&n, 0, sizeof n);
  n.P = P;
  return n;
}

// Builds on the straight node, so Zero stays cleared. Radius keeps its sign, which carries the
// direction: -5 runs the arc of radius 5 clockwise.
TRegionNode MakeArcNode(const TXYPt& P, const TXYPt& Centre, double Radius) {
  TRegionNode n = MakeLineNode(P);
  n.Kind = 1;
  n.Centre = Centre;
  n.Radius = Radius;
  return n;
}

VELT_DEFINE_CLASS(TRegionNodeList, TCustomDataVector)

TRegionNodeList::TRegionNodeList() : TCustomDataVector(sizeof(TRegionNode)) {}

std::int32_t TRegionNodeList::Add(const TRegionNode& Node) { return TCustomDataVector::Add(&Node); }

void TRegionNodeList::Load(TStream& Stream, std::int32_t Context) {
  TCustomDataVector::Load(Stream, Context);
  // The records are used directly as TRegionNode through GetNodes, so the stored size must be
  // exactly that of the structure.
  CheckItemSize(FSizeItem, 48, 0);
  LoadLevel(*this, Stream);
}

void TRegionNodeList::Store(TStream& Stream, std::int32_t Context) const {
  TCustomDataVector::Store(Stream, Context);
  WriteVersion(Stream, 0);
}

void TRegionNodeList::Error(const std::string& Msg) const { RaiseClassError<ERegionNodeList>(ClassType(), Msg); }

// ---------------------------------------------------------------------------------------------

void WriteDataVector(TStream& Stream, const TCustomDataVector* Vector) { WriteObject(Stream, Vector, 0); }
void WriteLongintList(TStream& Stream, const TLongintList* List) { WriteObject(Stream, List, 0); }

// Needs no conversion step, as Load has already refused any item size but 4.
std::unique_ptr<TLongintList> ReadLongintList(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectAs<TLongintList>(Stream, Context);
}

namespace {

// Moves the converted records into a fresh list with the old list's capacity, count and base.
template <class List>
void TakeShape(List& fresh, const TCustomDataVector& old) {
  // The count is set here, before any record is written, because the callers fill the records
  // through the raw data pointer and not through Add.
  fresh.TakeCapacity(old);
  fresh.SetCount(old.GetCount());
  fresh.SetBaseIndex(old.GetBaseIndex());
}

}  // namespace

std::unique_ptr<TXYPtList> ReadXYPtList(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TXYPtList> list = velt::ReadObjectAs<TXYPtList>(Stream, Context);
  // A null result of the read passes through unchanged, as does a list already holding doubles.
  if (RealsAreDoubles || !list || list->GetSizeItem() != 20) return list;
  auto fresh = std::make_unique<TXYPtList>();
  TakeShape(*fresh, *list);
  const auto* old = static_cast<const std::uint8_t*>(list->GetData());
  // Taken after TakeShape, which gives the new list its storage; a pointer fetched earlier would
  // not refer to it.
  TXYPt* points = fresh->GetPoints();
  // Counts records from 0 whatever the base index. Record i starts at byte i * 20, with X in the
  // first ten bytes and Y in the next ten: record 3 has X at 60 and Y at 70.
  for (std::int32_t i = 0; i < list->GetCount(); ++i)
    points[i] = {velt::ExtendedToDouble(old + i * 20), velt::ExtendedToDouble(old + i * 20 + 10)};
  return fresh;
}

std::unique_ptr<TFloatList> ReadFloatList(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TFloatList> list = velt::ReadObjectAs<TFloatList>(Stream, Context);
  // Every list of reals the programs keep numbers its values from 1 (a coefficient per computed
  // force, a thickness per layer, a length per anchor), and their users ask for value 1 first: a
  // list stored with another base comes from a damaged file.
  if (list && list->GetBaseIndex() != 1)
    throw EReadError("Chyba čtení: seznam hodnot číslovaný od " + std::to_string(list->GetBaseIndex()));
  // The base was checked above, before this early return, so the rule holds for lists of doubles
  // as well as for those still to be converted.
  if (RealsAreDoubles || !list || list->GetSizeItem() != 10) return list;
  auto fresh = std::make_unique<TFloatList>();
  TakeShape(*fresh, *list);
  const auto* old = static_cast<const std::uint8_t*>(list->GetData());
  auto* values = static_cast<double*>(fresh->GetData());
  // Raw storage starts at 0 although the list is numbered from 1: value 1 is values[0], read from
  // byte 0, and value 4 is values[3], from byte 30.
  for (std::int32_t i = 0; i < list->GetCount(); ++i) values[i] = velt::ExtendedToDouble(old + i * 10);
  return fresh;
}
