#pragma once
// The closed boundary of a region as a stored vector of segment records, and the point-in-region
// answer in the form the input frames use: 0 inside, 1 on the boundary, 2 outside. The test
// itself is PointInSegments (Brenzo_Sit.h): an empty boundary is outside, a region bounded by one
// circle is decided by that circle. No Qt; main thread only.

#include "Brenzo_Sit.h"
#include "FClasses.h"
#include "WRSystem.h"

#include <cstdint>

class ESegmentList : public Exception {
 public:
  using Exception::Exception;
};

// One stored segment: kind 0 the chain's start, 1 a straight piece, 2 an arc, 3 a full circle;
// the piece's end point, the centre and radius of an arc or circle, and the arc's sense (non-zero
// counter-clockwise from the start to the end).
struct TSegmentRecord {
  std::int32_t Kind = 0;
  std::int32_t Reserved = 0;
  double X = 0, Z = 0;
  double CentreX = 0, CentreZ = 0;
  double Radius = 0;
  std::uint8_t Direction = 0;
  std::uint8_t Padding[7] = {};
};
static_assert(sizeof(TSegmentRecord) == 56);
// The kinds a record may hold; the reader refuses another.
inline constexpr velt::TEntryRange kSegmentKindRange{0, 3};

TSegmentRecord ToRecord(const velt::fem::TSegment& Segment);
velt::fem::TSegment FromRecord(const TSegmentRecord& Record);

// Stored as the vector's own data, then this level's version 0. A record of another size or a
// kind outside 0 to 3 is a read error.
class TSegmentList : public TCustomDataVector {
  VELT_CLASS(TSegmentList)
  TSegmentList() : TCustomDataVector(sizeof(TSegmentRecord)) {}

  static constexpr std::int32_t kVersion = 0;

  TSegmentRecord GetSegment(std::int32_t I) const;
  std::int32_t AddSegment(const TSegmentRecord& R) { return Add(&R); }
  velt::fem::TSegmentArray ToArray() const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  [[noreturn]] void Error(const std::string& Msg) const override;
};

// 0 inside, 1 on the boundary (within the point tolerance), 2 outside.
std::uint8_t PtInSegmentBoundary(const velt::fem::TSegmentArray& Boundary, double X, double Z);
