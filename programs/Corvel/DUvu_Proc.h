#pragma once
// The cantilever (L-shaped) wall's shape: one of ten reinforced-concrete shape types and thirteen
// dimensions, kept once per document and shared by every stage. The stages never edit their
// structure outline: it is always rebuilt from this record (DUvuTvarToOutline), fourteen points in
// a fixed order so that a point number names the same corner for every type.
//
// Coordinates: origin at the crest's back corner, x towards the retained soil, y downwards.

#include "KVEntryRange.h"
#include "KVTypes.h"

#include <cstdint>
#include <limits>
#include <string>

class TStream;

struct TUZedTvarZdi {
  double k = 0;     // stem width at the crest
  double s1 = 0;    // batter of the stem's front face (types 1, 2, 5, 6)
  double s2 = 0;    // batter of the back face (7, 8) or inclination of the stem (3, 4)
  double h = 0;     // stem height, down to the top of the base
  double h1 = 0;    // depth of the shelf (5, 6) or of the step (9, 10)
  double h2 = 0;    // shelf thickness (5, 6)
  double v1 = 0;    // toe projection
  double v2 = 0;    // heel projection
  double v3 = 0;    // width of the shelf or of the step
  double x1 = 0;    // depth of the heel key's bottom below the base's top (odd types)
  double x2 = 0;    // heel key width (odd types)
  double xx = 0;    // base thickness
  double Drik = 0;  // stem width at the base's top; derived by the outline
  std::int32_t Typ = 1;
};

// The base slab's thickness as its field, its dimension on the drawing and the reader take it:
// the thinnest slab that holds a layer of reinforcement with its cover on each face and the stem's
// moment between them (a thinner one is a slip of the keyboard that the stability checks would
// pass, since they hardly feel the base's thickness), within what a drawing can show.
inline constexpr velt::TEntryRange kDUvuBaseThicknessRange{0.15, 1000};

inline constexpr std::int32_t kDUvuTypeCount = 10;
inline constexpr std::int32_t kDUvuOutlinePoints = 14;
inline constexpr std::int32_t kDUvuTvarVersion = 0;

// The defaults of type 1; a type of 0 or above 10 raises internal error 2 of "DUvu_Proc".
void DUvuTvarReset(TUZedTvarZdi& Tvar);
// Stores a new type and brings in the dimensions it uses; a type outside 1..10 raises internal
// error 1.
void DUvuTvarSetType(std::int32_t Typ, TUZedTvarZdi& Tvar);
// Rebuilds the outline (14 points) and Drik from the record; a type outside 1..10 raises
// internal error 3 and leaves both as they were.
void DUvuTvarToOutline(TUZedTvarZdi& Tvar, TXYPtList& Outline);
// The check of the shape as a whole: empty when the outline does not cross itself, else the
// refusal (Czech) naming the dimension to mend. A type outside 1..10 is left to the outline's
// internal error. Changed names the dimension the user changed last ("v1"), which the refusal
// names when putting it back alone mends the shape.
std::string DUvuTvarCheck(const TUZedTvarZdi& Tvar, const std::string& Changed = {},
                          double ChangedWas = std::numeric_limits<double>::quiet_NaN());
// The check of a record's stored dimensions, read or imported: each in the range its field takes
// (a dimension its type does not use may be 0), else the read error.
void DUvuRequireTvarFields(const TUZedTvarZdi& Tvar);
// The stream form: int16 version, the thirteen reals, int32 type. Reading clears the record
// first and accepts any version; a type outside 1..10 is a read error.
void DUvuTvarLoad(TStream& Stream, TUZedTvarZdi& Tvar);
void DUvuTvarStore(TStream& Stream, const TUZedTvarZdi& Tvar);
