#pragma once
// One line of text with the index markup of the forms ("\S" symbol font, "\N" normal font, "\^"
// raised, "\_" lowered, "\-" back on the baseline) written into a drawing world: the labels of
// the drawings that name a quantity by a Greek letter ("\Sd\N1=2.5 mm" writes δ1=2.5 mm). The
// markup is read by the same reader as the forms' index labels; the runs are laid side by side
// in the world's text direction and the whole line takes the world's text alignment. Raised and
// lowered runs are written at 80 % of the height, a quarter of the line height off the baseline.
// Main thread only, like every drawing.

#include "VGLWorld.h"

#include <string>

namespace velt {

// Writes Text at P with SymbolFont for the "\S" runs and NormalFont for the others, both in
// Colour (the fonts' own colours are not used); the world's text font, colour and alignment are
// the same after the call. Hit is handed on to the text primitive.
void DrawEscapedText(TWorld& World, TXYPt P, const std::string& Text, bool Hit, const TTextFont& SymbolFont,
                     const TTextFont& NormalFont, TColor Colour);
// The world rectangle that DrawEscapedText covers at P (a text without angle).
TXYRect EscapedTextRectXY(TWorld& World, TXYPt P, const std::string& Text, const TTextFont& SymbolFont,
                          const TTextFont& NormalFont);
// The markup's runs as written (no markup) and the width of the line in world units.
std::string EscapedPlainText(const std::string& Text);
double EscapedTextWidth(TWorld& World, const std::string& Text, const TTextFont& SymbolFont,
                        const TTextFont& NormalFont);

}  // namespace velt
