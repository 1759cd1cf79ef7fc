/*
 * Gives the topology code small comparisons, and stream code that writes and reads a coordinate
 * system and arrays of points, integers and reals. An array is stored as a count followed by its
 * items, and the three array readers pass that count through ReadCount before they allocate. No
 * tags separate the fields, so a reader must take them in exactly the order its writer put them.
 */
#include "YMUtils.h"

#include "FClasses.h"
#include "KVEntryRange.h"
#include "Geom3D.h"
#include "WRStream.h"

#include <algorithm>

namespace velt::fem {

void OrderedPair(std::int32_t A, std::int32_t B, std::array<std::int32_t, 2>& Pair) {
  Pair = {std::min(A, B), std::max(A, B)};
}

bool InRange(double Value, double Low, double High) { return Low <= Value && Value <= High; }

// Tests one value against the interval between A and B, whose ends may come in either order,
// widened by Tol on both sides. With Tol 0.1, A 5 and B 2 the accepted range is 1.9 to 5.1.
bool IntervalsOverlap(double Tol, double Value, double A, double B) {
  return std::min(A, B) - Tol <= Value && Value <= std::max(A, B) + Tol;
}

// A point at exactly Distance does not count, and an empty span gives false.
bool AnyPointCloserThan(const TXYZPt& Origin, std::span<const TXYZPt> Points, double Distance) {
  return std::any_of(Points.begin(), Points.end(),
                     [&](const TXYZPt& P) { return scene3d::Distance3D(Origin, P) < Distance; });
}

void WriteCoordinateSystem(TStream& Stream, const scene3d::TSouradnySystem& Sys) {
  WriteInteger(Stream, Sys.GetNumber());
  WriteString(Stream, Sys.GetName());
  WriteByte(Stream, Sys.GetActive() ? 1 : 0);
  WriteInteger(Stream, Sys.GetPlane());
  WriteDouble(Stream, Sys.GetOffset());
  WriteInteger(Stream, Sys.GetDefinition());
  WriteXYZPoint(Stream, Sys.GetOrigin());
  WriteXYZPoint(Stream, Sys.GetAxisPoint());
  WriteXYZPoint(Stream, Sys.GetPlanePoint());
}

void ReadCoordinateSystem(TStream& Stream, scene3d::TSouradnySystem& Sys) {
  const std::int32_t Number = ReadInteger(Stream);
  const std::string Name = ReadString(Stream);
  const std::uint8_t Active = ReadByte(Stream);
  const std::int32_t Plane = ReadInteger(Stream);
  const double Offset = ReadDouble(Stream);
  const std::int32_t Mode = ReadInteger(Stream);
  const TXYZPt Origin = ReadXYZPoint(Stream), Axis = ReadXYZPoint(Stream), PlanePoint = ReadXYZPoint(Stream);
  // Filled apart from Sys and assigned at the end, so an exception on the way leaves the caller's
  // system as it was.
  scene3d::TSouradnySystem Read;
  if (Mode == 1) {
    try {
      Read.SetByThreePoints(Origin, Axis, PlanePoint);
    } catch (const EVeltException&) {
      throw EReadError("Chyba čtení: souřadný systém „" + Name + "“ nelze určit jeho třemi body.");
    }
  } else if (Mode != 0) {
    velt::RequireInRange({velt::WholeValue(Mode, kCoordinateSystemModeRange, "způsob zadání souřadného systému")});
  }
  Read.SetNumber(Number);
  Read.SetName(Name);
  Read.SetActive(Active != 0);
  Read.SetPlaneOffset(Plane, Offset);
  Sys = Read;
}

std::int32_t ReadCount(TStream& Stream, std::int64_t ItemSize) {
  const std::int32_t N = ReadInteger(Stream);
  // The product is formed in 64 bits because a large count times ItemSize can overflow 32. Ten
  // points of 24 bytes need 240 bytes left; with 239 the count is refused. Zero passes and gives
  // an empty array.
  if (N < 0 || static_cast<std::int64_t>(N) * ItemSize > velt::BytesLeft(Stream)) throw EReadError(kDamagedStreamText);
  return N;
}

void WritePointArray(TStream& Stream, std::span<const TXYZPt> Points) {
  WriteInteger(Stream, static_cast<std::int32_t>(Points.size()));
  for (const TXYZPt& P : Points) WriteXYZPoint(Stream, P);
}

std::vector<TXYZPt> ReadPointArray(TStream& Stream) {
  std::vector<TXYZPt> V(static_cast<std::size_t>(ReadCount(Stream, 24)));
  for (TXYZPt& P : V) P = ReadXYZPoint(Stream);
  return V;
}

void WriteIntArray(TStream& Stream, std::span<const std::int32_t> Values) {
  WriteInteger(Stream, static_cast<std::int32_t>(Values.size()));
  for (std::int32_t V : Values) WriteInteger(Stream, V);
}

std::vector<std::int32_t> ReadIntArray(TStream& Stream) {
  std::vector<std::int32_t> V(static_cast<std::size_t>(ReadCount(Stream, 4)));
  for (std::int32_t& X : V) X = ReadInteger(Stream);
  return V;
}

void WriteDoubleArray(TStream& Stream, std::span<const double> Values) {
  WriteInteger(Stream, static_cast<std::int32_t>(Values.size()));
  for (double V : Values) WriteDouble(Stream, V);
}

std::vector<double> ReadDoubleArray(TStream& Stream) {
  std::vector<double> V(static_cast<std::size_t>(ReadCount(Stream, 8)));
  for (double& X : V) X = ReadDouble(Stream);
  return V;
}

}  // namespace velt::fem
