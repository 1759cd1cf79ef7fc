#pragma once
// The gravity wall's shape: one of nine plain-concrete shape types and twelve dimensions, kept
// once per document and shared by every stage. The stages never edit their structure outline:
// it is always rebuilt from this record (RIvoTvarToOutline), ten corner points in a fixed order so
// that a point number names the same corner for every type.
//
// Coordinates: origin at the crown's back corner, x towards the retained soil, y downwards.

#include "KVTypes.h"

#include <cstdint>
#include <limits>
#include <string>

class TStream;

struct TTZedTvarZdi {
  double k1 = 0;  // stem width at the crown
  double k2 = 0;  // stem height: depth of the footing's top
  double k3 = 0;  // footing thickness at its front edge
  double k4 = 0;  // stem width at the footing's top; derived by the outline
  double k5 = 0;  // toe projection
  double k6 = 0;  // heel projection
  double k7 = 0;  // offset of the back-face step (types 5, 6, 7)
  double k8 = 0;  // depth where the back face leaves the vertical (types 4 to 8)
  double k9 = 0;  // height over which the back-face step widens (types 5, 6, 7)
  double s1 = 0;  // batter of the front face (types 1 to 8) or of the back face (type 9)
  double s2 = 0;  // slope of the footing base
  double s3 = 0;  // batter of the back face below the heel or below k8
  std::int32_t Typ = 1;
};

inline constexpr std::int32_t kRIvoTypeCount = 9;
inline constexpr std::int32_t kRIvoOutlinePoints = 10;
inline constexpr std::int32_t kRIvoTvarVersion = 0;

// The defaults of type 1 (the type itself is left as it is).
void RIvoTvarReset(TTZedTvarZdi& Tvar);
// Stores a new type and brings in the dimensions it uses (at least their least sensible value),
// zeroing those it has not. A type outside 1..9 raises internal error 1 of "RIvo_Proc".
void RIvoTvarSetType(std::int32_t Typ, TTZedTvarZdi& Tvar);
// Rebuilds the outline (ten points P0, P9, P8, ..., P1) and k4 from the record. A type outside
// 1..9 raises internal error 2, a base line that does not meet the back line internal error 3;
// both leave the record and the outline as they were.
void RIvoTvarToOutline(TTZedTvarZdi& Tvar, TXYPtList& Outline);
// The same, answering false instead of raising internal error 3.
bool RIvoTvarTryOutline(TTZedTvarZdi& Tvar, TXYPtList& Outline);
// The check of the shape as a whole: empty when the outline can be built and does not cross
// itself, else the refusal (Czech) naming the dimension to mend. A type outside 1..9 is left to
// the outline's internal error. Changed names the dimension the user changed last ("s3"), which
// the refusal names when putting it back alone mends the shape.
std::string RIvoTvarCheck(const TTZedTvarZdi& Tvar, const std::string& Changed = {},
                          double ChangedWas = std::numeric_limits<double>::quiet_NaN());
// The record's stream form: int16 version, the twelve reals, int32 type. Reading zeroes the
// record first and accepts any version; a type outside 1..9 is a read error.
void RIvoTvarLoad(TStream& Stream, TTZedTvarZdi& Tvar);
// A stored record's dimensions and batters as the shape's fields take them (k4 follows from the
// others); a read error naming the dimension refuses the rest.
void RIvoRequireTvarFields(const TTZedTvarZdi& Tvar);
void RIvoTvarStore(TStream& Stream, const TTZedTvarZdi& Tvar);
