#pragma once
// The point records of every model: plain values laid out exactly as they are stored in record
// vectors and streams (doubles, no padding).

#include <cstdint>

struct TXYPt {
  double X;
  double Y;
};

struct TXYZPt {
  double X;
  double Y;
  double Z;
};

// Two corners in memory order X1, Y1, X2, Y2 (streams store them as X1, Y2, X2, Y1).
struct TXYRect {
  double X1;
  double Y1;
  double X2;
  double Y2;
};

// A box of two corners, X1, Y1, Z1, X2, Y2, Z2.
struct TXYZBox {
  TXYZPt P1;
  TXYZPt P2;
};

// An integer point.
struct TPoint {
  std::int32_t X;
  std::int32_t Y;
};

static_assert(sizeof(TXYPt) == 16 && sizeof(TXYZPt) == 24 && sizeof(TXYRect) == 32);
static_assert(sizeof(TXYZBox) == 48 && sizeof(TPoint) == 8);
