#pragma once
// Thin solid lines written straight into a screen image, pixel for pixel where the painter's own
// aliased one-pixel stroker puts them (the same clipping at the device's edges, the same fixed-point
// stepping, both ends capped by half a pixel), without its set-up for every line. Where the
// painter's state asks for anything this does not reproduce (a transform, a clip of more than one
// rectangle, another composition mode, a translucent, wide, flat-capped or patterned pen,
// anti-aliasing, an image format other than 32-bit RGB), it declines and draws nothing.

#include <QLine>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include <span>

namespace velt {

// Draws Lines with Pen in Mode into Painter's image when it can; false when it declined, having
// drawn nothing. Clip is the painter's clip as its canvas keeps it (nullptr: no clip).
bool DrawThinLinesDirect(QPainter& Painter, const QPen& Pen, QPainter::CompositionMode Mode,
                         std::span<const QLine> Lines, const QRegion* Clip);

}  // namespace velt
