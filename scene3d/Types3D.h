#pragma once
// The records in which the 3-D scene passes points, boxes, planes and matrices, their
// constructors and raw stream helpers, and small numeric helpers: tolerant comparisons, box
// normalisation, rounding, the grown parallelogram of the rhomboid selection and a small linear
// solver with the 4x4 inverse built on it.
//
// Matrix convention: a point is a row vector multiplied from the left, p' = p * M. Stored row by
// row in this convention a matrix lies in memory exactly as OpenGL keeps the same transformation,
// so a TMatrix3D goes to OpenGL and comes back unchanged. Row 3 holds the translation.

#include "FConst.h"
#include "XYPoints.h"

#include <cstdint>
#include <vector>

class TStream;

// The box of two corners (minimum, maximum) under the name the 3-D scene uses.
using TXYZRect = TXYZBox;

// A plane A*x + B*y + C*z + D = 0; the normal (A, B, C) need not be of unit length.
struct TPlane3D {
  double A, B, C, D;
};

// Element (r, c) is M[r * 4 + c].
struct TMatrix3D {
  double M[16];
};

// OpenGL's four-component vectors: light positions (W = 0 for a direction), material colours.
struct TGLVector4 {
  float V[4];
};

using TArrayOfTXYZPt = std::vector<TXYZPt>;

static_assert(sizeof(TPlane3D) == 32 && sizeof(TMatrix3D) == 128 && sizeof(TGLVector4) == 16);

namespace velt::scene3d {

inline TXYPt XYPt(double X, double Y) { return {X, Y}; }
inline TXYZPt XYZPt(double X, double Y, double Z) { return {X, Y, Z}; }
inline TPlane3D Plane3D(double A, double B, double C, double D) { return {A, B, C, D}; }
inline TXYRect XYRect(double MinX, double MinY, double MaxX, double MaxY) { return {MinX, MinY, MaxX, MaxY}; }
// The corners as given, not sorted.
inline TXYRect XYRectOfPoints(const TXYPt& P1, const TXYPt& P2) { return {P1.X, P1.Y, P2.X, P2.Y}; }
inline TXYZRect XYZRectOfPoints(const TXYZPt& P1, const TXYZPt& P2) { return {P1, P2}; }
inline TRect IntRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  return {Left, Top, Right, Bottom};
}
inline TGLVector4 GLVector4(float A, float B, float C, float D) { return {{A, B, C, D}}; }

// Raw little-endian records, no header (the integer point is WRStream's ReadPoint/WritePoint).
TRect ReadRect(TStream& Stream);
void WriteRect(TStream& Stream, const TRect& R);
// Always three doubles, whatever generation of file is being read.
TXYZPt ReadXYZPt(TStream& Stream);
void WriteXYZPt(TStream& Stream, const TXYZPt& P);
// An int32 byte count, then the bytes.
void WriteSizedBuffer(TStream& Stream, const void* Buffer, std::int32_t Count);

bool SamePoint(const TPoint& P1, const TPoint& P2);
bool SameXYPt(const TXYPt& P1, const TXYPt& P2);
bool SameXYZPt(const TXYZPt& P1, const TXYZPt& P2);
double DistanceXY(const TXYPt& P1, const TXYPt& P2);
void SwapDoubles(double& A, double& B);
// The 2-D box is normalised by the framework's NormalizeXYRect.
TXYZRect NormalizeXYZRect(const TXYZRect& R);
// True when any extent of the (normalised) box is zero.
bool IsEmptyXYZRect(const TXYZRect& R);
// Borders count as inside.
bool XYZPtInRect(const TXYZRect& R, const TXYZPt& P);
// Halves go up on both sides of zero: 2.5 -> 3, -2.5 -> -2; a negative value less than 1e-9
// beyond a half still rounds toward zero.
std::int64_t RoundHalfUp(double X);
// The fourth corner A + C - B of the parallelogram with the consecutive corners A, B, C.
TXYPt ParallelogramCorner(const TXYPt& A, const TXYPt& B, const TXYPt& C);

// The parallelogram P1, P2, P3, P4 = ParallelogramCorner(P1, P2, P3) grown outward by Distance:
// Q1, Q2, Q3 the grown corners at P1, P2, P3; Q4 where the grown side P4P1 meets the line P1P2,
// Q5 where the line P1P2 meets the grown side P2P3, Q6 where the grown side P2P3 meets the line
// P3P4. The grown corner at P4 is ParallelogramCorner(Q1, Q2, Q3).
struct TOffsetParallelogram {
  TXYPt Q1, Q2, Q3, Q4, Q5, Q6;
};
TOffsetParallelogram OffsetParallelogram(const TXYPt& P1, const TXYPt& P2, const TXYPt& P3, double Distance);

// Solves A * x = b for the first N (1 ... 4) unknowns by Gaussian elimination, exchanging rows only
// where a pivot vanishes (below 1e-10). 0 solved, -1 for N <= 0 (or above 4), -2 singular; X is
// left as it was for the unknowns not solved. A and B are not changed.
int SolveLinearSystem(int N, const double (&A)[4][4], const double (&B)[4], double (&X)[4]);
// The inverse in the same storage convention; the result for a singular matrix is unspecified
// (callers pass rotations and view matrices).
TMatrix3D InvertMatrix3D(const TMatrix3D& M);

}  // namespace velt::scene3d
