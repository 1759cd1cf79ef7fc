/*
 * Turns the wall's type and dimensions into a ten-point outline, and guards the record on its way
 * in from a stream. RIvoTvarSetType brings the dimensions into line with a type, BuildOutline
 * places the corners, and both the rebuilding functions and the shape check go through it, so a
 * shape is judged by the same geometry that is later used. k4 is a result rather than an input,
 * which is why the checks pass over it.
 */
#include "RIvo_Proc.h"

#include "FClasses.h"
#include "HXGeom2D.h"
#include "TL_WallProgram.h"
#include "WRStream.h"

#include <array>

namespace {

constexpr double kNone = 0.001;  // a slope not above this counts as none

// "At least V": V where the value is none, else the value.
void AtLeast(double& Value, double V) {
  // Only a value counting as none is replaced; a small one is kept. With V = 0.45, a value of 0
  // becomes 0.45 but 0.2 stays 0.2.
  if (Value <= kNone) Value = V;
}

bool ValidType(std::int32_t Typ) { return Typ >= 1 && Typ <= kRIvoTypeCount; }

}  // namespace

void RIvoTvarReset(TTZedTvarZdi& Tvar) {
  Tvar.k1 = 0.5;
  Tvar.k2 = 2.0;
  Tvar.k3 = 0.5;
  Tvar.k5 = Tvar.k6 = Tvar.k7 = Tvar.k8 = Tvar.k9 = 0.0;
  Tvar.s1 = 5.0;
  Tvar.s2 = 20.0;
  Tvar.s3 = 4.0;
  // With the defaults this is 2.0 / 5.0 + 0.5 = 0.9. It must follow the assignments of k1, k2 and
  // s1.
  Tvar.k4 = Tvar.k2 / Tvar.s1 + Tvar.k1;
}

void RIvoTvarSetType(std::int32_t Typ, TTZedTvarZdi& Tvar) {
  if (!ValidType(Typ)) RaiseInternalError("RIvo_Proc", 1, "typ tížné zdi mimo 1..9");
  Tvar.Typ = Typ;
  // A front batter counting as none means a vertical face, so the width stays k1 and the division
  // by zero is avoided.
  Tvar.k4 = Tvar.s1 <= kNone ? Tvar.k1 : Tvar.k2 / Tvar.s1 + Tvar.k1;
  TTZedTvarZdi& t = Tvar;
  switch (Typ) {
    case 1: t.k5 = t.k6 = t.k7 = t.k8 = t.k9 = 0; break;
    case 2:
      AtLeast(t.k5, 0.45);
      t.k6 = t.k7 = t.k8 = t.k9 = 0;
      break;
    case 3:
    case 9:
      AtLeast(t.k5, 0.45);
      AtLeast(t.k6, 0.4);
      t.k7 = t.k8 = t.k9 = 0;
      // BuildOutline draws the back line of these types vertical whatever s3 holds; the zero keeps
      // the record in agreement.
      t.s3 = 0;
      break;
    case 4:
      // k7 has to be zero here: BuildOutline shifts the front face by k7, but sets the crown's
      // front corner of types 4 and 8 from k1 alone.
      t.k5 = t.k6 = t.k7 = 0;
      AtLeast(t.k8, 0.3);
      t.k9 = 0;
      break;
    case 5:
      t.k5 = t.k6 = 0;
      AtLeast(t.k7, 0.25);
      AtLeast(t.k8, 0.3);
      AtLeast(t.k9, 0.1);
      break;
    case 6:
      AtLeast(t.k5, 0.45);
      t.k6 = 0;
      AtLeast(t.k7, 0.3);
      AtLeast(t.k8, 0.3);
      AtLeast(t.k9, 0.1);
      break;
    case 7:
      AtLeast(t.k5, 0.45);
      AtLeast(t.k6, 0.3);
      AtLeast(t.k7, 0.3);
      AtLeast(t.k8, 0.3);
      AtLeast(t.k9, 0.1);
      t.s3 = 0;
      break;
    case 8:
      AtLeast(t.k3, 0.4);
      AtLeast(t.k5, 0.3);
      t.k6 = t.k7 = 0;
      AtLeast(t.k8, 1.0);
      break;
  }
}

