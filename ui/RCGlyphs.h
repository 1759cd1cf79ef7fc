#pragma once
// The small pictures of the controls (check marks, drop-down and edit buttons, the grid's arrows
// and selection buttons), drawn here pixel by pixel from their descriptions and looked up by
// their resource names. Transparent where the picture has no ink; black ink is what DrawGlyph
// recolours to the text colour. Main thread only.

#include <QColor>
#include <QImage>
#include <QString>

namespace velt {

// The picture of a resource name ("IDB_DROPDOWN", "IDB_CHECKBOLD", ...); a null image for an
// unknown name. Strips of several images (the edit and drop-down buttons) come whole.
QImage Glyph(const QString& name);

// The first square image of a glyph with its black ink in Ink.
QImage GlyphInColor(const QString& name, const QColor& ink);

}  // namespace velt
