#pragma once
// What the abutment's canvas layers share: the section and the plan are two views of one schema,
// so each layer draws and is hit only in the view of its own drawing (or in a world that belongs
// to no schema view, as printing and copying do). Main thread only.

#include "QLZ_LayerUi.h"
#include "VGLUnits.h"

namespace velt {
class TWorld;
class TWorldOwner;
}  // namespace velt

// True when World draws for View, for no schema view at all, or when no view is set.
bool VizivDrawsIn(const velt::TWorld* World, const velt::TWorldOwner* View);

// 0.1 mm of paper for printing and copying, the thinnest line on screen.
velt::TUnitsValue VizivThinPen(const velt::TWorld& World);
inline constexpr double kVizivThinLine = 0.1;  // mm
inline constexpr double kVizivThickLine = 0.8;  // mm