namespace {

// The outline of a record of a valid type and its k4 (types 4 and 8 leave it); false, with
// neither touched, when the base line does not meet the back line.
bool BuildOutline(const TTZedTvarZdi& t, TXYPtList& Outline, double& K4) {
  // Traced for the type 1 defaults: d = 2 / 5 = 0.4, so P2 and P3 lie at (-0.9, 2) and P4 at
  // (-0.9, 2.5). P6 and P7 are (0, 2), the base meets the back line at about (-0.135, 2.538), and
  // k4 becomes 0.9.
  const bool type9 = t.Typ == 9;
  const bool type48 = t.Typ == 4 || t.Typ == 8;
  // In type 9 the batter s1 belongs to the back face, so it moves the back corners by b and leaves
  // the front vertical.
  const double d = !type9 && t.s1 > kNone ? t.k2 / t.s1 : 0.0;
  const double b = type9 && t.s1 >= 1e-6 ? t.k2 / t.s1 : 0.0;
  const double xF = t.k7 - t.k1 - d;
  const double xT = xF - t.k5;

  // Corners a type does not have coincide with another corner instead of being dropped, which
  // keeps the count and the numbering fixed.
  std::array<TXYPt, kRIvoOutlinePoints> P{};
  P[0] = {0, 0};
  P[1] = type48 ? TXYPt{-t.k1, 0} : TXYPt{t.k7 - t.k1, 0};
  P[2] = {xF, t.k2};
  P[3] = {xT, t.k2};
  P[4] = {xT, t.k2 + t.k3};
  if (type9) {
    P[6] = {b + t.k6, t.k2};
    P[7] = {b, t.k2};
    P[8] = {0, 0};
    P[9] = {0, 0};
  } else if (type48) {
    P[6] = {0, t.k8};
    P[7] = {0, 0};
    P[8] = {0, 0};
    P[9] = {0, 0};
  } else {
    P[6] = {t.k7 + t.k6, t.k2};
    P[7] = {t.k7, t.k2};
    P[8] = {t.k7, t.k8 + t.k9};
    P[9] = {0, t.k8};
  }
  // The base through P4, falling by 1/s2 per metre towards the soil; the back line through P6,
  // moving towards the front by 1/s3 per metre of depth.
  const TXYPt baseEnd = t.s2 <= kNone ? TXYPt{xT + 100, t.k2 + t.k3} : TXYPt{xT + 100, t.k2 + t.k3 + 100 / t.s2};
  const bool verticalBack = t.Typ == 3 || t.Typ == 7 || type9 || t.s3 <= kNone;
  // This end point lies above P6, so the crossing with the base is found on the line's extension
  // below P6.
  const TXYPt backEnd = verticalBack ? TXYPt{P[6].X, P[6].Y + 100} : TXYPt{P[6].X + 100, P[6].Y - 100 * t.s3};
  if (velt::LinesIntersection(P[4], baseEnd, P[6], backEnd, P[5]) != 0) return false;

  Outline.Clear();
  Outline.Add(P[0]);
  for (int i = kRIvoOutlinePoints - 1; i >= 1; --i) Outline.Add(P[i]);
  // P7 and P2 both lie at depth k2, so their distance is the stem width there. In types 4 and 8 P7
  // sits at the origin and gives no such width.
  if (!type48) K4 = P[7].X - P[2].X;
  return true;
}

}  // namespace

void RIvoTvarToOutline(TTZedTvarZdi& Tvar, TXYPtList& Outline) {
  if (!RIvoTvarTryOutline(Tvar, Outline))
    RaiseInternalError("RIvo_Proc", 3, "základna zdi neprotíná její rub");
}

