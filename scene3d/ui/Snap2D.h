#pragma once
// Where the XY cross goes while an arc or a circle is entered on the working plane: on a point
// that fits what is already entered (an arc centre on the chord's perpendicular bisector, an arc's
// middle point above the chord's midpoint, a point on the circle's radius line) and, with
// snapping, at a whole number of steps of the administrator's angle, height or radius snap, or on
// a node of the plane grid. All points are 2-D coordinates of the working plane.
//
// S and E are the start and end of the arc's chord; Orientation 0 means counter-clockwise from S
// to E, 1 clockwise. A chord with S = E is no error: the arc routines then give P = S. A snap
// whose Frequency is not positive (or a grid with a non-positive frequency) does not snap; the
// value is only kept in range. Constructions that cannot fail for sound input raise the internal
// error of unit "Snap2D".

#include "GDELSnap.h"
#include "World3D.h"

namespace velt::scene3d {

using TLinearSnapRec = velt::TLinearSnapRec;

// V rounded to Origin + k·|Frequency|, halves away from the origin.
double SnapLinear(double V, double Frequency, double Origin);

// The centre of an arc through S and E: the foot of Mouse on the bisector, or with Snap the grid
// node on the bisector nearest to that foot (searched up to 50 rings of nodes around it).
void SnapArcCentre(const TGrid3DClass::TRecord& Grid, bool Snap, const TXYPt& Mouse, const TXYPt& S,
                   const TXYPt& E, TXYPt& P);
// The centre of the arc from S to E whose sweep angle (degrees) is snapped. A sweep that snaps to
// no angle at all leaves the cross at the foot of Mouse on the bisector, as without snapping.
void SnapArcAngle(const TLinearSnapRec& Rec, bool Snap, const TXYPt& Mouse, const TXYPt& S, const TXYPt& E,
                  int Orientation, TXYPt& P);
// The middle point of the arc from S to E at the snapped height over the chord's midpoint, on the
// side the orientation lets the arc bulge to.
void SnapArcHeight(const TLinearSnapRec& Rec, bool Snap, const TXYPt& Mouse, const TXYPt& S, const TXYPt& E,
                   int Orientation, TXYPt& P);
// The centre of an arc through S and E with the snapped radius, on the mouse's side of the chord
// (the side chooses between the shorter and the longer arc; Orientation is not used). When even
// the largest allowed radius cannot span the chord, P is the mouse point.
void SnapArcRadius(const TLinearSnapRec& Rec, bool Snap, const TXYPt& Mouse, const TXYPt& S, const TXYPt& E,
                   int Orientation, TXYPt& P);
// The point at the snapped distance from the circle's centre A towards Mouse.
void SnapLength(const TLinearSnapRec& Rec, bool Snap, const TXYPt& Mouse, const TXYPt& A, TXYPt& P);

}  // namespace velt::scene3d
