#pragma once
// The colour scale beside a result view's drawing: a static schema of three layers in a world of
// paper millimetres whose top left corner is (0, 0). Layer 0 holds the bands (or the iso-line
// boxes) of the view's levels, layer 1 their labels, layer 2 the legend of the direction drawing.
// The scale is shown only in result mode, for a result source, when the view draws areas or
// directions.

#include "VGLSchem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velt {
class TWorld;
}

namespace velt::plate {

class TColorSettings;
class TItem_Post;
class TPostprocessorSettings;

inline constexpr TLayerAttributes kScaleLayerShown = laVisible | laPrintable | laAutoGetRect;

// Visible and printable in result mode with a source and an area or direction mode, else 0.
TLayerAttributes ScaleLayerAttributes(bool ResultMode, const TPostprocessorSettings& Settings);
// The area mode the scale draws: the view's, but a transition or iso-areas of one level are drawn
// as the legend of iso-lines.
std::int32_t ScaleDrawMode(const TItem_Post& Item);
// Layer 0: one per level colour; layer 1: ten labels for a transition, one per level otherwise;
// layer 2: the direction legend when directions are drawn.
std::int32_t ScaleItemCount(const TItem_Post& Item, std::int32_t Layer);
// The world: scale 1 (one unit a paper millimetre), y up, (0, 0) at the top left corner.
void InitializeScaleWorld(TWorld& World);
// The level indexes the labels show, top down.
std::vector<std::size_t> ScaleLabelLevels(const TItem_Post& Item, std::int32_t Mode);
// Sets the scale font on World, shrunk until the labels leave room for the bands; answers the
// labels' column width (widest label + 0.3 mm).
double FitScaleLabels(TWorld& World, const TItem_Post& Item, std::int32_t Mode);
void DrawScaleItem(TWorld& World, const TItem_Post& Item, const TColorSettings& Colors, std::int32_t Layer,
                   std::int32_t Index);

}  // namespace velt::plate