bool RIvoTvarTryOutline(TTZedTvarZdi& Tvar, TXYPtList& Outline) {
  if (!ValidType(Tvar.Typ)) RaiseInternalError("RIvo_Proc", 2, "typ tížné zdi mimo 1..9");
  // k4 is passed both inside the record and as the target; this works because BuildOutline never
  // reads it and writes it last.
  return BuildOutline(Tvar, Outline, Tvar.k4);
}

std::string RIvoTvarCheck(const TTZedTvarZdi& Tvar, const std::string& Changed, double ChangedWas) {
  if (!ValidType(Tvar.Typ)) return {};
  TTZedTvarZdi defaults;
  RIvoTvarReset(defaults);
  // Must follow the reset, which gives type 1 dimensions; this adds those the checked type needs.
  RIvoTvarSetType(Tvar.Typ, defaults);
  using F = velt::tl::TShapeField<TTZedTvarZdi>;
  static const std::vector<F> fields{{"k1", &TTZedTvarZdi::k1}, {"k2", &TTZedTvarZdi::k2}, {"k3", &TTZedTvarZdi::k3},
                                     {"k5", &TTZedTvarZdi::k5}, {"k6", &TTZedTvarZdi::k6}, {"k7", &TTZedTvarZdi::k7},
                                     {"k8", &TTZedTvarZdi::k8}, {"k9", &TTZedTvarZdi::k9}, {"s1", &TTZedTvarZdi::s1},
                                     {"s2", &TTZedTvarZdi::s2}, {"s3", &TTZedTvarZdi::s3}};
  return velt::tl::CheckShape(Tvar, defaults, fields, [](const TTZedTvarZdi& t, TXYPtList& outline) {
    // A local copy takes the derived width, so trying out a shape does not alter the record being
    // checked.
    double k4 = t.k4;
    return BuildOutline(t, outline, k4);
  }, Changed, ChangedWas);
}

void RIvoTvarLoad(TStream& Stream, TTZedTvarZdi& Tvar) {
  // Everything is read into a local record and assigned at the end, so a failed read or a refused
  // value leaves the caller's shape untouched.
  TTZedTvarZdi t{};
  t.Typ = 0;
  ReadSmallint(Stream);
  for (double* v : {&t.k1, &t.k2, &t.k3, &t.k4, &t.k5, &t.k6, &t.k7, &t.k8, &t.k9, &t.s1, &t.s2, &t.s3})
    *v = ReadReal(Stream);
  t.Typ = ReadInteger(Stream);
  velt::RequireInRange({velt::WholeValue(t.Typ, {1, kRIvoTypeCount}, "typ tížné zdi")});
  // What the shape's fields could not have taken is a damaged file (k4 follows from the others).
  RIvoRequireTvarFields(t);
  Tvar = t;
}

void RIvoRequireTvarFields(const TTZedTvarZdi& t) {
  velt::tl::RequireShapeFields({{"k1", t.k1},
                                {"k2", t.k2},
                                {"k3", t.k3},
                                {"k5", t.k5},
                                {"k6", t.k6},
                                {"k7", t.k7},
                                {"k8", t.k8},
                                {"k9", t.k9}},
                               {{"s1", t.s1}, {"s2", t.s2}, {"s3", t.s3}});
}

// The order is that of RIvoTvarLoad: the version, then the reals with k4 in its place, and the
// type last.
void RIvoTvarStore(TStream& Stream, const TTZedTvarZdi& Tvar) {
  WriteSmallint(Stream, kRIvoTvarVersion);
  for (double v : {Tvar.k1, Tvar.k2, Tvar.k3, Tvar.k4, Tvar.k5, Tvar.k6, Tvar.k7, Tvar.k8, Tvar.k9, Tvar.s1, Tvar.s2,
                   Tvar.s3})
    WriteReal(Stream, v);
  WriteInteger(Stream, Tvar.Typ);
}
