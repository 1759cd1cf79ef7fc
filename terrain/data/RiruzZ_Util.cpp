#include "RiruzZ_Util.h"

#include "Riruz_Base.h"
#include "WRStream.h"

#include <cmath>

namespace {

int Sign(double D) { return D < 0 ? -1 : D > 0 ? 1 : 0; }

// Reads an int32 count of records of RecordSize bytes, refusing one the stream cannot hold.
std::size_t ReadRecordCount(TStream& Stream, std::int64_t RecordSize) {
  const std::int32_t n = ReadInteger(Stream);
  if (n < 0 || n > velt::BytesLeft(Stream) / RecordSize) throw EReadError();
  return static_cast<std::size_t>(n);
}

}  // namespace

TCharBuffer::TCharBuffer(std::int32_t Size) {
  if (Size < 0) RaiseInternalError("RiruzZ_Util", 1);
  FData.assign(static_cast<std::size_t>(Size), 0);
}

void TCharBuffer::ReadLine(std::string& Line) {
  const std::int32_t start = FPosition;
  while (FPosition < Size() && FData[FPosition] != '\r') ++FPosition;
  Line.assign(reinterpret_cast<const char*>(FData.data()) + start, FPosition - start);
  if (FPosition < Size() && FData[FPosition] == '\r') ++FPosition;
  if (FPosition < Size() && FData[FPosition] == '\n') ++FPosition;
}

double Distance2D(const TXYPt& P1, const TXYPt& P2) { return std::hypot(P1.X - P2.X, P1.Y - P2.Y); }

double Distance2D(const TXYZPt& P1, const TXYZPt& P2) { return std::hypot(P1.X - P2.X, P1.Y - P2.Y); }

double Distance3D(const TXYZPt& P1, const TXYZPt& P2) {
  const double dx = P1.X - P2.X, dy = P1.Y - P2.Y, dz = P1.Z - P2.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void ProjectOnSegment(const TXYZPt& A, const TXYZPt& B, const TXYZPt& P, bool& Side, bool& Within,
                      double& Along, double& Across, TXYZPt& Foot) {
  if (Distance3D(A, B) < 0.01) {
    Within = false;
    return;
  }
  const double dx = B.X - A.X, dy = B.Y - A.Y;
  const double t = (dx * (P.X - A.X) + dy * (P.Y - A.Y)) / (dx * dx + dy * dy);
  if (dx != 0) {
    const double s = (A.Y + t * dy - P.Y) / -dx;
    Foot = {P.X + s * dy, P.Y - s * dx, 0};
  } else {
    Foot = {A.X + t * dx, A.Y + t * dy, 0};
  }
  const TXYZPt a{A.X, A.Y, 0}, b{B.X, B.Y, 0};
  const double length = Distance3D(a, b);
  Within = Distance3D(a, Foot) <= length && Distance3D(b, Foot) <= length;
  Side = (P.X - A.X) * dy - (P.Y - A.Y) * dx > 0;
  Along = Distance2D(A, Foot);
  Across = Distance2D(P, Foot);
}

int CompareByCislo(const TVeltObject* A, const TVeltObject* B) {
  return Sign(static_cast<double>(static_cast<const TTRBase*>(A)->Cislo) -
              static_cast<const TTRBase*>(B)->Cislo);
}

int CompareByPosunNaLinii(const TVeltObject* A, const TVeltObject* B) {
  return Sign(static_cast<const TTRRariruNaLinii*>(A)->PosunNaLinii -
              static_cast<const TTRRariruNaLinii*>(B)->PosunNaLinii);
}

std::int32_t ReadRawInt32(TStream& Stream) {
  std::uint8_t b[4];
  Stream.ReadBuffer(b, 4);
  return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                   std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

void WriteRawInt32(TStream& Stream, std::int32_t Value) {
  const auto u = static_cast<std::uint32_t>(Value);
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                             static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
  Stream.WriteBuffer(b, 4);
}

void ReadPoints3D(TStream& Stream, TPole3DBodu& Points) {
  Points.resize(ReadRecordCount(Stream, sizeof(TXYZPt)));
  if (!Points.empty()) Stream.ReadBuffer(Points.data(), static_cast<std::int64_t>(Points.size() * sizeof(TXYZPt)));
}

void WritePoints3D(TStream& Stream, const TPole3DBodu& Points) {
  WriteInteger(Stream, static_cast<std::int32_t>(Points.size()));
  if (!Points.empty()) Stream.WriteBuffer(Points.data(), static_cast<std::int64_t>(Points.size() * sizeof(TXYZPt)));
}

void ReadTriangles3D(TStream& Stream, TArrayOfTrianlge3D& Triangles) {
  Triangles.resize(ReadRecordCount(Stream, sizeof(TTriangle3D)));
  if (!Triangles.empty())
    Stream.ReadBuffer(Triangles.data(), static_cast<std::int64_t>(Triangles.size() * sizeof(TTriangle3D)));
}

void WriteTriangles3D(TStream& Stream, const TArrayOfTrianlge3D& Triangles) {
  WriteInteger(Stream, static_cast<std::int32_t>(Triangles.size()));
  if (!Triangles.empty())
    Stream.WriteBuffer(Triangles.data(), static_cast<std::int64_t>(Triangles.size() * sizeof(TTriangle3D)));
}
