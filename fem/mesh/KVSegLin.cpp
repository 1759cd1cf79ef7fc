/*
 * Converts segments between the geometry form and fixed-size records in a persistent vector, and
 * classifies a point against a boundary. Load checks the item size and each kind, since ToArray
 * converts records without checking them. Load and Store must keep the same order, vector data
 * first and version last.
 */
#include "KVSegLin.h"

#include "KVEntryRange.h"

#include "RtlStreams.h"
#include "WRStream.h"

#include <cstring>

namespace {

const bool registered = [] {
  RegisterPersistentClass(TSegmentList::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TSegmentList, TCustomDataVector)

TSegmentRecord ToRecord(const velt::fem::TSegment& S) {
  TSegmentRecord r;
  r.Kind = S.Kind;
  r.X = S.P.X;
  // The geometry's Y is the record's Z; FromRecord maps it back.
  r.Z = S.P.Y;
  r.CentreX = S.Centre.X;
  r.CentreZ = S.Centre.Y;
  r.Radius = S.Radius;
  r.Direction = S.Positive ? 1 : 0;
  return r;
}

velt::fem::TSegment FromRecord(const TSegmentRecord& R) {
  velt::fem::TSegment s;
  s.Kind = R.Kind;
  s.P = TXYPt{R.X, R.Z};
  s.Centre = TXYPt{R.CentreX, R.CentreZ};
  s.Radius = R.Radius;
  // Any non-zero byte counts as positive, so a 2 comes back from ToRecord as 1.
  s.Positive = R.Direction != 0;
  return s;
}

TSegmentRecord TSegmentList::GetSegment(std::int32_t I) const {
  (void)registered;
  TSegmentRecord r;
  GetItemTo(I, &r);
  return r;
}

velt::fem::TSegmentArray TSegmentList::ToArray() const {
  velt::fem::TSegmentArray a;
  a.reserve(static_cast<std::size_t>(GetCount()));
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) a.push_back(FromRecord(GetSegment(i)));
  return a;
}

void TSegmentList::Load(TStream& Stream, std::int32_t Context) {
  // The vector checks its count against the bytes left; the records must be segments.
  TCustomDataVector::Load(Stream, Context);
  if (GetSizeItem() != static_cast<std::int32_t>(sizeof(TSegmentRecord))) {
    Clear();
    throw EReadError(kDamagedStreamText);
  }
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    std::int32_t kind = 0;
    // Reads the item's first four bytes, so Kind must stay the first member of TSegmentRecord.
    std::memcpy(&kind, GetItem(i), sizeof kind);
    if (!kSegmentKindRange.Holds(kind)) {
      // Emptied before the range check reports, so a kind of 4 leaves no records behind.
      Clear();
      velt::RequireInRange({velt::WholeValue(kind, kSegmentKindRange, "druh úseku linie")});
    }
  }
  ReadVersion(Stream, kVersion);
}

void TSegmentList::Store(TStream& Stream, std::int32_t Context) const {
  TCustomDataVector::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

void TSegmentList::Error(const std::string& Msg) const { RaiseClassError<ESegmentList>(ClassType(), Msg); }

std::uint8_t PtInSegmentBoundary(const velt::fem::TSegmentArray& Boundary, double X, double Z) {
  // Swaps the codes 1 and 0; any other result becomes 2.
  switch (velt::fem::PointInSegments(Boundary, TXYPt{X, Z})) {
    case 1: return 0;
    case 0: return 1;
    default: return 2;
  }
}
