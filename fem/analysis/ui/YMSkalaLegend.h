#pragma once
// The legend of a colour scale, drawn through a drawing world so that the legend panel, the
// printout and an exported picture look the same.

#include <cstdint>
#include <functional>
#include <string>

class TSkalaBarev;

namespace velt {
class TWorld;
struct TTextFont;
}  // namespace velt

// Draws the scale's legend for a draw kind (0 none, 1 smooth transition, 2 iso-areas, 3
// iso-lines) from world (0, 0) downwards, the highest level at the top and the lowest at the
// bottom: boxes along the length in the scale's colours, the level values written beside them by
// ValueText (the quantity's number format; plain when empty), the extreme boxes "Abs. min." and "Abs. max." beyond the last level
// (above it) when asked. Lengths are in world units of the legend world.
void DrawLegend(const TSkalaBarev& Scale, velt::TWorld& World, std::int32_t DrawKind, std::int32_t PenColour,
                const velt::TTextFont* Font, bool ShowMaximum, bool ShowMinimum,
                const std::function<std::string(double)>& ValueText,
                std::int32_t LabelStep, double TotalLength, double ItemLength);

// The legend view's world: a fixed extent that holds a legend of total length 100 with its texts,
// for draw kinds 0 to 3; other kinds leave the view as it is.
void InitLegendWorld(velt::TWorld& World, std::int32_t DrawKind);

// The extent InitLegendWorld gives the legend world.
inline constexpr double kLegendWorldWidth = 60.0;
inline constexpr double kLegendWorldHeight = 120.0;
