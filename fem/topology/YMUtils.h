#pragma once
// Small helpers of the topology library: ordered pairs, range tests, the coordinate-system stream
// and the array streams of points, integers and reals. Array readers check the stored count
// against what the stream still holds, so a damaged stream raises EReadError and never allocates
// wildly.

#include "KVEntryRange.h"
#include "RtlStreams.h"
#include "SourSys3D.h"
#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace velt::fem {

// Stores the smaller value first.
void OrderedPair(std::int32_t A, std::int32_t B, std::array<std::int32_t, 2>& Pair);
bool InRange(double Value, double Low, double High);
bool IntervalsOverlap(double Tol, double Value, double A, double B);
bool AnyPointCloserThan(const TXYZPt& Origin, std::span<const TXYZPt> Points, double Distance);

// Number, name, activity byte, working plane and offset, definition mode and the three points.
void WriteCoordinateSystem(TStream& Stream, const scene3d::TSouradnySystem& Sys);
// The definition modes a stored system has: 0 by its own axes, 1 by three points.
inline constexpr TEntryRange kCoordinateSystemModeRange{0, 1};
// Rebuilds the system; points that do not span a plane, or an unknown mode, raise EReadError.
void ReadCoordinateSystem(TStream& Stream, scene3d::TSouradnySystem& Sys);

void WritePointArray(TStream& Stream, std::span<const TXYZPt> Points);
std::vector<TXYZPt> ReadPointArray(TStream& Stream);
void WriteIntArray(TStream& Stream, std::span<const std::int32_t> Values);
std::vector<std::int32_t> ReadIntArray(TStream& Stream);
void WriteDoubleArray(TStream& Stream, std::span<const double> Values);
std::vector<double> ReadDoubleArray(TStream& Stream);

// A stored count of items of ItemSize bytes that the stream can still hold; otherwise EReadError.
std::int32_t ReadCount(TStream& Stream, std::int64_t ItemSize);

}  // namespace velt::fem
