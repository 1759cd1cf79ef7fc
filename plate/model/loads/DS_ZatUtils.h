#pragma once
// The kernels that turn the plate's spread loads into concentrated ones before the solver's
// exchange file is written: resultants of a uniform or linearly varying area load over one piece
// of a mesh element, resultants of the part of a free line load inside one element, and the shares
// that a line load gives to the mesh nodes along its line. A load that changes sign inside a piece
// is split so that no resultant falls outside the loaded area.
//
// Positions and lengths along a node chain are sums of chord lengths of its segments. Every
// kernel that answers a collection answers a new owning one, in the order the values are made;
// an empty collection means the load gives nothing here. No state; any thread.

#include "FClasses.h"
#include "HXOPoly.h"
#include "KVTypes.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <span>

namespace velt::plate {

// A resultant: its point of application and its force.
class TVysledniceBod : public TVeltObject {
  VELT_CLASS(TVysledniceBod)
  TVysledniceBod() = default;
  TVysledniceBod(double AX, double AY, double AValue) : X(AX), Y(AY), Value(AValue) {}
  double X = 0;
  double Y = 0;
  double Value = 0;
};

// A share of a line load at a point of the node chain (Index counted from the chain's base index).
class TVysledniceUzel : public TVeltObject {
  VELT_CLASS(TVysledniceUzel)
  TVysledniceUzel() = default;
  TVysledniceUzel(std::int32_t AIndex, double AValue) : Index(AIndex), Value(AValue) {}
  std::int32_t Index = 0;
  double Value = 0;
};

struct TLinearResultant {
  double X = 0;
  double Y = 0;
  double Force = 0;
};

// One resultant q × area at the piece's centroid, also for q = 0; a piece without a centroid is
// internal error "DS_ZatUtils" 1.
std::unique_ptr<TWRCollection> UniformAreaResultants(const THXPolygon& Piece, double Q);
// The load through the three points with their values, over the piece: the load raised until it
// is nowhere negative over the piece's base, and the uniform remainder; each part with a force.
// Three points on one line are internal error "DS_ZatUtils" 2.
std::unique_ptr<TWRCollection> LinearAreaResultants(const THXPolygon& Piece, const TXYPt& P1, double V1,
                                                    const TXYPt& P2, double V2, const TXYPt& P3, double V3);
// The integral of v(x, y) = Cx·x + Cy·y + C0 over the polygon and its point of application; the
// vertex values only say whether the load is negative.
TLinearResultant LinearLoadResultant(const TXYPtList& Polygon, std::span<const double> VertexValues, double Cx,
                                     double Cy, double C0);

// The part of the free line load from S to E that lies inside the element: a uniform one gives
// one resultant, a linear one (Vs at S, Ve at E) one, or two where it changes sign. More than two
// distinct crossings with the element are internal error "DS_ZatUtils" 3.
std::unique_ptr<TWRCollection> UniformLineLoadResultants(const THXPolygon& Element, const TXYPt& S, const TXYPt& E,
                                                         double Q);
std::unique_ptr<TWRCollection> LinearLineLoadResultants(const THXPolygon& Element, const TXYPt& S, const TXYPt& E,
                                                        double Vs, double Ve);

// Shares for the points of the node chain by the lever rule, the shares of neighbouring segments
// summed at their common point.
// A force F at position A: the two ends of the segment that holds it (a point exactly at a chain
// point belongs to the earlier segment), each when not zero.
std::unique_ptr<TWRCollection> LineForceToNodes(const TXYPtList& Chain, double F, double A);
// Uniform Q over the whole chain: every point once.
std::unique_ptr<TWRCollection> LineUniformToNodes(const TXYPtList& Chain, double Q);
// Linear from Vs at the start to Ve at the end: every point once.
std::unique_ptr<TWRCollection> LineTrapezoidToNodes(const TXYPtList& Chain, double Vs, double Ve);
// Over the stretch of length L from position A: the points next to the stretch. The part of the
// stretch outside the chain gives nothing; its length is answered in Dropped (when given).
std::unique_ptr<TWRCollection> LinePartialUniformToNodes(const TXYPtList& Chain, double Q, double L, double A,
                                                         double* Dropped = nullptr);
std::unique_ptr<TWRCollection> LinePartialTrapezoidToNodes(const TXYPtList& Chain, double Vs, double Ve, double L,
                                                           double A, double* Dropped = nullptr);

// D turned by 90 degrees clockwise and scaled to length M; D must not be zero.
TXYPt NormalVector(const TXYPt& D, double M);

}  // namespace velt::plate
