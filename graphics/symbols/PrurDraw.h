#pragma once
// The drawing of a member's cross-section (a beam, a pile, a wall stem) into a world: its filled
// elements, optionally its dimensions and its local axes, scaled, turned and moved as the caller
// asks. The geometry is not held here: it is read through IGeometriePrurezu, which the section
// editor filled. The cross-section view and the programs' own dialogs call DrawCrossSection.
//
// A failing interface call raises com::ComError at the call; what was drawn before stays drawn.
// Main thread only (it changes the symbol unit's default colours when it draws axes).

#include "RCWinGDI.h"
#include "SectionGeometry.h"
#include "VGLWorld.h"

#include <cstdint>
#include <string>

namespace velt {

using editors::IGeometriePrurezu;
class TKotovani;

// The fill colour of an element by its material kind; kind 10 is an opening and shows the paper.
TColor ElementColor(std::int32_t Kind, TColor PaperColor);

// Section coordinates (x, y) scaled by Scale, turned counter-clockwise by Angle (degrees) about
// the section's origin and moved to Origin.
TXYPt TransformSectionPoint(TXYPt P, TXYPt Origin, double Angle, double Scale);

// Draws the section. Flags say whether outlines (dfPen) and fills (dfBrush) are drawn. With SetPen
// the pen takes LineColor and LineStyle and the thinnest width (0.4 mm on a printer when
// WidePrintPen). Dimensioning, when given, draws the editor's dimensions with its attributes.
// AxesStyle 1 to 4 adds two labelled axis arrows from the section's origin (1 right and up, 2
// left and down, 3 right and down, 4 left and up); with FixedAxes they keep the world's directions
// and reach past the turned section, otherwise they turn with it. AxesStyle 0 draws none.
// Raises "PrurDraw" 1 without a world, 2 for an unknown part kind, 3 for an unknown dimension
// kind, 4 and 5 for an unknown axes style. Nothing is drawn without geometry.
void DrawCrossSection(TWorld* World, std::uint8_t Flags, IGeometriePrurezu* Geometry, TXYPt Origin, double Angle,
                      double Scale, TColor LineColor, TColor PaperColor, TKotovani* Dimensioning,
                      std::int32_t AxesStyle, const std::string& HAxisText, const std::string& VAxisText,
                      TPenStyle LineStyle, bool FixedAxes, bool WidePrintPen, bool SetPen);

}  // namespace velt
