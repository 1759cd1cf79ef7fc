/*
 * Computes the rectangle enclosing the plate model in axes turned by a given angle. Points pass
 * through one lambda that turns them back by that angle and widens a running rectangle. Nodes are
 * fed first, then the lines: arcs and circles add the corners of a box built in the unturned axes,
 * so at a slanted angle the result can be larger than the curve itself.
 */
#include "DS_RozsahModelu.h"

#include "DS_Data.h"
#include "DS_Linie.h"
#include "FClasses.h"
#include "HXOblouk.h"

#include <cmath>
#include <numbers>

namespace velt::plate {

// For example, (1, 0) with 90 degrees gives (0, 1), apart from rounding.
TXYPt OtocBod(const TXYPt& P, double Angle) {
  const double a = Angle * std::numbers::pi / 180;
  return {P.X * std::cos(a) - P.Y * std::sin(a), P.X * std::sin(a) + P.Y * std::cos(a)};
}

TXYRect RozsahModelu(const TDSData& Model, double Angle, const TExtentErrors& Errors) {
  TXYRect r{0, 0, 0, 0};
  bool filled = false;
  auto add = [&](const TXYPt& p) {
    // Turning the axes by Angle equals turning the point by -Angle: (1, 0) seen in axes at 90
    // degrees is (0, -1).
    const TXYPt q = OtocBod(p, -Angle);
    // The first point replaces the initial zeros; otherwise the origin would count as part of the
    // extent.
    if (!filled) {
      r = {q.X, q.Y, q.X, q.Y};
      filled = true;
      return;
    }
    r.X1 = std::min(r.X1, q.X);
    r.Y1 = std::min(r.Y1, q.Y);
    r.X2 = std::max(r.X2, q.X);
    r.Y2 = std::max(r.Y2, q.Y);
  };
  // All four corners are needed, because after turning any of them can be the extreme one.
  auto addBox = [&](const TXYPt& lo, const TXYPt& hi) {
    add(lo);
    add({lo.X, hi.Y});
    add(hi);
    add({hi.X, lo.Y});
  };
  for (std::int32_t i = Model.Nodes->GetBaseIndex(); i <= Model.Nodes->GetLastIndex(); ++i)
    if (auto* node = dynamic_cast<const TDSStycnik*>(Model.Nodes->ItemOrNil(i))) add(node->Point);
  for (std::int32_t i = Model.Lines->GetBaseIndex(); i <= Model.Lines->GetLastIndex(); ++i) {
    const auto* line = dynamic_cast<const TDSLinie*>(Model.Lines->ItemOrNil(i));
    if (!line) continue;
    switch (line->LineKind) {
      // A straight line adds nothing here; its ends count through the node loop above.
      case kLineStraight: break;
      case kLineArc: {
        if (!line->StartNode || !line->EndNode) RaiseInternalError(kDataUnit, Errors.Arc);
        const std::uint8_t direction = line->CounterClockwise ? 1 : 0;
        TOblouk given, arc;
        MakeArc(line->StartNode->Point, line->EndNode->Point, line->Centre, line->Radius, direction, given);
        double height = 0;
        // The arc is rebuilt from its end points and the height measured on the given one. The
        // short circuit keeps an invalid height from being used.
        if (ArcHeight(given, height) != 0 ||
            ArcByHeight(line->StartNode->Point, line->EndNode->Point, direction, arc, height) != 0)
          RaiseInternalError(kDataUnit, Errors.Arc);
        TXYPt lo, hi;
        if (ArcBounds(arc, lo, hi) != 0) RaiseInternalError(kDataUnit, Errors.Bounds);
        addBox(lo, hi);
        break;
      }
      case kLineCircle: {
        const double c = line->Radius;
        // Centre (2, 3) with radius 1 gives the box (1, 2) to (3, 4).
        addBox({line->Centre.X - c, line->Centre.Y - c}, {line->Centre.X + c, line->Centre.Y + c});
        break;
      }
      default: RaiseInternalError(kDataUnit, Errors.Kind);
    }
  }
  return r;
}

}  // namespace velt::plate
