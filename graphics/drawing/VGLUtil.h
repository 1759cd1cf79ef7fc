#pragma once
// Colour swatches on buttons and pixel-by-pixel recolouring of bitmaps.

#include "RCWinGDI.h"

#include <span>

class QAbstractButton;
class QImage;

namespace velt {

// Every pixel of each from-colour becomes the matching to-colour, pair by pair in order, so a
// pixel changed by one pair can be changed again by a later one. Lists of different lengths raise
// internal error "VGLUtil" 1; a null bitmap is left alone.
void RecolorBitmap(QImage* Bitmap, std::span<const TColor> From, std::span<const TColor> To);
// A rounded swatch of the colour, black-outlined on the button face, as the button's icon; the
// colour is kept in the button's "Tag" property.
void SetColorButtonGlyph(QAbstractButton* Button, TColor Color);

}  // namespace velt
