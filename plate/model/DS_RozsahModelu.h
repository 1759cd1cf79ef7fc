#pragma once
// The extent of the plate model in axes turned by an angle, for the drawing export: the nodes and
// the bulges of the arcs and circles.

#include "XYPoints.h"

namespace velt::plate {

class TDSData;

// The point turned counter-clockwise by Angle degrees about the origin.
TXYPt OtocBod(const TXYPt& P, double Angle);

// The bounding rectangle (smallest x, smallest y, largest x, largest y) of the model in axes
// turned by Angle degrees: the nodes, the axis-parallel boxes of the arcs and the squares of the
// circles; an empty model gives four zeros. An arc that cannot be rebuilt is internal error
// "DS_Data" 41, one without bounds 43, another line kind 42 (other numbers through Errors).
struct TExtentErrors {
  int Arc = 41, Bounds = 43, Kind = 42;
};
TXYRect RozsahModelu(const TDSData& Model, double Angle, const TExtentErrors& Errors = {});

}  // namespace velt::plate
