/*
 * Measures circular arcs held as start, end, centre, radius and direction, and builds them from
 * partial data. Direction 1 runs counter-clockwise and 0 clockwise, with angles in degrees. Most
 * builders find the centre by cutting the chord's perpendicular bisector with a second line or a
 * circle, then hand the values to MakeArc, which stores them unchecked. ComputeArcDef sits on top:
 * it picks a construction by Def.Method and refills the dependent values through the measuring
 * functions. Bad input comes back as a nonzero code whose meaning differs per function, while a
 * result the geometry rules out goes to RaiseInternalError.
 */
#include "HXOblouk.h"

#include <algorithm>
#include <cmath>

#include "HXGeom2D.h"

namespace velt {

namespace {

// Fixed slack that does not follow CompareTolerance; PtNearArc applies it to both lengths and
// degrees.
constexpr double Fixed = 1e-10;

// The absolute value matters: with a negative limit the comparisons in ArcIsInvalid would reject
// arcs whose distances match exactly.
double Tolerance() { return std::fabs(CompareTolerance); }

// The chord's perpendicular bisector as two points at the chord's length to the left and right
// of its midpoint. Returns the code of PerpendicularOffsetPoints.
int ChordBisector(const TXYPt& Start, const TXYPt& End, TXYPt& L, TXYPt& R) {
  const double C = PtDistance(Start, End);
  return PerpendicularOffsetPoints(Start, End, C / 2.0, C, C, L, R);
}

// Averaging shares the rounding error of a computed centre between both ends, so neither end alone
// decides the radius that ArcIsInvalid later compares.
double MeanEndDistance(const TXYPt& Start, const TXYPt& End, const TXYPt& Centre) {
  return (PtDistance(Centre, Start) + PtDistance(Centre, End)) / 2.0;
}

}  // namespace

// Returns 0 for a consistent arc, 1 when the ends coincide (so a full circle cannot be expressed),
// 2 when the centre is not equally far from both ends, and 3 when the stored radius disagrees with
// the mean of those distances.
int ArcIsInvalid(const TOblouk& Arc) {
  if (SameXYPoint(Arc.Start, Arc.End)) return 1;
  const double F = PtDistance(Arc.Centre, Arc.Start), G = PtDistance(Arc.Centre, Arc.End);
  if (std::fabs(F - G) > Tolerance()) return 2;
  if (std::fabs((F + G) / 2.0 - Arc.Radius) > Tolerance()) return 3;
  return 0;
}

void MakeArc(const TXYPt& Start, const TXYPt& End, const TXYPt& Centre, double Radius, uint8_t Direction,
             TOblouk& Arc) {
  Arc = TOblouk{Start, End, Centre, Radius, Direction};
}

// Fraction 0 is the start and 1 the end. P is written even when the arc is inconsistent, so
// callers must look at the returned ArcIsInvalid code before using it.
int ArcPointAt(const TOblouk& Arc, TXYPt& P, double Fraction) {
  const int Code = ArcIsInvalid(Arc);
  const double A = PtAngle(Arc.Centre, Arc.Start);
  double B = PtAngle(Arc.Centre, Arc.End);
  // The end angle is unwrapped so that interpolation follows the direction of travel. From 350 to
  // 10 degrees counter-clockwise, B becomes 370 and the halfway angle is 360; without this it
  // would be 180, on the opposite side.
  if (Arc.Direction == 1) {
    if (A > B) B += 360.0;
  } else if (B > A) {
    B -= 360.0;
  }
  const TXYPt U = UnitVectorOfAngle(A + (B - A) * Fraction);
  P = TXYPt{Arc.Centre.X + Arc.Radius * U.X, Arc.Centre.Y + Arc.Radius * U.Y};
  return Code;
}

// Sweep is a positive size in either direction: from 350 to 10 degrees it is 20 counter-clockwise
// and 340 clockwise. An inconsistent arc returns 1 and leaves Sweep untouched.
int ArcSweepAngle(const TOblouk& Arc, double& Sweep) {
  if (ArcIsInvalid(Arc) != 0) return 1;
  const double A = PtAngle(Arc.Centre, Arc.Start), B = PtAngle(Arc.Centre, Arc.End);
  if (Arc.Direction == 1)
    Sweep = (B >= A ? B : B + 360.0) - A;
  else
    Sweep = (B <= A ? A : A + 360.0) - B;
  return 0;
}

int ArcHeight(const TOblouk& Arc, double& Height) {
  double Sweep = 0.0, D = 0.0;
  if (ArcSweepAngle(Arc, Sweep) != 0) return 1;
  PtLineDistance(Arc.Start, Arc.End, Arc.Centre, D);
  // Up to a half circle the centre lies on the far side of the chord from the arc's top, beyond
  // that on the same side. With radius 5 and chord 6, D is 4, so the height is 1 for the short arc
  // and 9 for the long one.
  Height = Sweep <= 180.0 ? Arc.Radius - D : Arc.Radius + D;
  return 0;
}

// Gives a second point on the tangent at End, two chord lengths ahead in the direction of travel.
// It is set off at right angles to the radius from Centre to End: left of it for
// counter-clockwise, right for clockwise.
int ArcEndTangentPoint(const TOblouk& Arc, TXYPt& P) {
  if (ArcIsInvalid(Arc) != 0) return 1;
  const double C = PtDistance(Arc.Start, Arc.End);
  TXYPt L{}, R{};
  if (PerpendicularOffsetPoints(Arc.Centre, Arc.End, PtDistance(Arc.Centre, Arc.End), 2.0 * C, 2.0 * C, L, R) != 0)
    RaiseInternalError("HXOblouk", Arc.Direction == 1 ? 37 : 38);
  P = Arc.Direction == 1 ? L : R;
  return 0;
}

int ArcBounds(const TOblouk& Arc, TXYPt& Min, TXYPt& Max) {
  const int Code = ArcIsInvalid(Arc);
  if (Code != 0) return Code;
  // The box starts from the two ends and grows only by those axis extremes of the circle that the
  // arc passes through. Min and Max are written on success only.
  TXYPt Lo = Arc.Start, Hi = Arc.Start;
  auto Cover = [&](const TXYPt& P) {
    Lo = TXYPt{std::min(Lo.X, P.X), std::min(Lo.Y, P.Y)};
    Hi = TXYPt{std::max(Hi.X, P.X), std::max(Hi.Y, P.Y)};
  };
  Cover(Arc.End);
  double A = PtAngle(Arc.Centre, Arc.Start), B = PtAngle(Arc.Centre, Arc.End);
  // Both directions are reduced to one counter-clockwise span from A up to B, where A may go
  // negative. A counter-clockwise arc from 350 to 100 degrees becomes -10 to 100.
  if (A >= B) {
    if (Arc.Direction == 1) A -= 360.0; else std::swap(A, B);
  } else if (Arc.Direction != 1) {
    std::swap(A, B);
    A -= 360.0;
  }
  const double R = Arc.Radius;
  const TXYPt C = Arc.Centre;
  const TXYPt Extremes[4] = {{C.X + R, C.Y}, {C.X, C.Y + R}, {C.X - R, C.Y}, {C.X, C.Y - R}};
  for (int K = 0; K < 4; ++K) {
    const double T = 90.0 * K;
    // Since A can be negative, each extreme is tried at its own angle and one turn lower. For the
    // span -10 to 100, the extremes at 0 and 90 are covered, while 180 and 270 fail both tests.
    // Strict comparisons suffice because the ends are already in the box.
    if ((A < T && T < B) || (A < T - 360.0 && T - 360.0 < B)) Cover(Extremes[K]);
  }
  Min = Lo;
  Max = Hi;
  return 0;
}

// Places P against a band of HalfWidth on either side of the arc: 2 on the arc itself, 1 within
// the band, 0 on its border, -1 outside. A negative width gives -2 and an inconsistent arc -3.
int PtNearArc(const TOblouk& Arc, const TXYPt& P, double HalfWidth) {
  if (HalfWidth < 0.0) return -2;
  // With a width of exactly 0, a point on the curve would also count as on the border and give 0
  // instead of 2.
  if (HalfWidth < Fixed) HalfWidth = Fixed;
  if (ArcIsInvalid(Arc) != 0) return -3;
  const double Phi = PtAngle(Arc.Centre, P), S = PtAngle(Arc.Centre, Arc.Start), E = PtAngle(Arc.Centre, Arc.End);
  const bool Ccw = Arc.Direction == 1;
  // When the end angle is the larger, a counter-clockwise arc fills the range between S and E and
  // a clockwise one fills all but that range. The other branch mirrors this.
  if (E > S) {
    if (Ccw && (Phi < S - Fixed || Phi > E + Fixed)) return -1;
    if (!Ccw && S + Fixed < Phi && Phi < E - Fixed) return -1;
  } else {
    if (!Ccw && (Phi < E - Fixed || Phi > S + Fixed)) return -1;
    if (Ccw && E + Fixed < Phi && Phi < S - Fixed) return -1;
  }
  const double H = std::fabs(PtDistance(P, Arc.Centre) - Arc.Radius);
  if (H > HalfWidth + Fixed) return -1;
  // The border test comes before the test for the curve, so a point on the arc at one of its ends
  // gives 0, not 2.
  if (std::fabs(H - HalfWidth) < Fixed || std::fabs(Phi - S) < Fixed || std::fabs(Phi - E) < Fixed) return 0;
  if (H < Fixed) return 2;
  return 1;
}

// Returns 1 when points coincide and 2 when the three are in line. Arc is reset before Start, End
// and Third are read, so these must not refer to points inside Arc.
int ArcByThreePoints(const TXYPt& Start, const TXYPt& End, const TXYPt& Third, TOblouk& Arc) {
  Arc = TOblouk{};
  if (SameXYPoint(Start, End) || SameXYPoint(Start, Third)) return 1;
  uint8_t Direction = 0;
  // A counter-clockwise arc bulges to the right of the line from Start to End, so a third point on
  // the right (-1) means direction 1.
  switch (PtSideOfLine(Start, End, Third)) {
    case -1: Direction = 1; break;
    case 1: Direction = 0; break;
    case 0: return 2;
    case 2: return 1;
    default: RaiseInternalError("HXOblouk", 39);
  }
  const double C = PtDistance(Start, End);
  TXYPt L1{}, R1{}, L2{}, R2{};
  int R = PerpendicularOffsetPoints(Start, End, C / 2.0, C, C, L1, R1);
  if (R == 1 || R == 3) return 1;
  if (R != 0) RaiseInternalError("HXOblouk", 40);
  // The offset C only sets how far apart the two points on this bisector lie; the centre is where
  // it crosses the chord's bisector.
  R = PerpendicularOffsetPoints(Start, Third, PtDistance(Start, Third) / 2.0, C, C, L2, R2);
  if (R == 1 || R == 3) return 1;
  if (R != 0) RaiseInternalError("HXOblouk", 41);
  TXYPt Centre{};
  R = LinesIntersection(L1, R1, L2, R2, Centre);
  if (R == 1) return 2;
  if (R == 2 || R == 3) return 1;
  if (R != 0) RaiseInternalError("HXOblouk", 42);
  MakeArc(Start, End, Centre, PtDistance(Centre, Start), Direction, Arc);
  return 0;
}

int ArcByCentre(const TXYPt& Start, const TXYPt& End, const TXYPt& Centre, uint8_t Direction, TOblouk& Arc) {
  Arc = TOblouk{};
  if (SameXYPoint(Start, End) || SameXYPoint(Start, Centre)) return 1;
  const double F = PtDistance(Centre, Start), G = PtDistance(Centre, End);
  // The given centre is not moved to fit: unequal distances beyond the tolerance return 2, and
  // smaller differences are averaged into the radius.
  if (std::fabs(F - G) > Tolerance()) return 2;
  MakeArc(Start, End, Centre, (F + G) / 2.0, Direction, Arc);
  return 0;
}

int ArcByHeight(const TXYPt& Start, const TXYPt& End, uint8_t Direction, TOblouk& Arc, double Height) {
  Arc = TOblouk{};
  if (SameXYPoint(Start, End)) return 1;
  if (Height <= 0.0) return 2;
  const double C = PtDistance(Start, End);
  const TXYPt M = MidPoint(Start, End);
  TXYPt L{}, R{};
  if (PerpendicularOffsetPoints(Start, End, C / 2.0, C, C, L, R) != 0)
    RaiseInternalError("HXOblouk", Direction == 1 ? 1 : 2);
  // The top of the arc lies on the side it bulges to: right of the chord for direction 1, left for
  // 0.
  const TXYPt N = Direction == 1 ? R : L;
  TXYPt T{};
  const int Along = PointAlongLine(M, N, T, 1, Height);
  if (Along == -1 || Along == 2) RaiseInternalError("HXOblouk", 3);
  const double G = (PtDistance(Start, T) + PtDistance(End, T)) / 2.0;
  // The centre comes from the bisectors of the chord and of both half chords to the top T. From
  // (0,0) to (6,0) with height 1 and direction 1, T is (3,-1) and the centre (3,4), radius 5. The
  // three crossings agree but for rounding, hence their mean.
  TXYPt L2{}, R2{}, L3{}, R3{};
  if (PerpendicularOffsetPoints(Start, T, G / 2.0, G, G, L2, R2) != 0) RaiseInternalError("HXOblouk", 4);
  if (PerpendicularOffsetPoints(End, T, G / 2.0, G, G, L3, R3) != 0) RaiseInternalError("HXOblouk", 5);
  TXYPt X1{}, X2{}, X3{};
  if (LinesIntersection(L, R, L2, R2, X1) != 0) RaiseInternalError("HXOblouk", 6);
  if (LinesIntersection(L, R, L3, R3, X2) != 0) RaiseInternalError("HXOblouk", 7);
  if (LinesIntersection(L2, R2, L3, R3, X3) != 0) RaiseInternalError("HXOblouk", 8);
  const TXYPt Centre{(X1.X + X2.X + X3.X) / 3.0, (X1.Y + X2.Y + X3.Y) / 3.0};
  MakeArc(Start, End, Centre, MeanEndDistance(Start, End, Centre), Direction, Arc);
  return 0;
}

int ArcByAngle(const TXYPt& Start, const TXYPt& End, uint8_t Direction, TOblouk& Arc, double Angle) {
  Arc = TOblouk{};
  if (SameXYPoint(Start, End)) return 1;
  if (Angle <= 0.0 || Angle >= 360.0) return 2;
  const double C = PtDistance(Start, End);
  TXYPt L{}, R{};
  if (ChordBisector(Start, End, L, R) != 0) RaiseInternalError("HXOblouk", 13);
  // Angles a and 360 - a share one radius, so the smaller half angle is used: chord 2 gives about
  // 1.414 for both 90 and 270 degrees. Only the side of the centre tells them apart.
  const double Beta = DegToRad(Angle <= 180.0 ? Angle / 2.0 : (360.0 - Angle) / 2.0);
  const double Radius = (C / 2.0) / std::sin(Beta);
  TXYPt First{}, Second{}, Centre{};
  // Points on the bisector at distance Radius from Start are the possible centres. A
  // counter-clockwise arc up to 180 degrees has its centre left of the chord; changing either the
  // direction or the size class switches the side.
  switch (LineCircleIntersection(L, R, Start, Radius, First, Second)) {
    case 0: {
      const bool TowardsL = (Angle <= 180.0 && Direction == 1) || (Angle > 180.0 && Direction == 0);
      const TXYPt& Side = TowardsL ? L : R;
      Centre = PtDistance(First, Side) < PtDistance(Second, Side) ? First : Second;
      break;
    }
    case 1: Centre = First; break;
    default:
      // Near a half circle the circle barely reaches the bisector, and rounding can make it miss;
      // the chord's midpoint is then the centre.
      if (Angle > 179.9 && Angle < 180.1) Centre = MidPoint(Start, End);
      else RaiseInternalError("HXOblouk", 14);
  }
  MakeArc(Start, End, Centre, Radius, Direction, Arc);
  return 0;
}

// Builds the arc that leaves Start in line with the segment from Previous to Start. A Previous in
// line with the chord returns 1, as no arc of finite radius fits.
int ArcTangentContinuation(const TXYPt& Start, const TXYPt& End, const TXYPt& Previous, TOblouk& Arc) {
  Arc = TOblouk{};
  if (SameXYPoint(Start, End)) return 1;
  uint8_t Direction = 0;
  switch (PtSideOfLine(Start, End, Previous)) {
    case 1: Direction = 1; break;
    case -1: Direction = 0; break;
    case 0:
    case 2: return 1;
    default: RaiseInternalError("HXOblouk", 9);
  }
  const double C = PtDistance(Start, End);
  TXYPt L1{}, R1{}, L2{}, R2{}, Centre{};
  if (PerpendicularOffsetPoints(Start, End, C / 2.0, C, C, L1, R1) != 0) RaiseInternalError("HXOblouk", 10);
  // Distance 0 along the segment puts the perpendicular at Start itself. The centre must lie on it
  // for the arc to touch the segment's line there.
  if (PerpendicularOffsetPoints(Start, Previous, 0.0, C, C, L2, R2) != 0) RaiseInternalError("HXOblouk", 11);
  if (LinesIntersection(L1, R1, L2, R2, Centre) != 0) return 1;
  MakeArc(Start, End, Centre, MeanEndDistance(Start, End, Centre), Direction, Arc);
  return 0;
}

namespace {

int ArcByCentreCoordinate(const TXYPt& Start, const TXYPt& End, uint8_t Direction, TOblouk& Arc, double Value,
                          bool GivenX) {
  Arc = TOblouk{};
  if (SameXYPoint(Start, End)) return 1;
  // Ends level with each other have an upright bisector, so X is already fixed, and P1 and P2
  // below would coincide. The same holds for Y with ends one above the other. Both cases return 2.
  if (GivenX ? SameValueEps(Start.Y, End.Y) : SameValueEps(Start.X, End.X)) return 2;
  TXYPt L{}, R{}, Centre{};
  if (ChordBisector(Start, End, L, R) != 0) return 1;
  const TXYPt P1 = GivenX ? TXYPt{Value, Start.Y} : TXYPt{Start.X, Value};
  const TXYPt P2 = GivenX ? TXYPt{Value, End.Y} : TXYPt{End.X, Value};
  if (LinesIntersection(L, R, P1, P2, Centre) != 0) return 1;
  MakeArc(Start, End, Centre, MeanEndDistance(Start, End, Centre), Direction, Arc);
  return 0;
}

}  // namespace

int ArcByCentreX(const TXYPt& Start, const TXYPt& End, uint8_t Direction, TOblouk& Arc, double X) {
  return ArcByCentreCoordinate(Start, End, Direction, Arc, X, true);
}

int ArcByCentreY(const TXYPt& Start, const TXYPt& End, uint8_t Direction, TOblouk& Arc, double Y) {
  return ArcByCentreCoordinate(Start, End, Direction, Arc, Y, false);
}

// Returns 0 with two arcs of the same direction, one centre on each side of the chord, or 1 with
// both outputs equal. Code 2 means the radius is below half the chord, 3 that the ends coincide, 4
// that the radius is negative.
int ArcsByRadius(const TXYPt& Start, const TXYPt& End, uint8_t Direction, TOblouk& ArcA, TOblouk& ArcB,
                 double Radius) {
  ArcA = TOblouk{};
  ArcB = TOblouk{};
  if (SameXYPoint(Start, End)) return 3;
  if (Radius < 0.0) return 4;
  const double H = PtDistance(Start, End) / 2.0;
  // Tested before the radius is refused as too short, so a value a rounding error below half the
  // chord still gives the half circle. For chord 10, radius 5 returns 1 and radius 4 returns 2.
  if (std::fabs(H - Radius) < Fixed) {
    MakeArc(Start, End, MidPoint(Start, End), Radius, Direction, ArcA);
    ArcB = ArcA;
    return 1;
  }
  if (Radius < H) return 2;
  TXYPt C1{}, C2{};
  switch (CirclesIntersection(Start, End, C1, Radius, Radius, C2, 0)) {
    case 0:
      MakeArc(Start, End, C1, Radius, Direction, ArcA);
      MakeArc(Start, End, C2, Radius, Direction, ArcB);
      return 0;
    case 1:
      MakeArc(Start, End, C1, Radius, Direction, ArcA);
      ArcB = ArcA;
      return 1;
    default: RaiseInternalError("HXOblouk", 43);
  }
}

// Start and End are always inputs; Def.Method names the further one: 0 the middle point, 1 the
// centre, 2 the radius, 3 the height, 4 the sweep, 5 and 6 the centre's X or Y. Other methods
// return 0 without computing anything. Except for method 0, the direction is taken as given.
int ComputeArcDef(TObloukDef& Def) {
  TOblouk& Arc = Def.Arc;
  if (IsUnsetDouble(Arc.Radius)) Arc.Radius = 0.0;
  bool SetStatus = true;
  // Middle, height and sweep of the arc as it now stands; the error numbers name the caller.
  auto Middle = [&](int Error) {
    // Also serves as the consistency check, since ArcPointAt passes on the code of ArcIsInvalid.
    // The Sweep and Height helpers drop their codes, so Centre and Radius must be set before them.
    if (ArcPointAt(Arc, Def.Middle, 0.5) != 0) RaiseInternalError("HXOblouk", Error);
  };
  auto Sweep = [&]() { ArcSweepAngle(Arc, Def.Sweep); };
  auto Height = [&]() { ArcHeight(Arc, Def.Height); };
  switch (Def.Method) {
    case 0: {
      // A separate arc is needed: the builder clears its output first, and Start and End are
      // passed as references into Arc.
      TOblouk Made;
      const int R = ArcByThreePoints(Arc.Start, Arc.End, Def.Middle, Made);
      if (R == 1 || R == 2) return R;
      if (R != 0) RaiseInternalError("HXOblouk", 101);
      Arc.Centre = Made.Centre;
      Arc.Radius = Made.Radius;
      Arc.Direction = Made.Direction;
      Height();
      Sweep();
      break;
    }
    case 1: {
      TXYPt L{}, R{}, F{};
      if (ChordBisector(Arc.Start, Arc.End, L, R) != 0) return 1;
      double D = 0.0;
      PtLineDistance(L, R, Arc.Centre, D);
      // The centre may be off the bisector by up to a quarter of the chord and is then moved onto
      // it. For chord 8, an offset of 1.5 is corrected and 2.5 returns 3.
      if (D > PtDistance(Arc.Start, Arc.End) / 4.0) return 3;
      PerpendicularFoot(L, R, Arc.Centre, F);
      Arc.Centre = F;
      Arc.Radius = MeanEndDistance(Arc.Start, Arc.End, Arc.Centre);
      Middle(102);
      Height();
      Sweep();
      break;
    }
    case 2: {
      TXYPt C1{}, C2{};
      switch (CirclesIntersection(Arc.Start, Arc.End, C1, Arc.Radius, Arc.Radius, C2, 1)) {
        case 0:
          // Two centres fit the radius. Status 1 asks for a sweep up to 180 degrees and 2 for a
          // larger one, so C1 is tried and C2 taken if the sweep does not match. With any other
          // status, the centre nearer the previous one wins.
          if (Def.Status == 1 || Def.Status == 2) {
            Arc.Centre = C1;
            double S = 0.0;
            ArcSweepAngle(Arc, S);
            if ((Def.Status == 1 && S > 180.0) || (Def.Status == 2 && S <= 180.0)) Arc.Centre = C2;
            SetStatus = false;
          } else {
            Arc.Centre = PtDistance(C2, Arc.Centre) < PtDistance(C1, Arc.Centre) ? C2 : C1;
          }
          Middle(103);
          break;
        case 1:
          Arc.Centre = C1;
          Middle(104);
          break;
        case 2: return 4;
        case 3: return 1;
        default: RaiseInternalError("HXOblouk", 105);
      }
      Height();
      Sweep();
      break;
    }
    case 3: {
      TOblouk Made;
      const int R = ArcByHeight(Arc.Start, Arc.End, Arc.Direction, Made, Def.Height);
      if (R == 1) return 1;
      if (R == 2) return 5;
      if (R != 0) RaiseInternalError("HXOblouk", 107);
      Arc.Centre = Made.Centre;
      Arc.Radius = Made.Radius;
      Middle(106);
      Sweep();
      break;
    }
    case 4: {
      TOblouk Made;
      const int R = ArcByAngle(Arc.Start, Arc.End, Arc.Direction, Made, Def.Sweep);
      if (R == 1) return 1;
      if (R == 2) return 6;
      if (R != 0) RaiseInternalError("HXOblouk", 109);
      Arc.Centre = Made.Centre;
      Arc.Radius = Made.Radius;
      Middle(108);
      Height();
      break;
    }
    case 5:
    case 6: {
      TXYPt L{}, R{}, Q{};
      if (ChordBisector(Arc.Start, Arc.End, L, R) != 0) return 1;
      const bool ByX = Def.Method == 5;
      const int Along = PointAlongLine(L, R, Q, ByX ? 4 : 5, ByX ? Arc.Centre.X : Arc.Centre.Y);
      if (Along == 2) return 1;
      if (Along == 3) return ByX ? 7 : 8;
      Arc.Centre = Q;
      Arc.Radius = MeanEndDistance(Arc.Start, Arc.End, Arc.Centre);
      Middle(ByX ? 110 : 111);
      Height();
      Sweep();
      break;
    }
    default: return 0;
  }
  // Skipped when Status itself chose the centre, so that rounding near 180 degrees cannot overturn
  // the request.
  if (SetStatus) Def.Status = Def.Sweep > 180.0 ? 2 : 1;
  return 0;
}

}  // namespace velt
