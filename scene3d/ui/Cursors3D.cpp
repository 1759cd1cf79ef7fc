/*
 * Reads each table entry whole and chooses the decoder by size: an exact match is a monochrome
 * image, other sizes go through Qt's image loaders.
 */
#include "Cursors3D.h"

#include "RCHooks.h"

#include <QCursor>
#include <QFile>
#include <QPixmap>

#include <algorithm>

namespace velt::scene3d {

void LoadCursorTable(std::span<const TCursorTableEntry> Table) {
  for (const TCursorTableEntry& E : Table) {
    QFile File(QString::fromUtf8(E.Name));
    if (!File.open(QIODevice::ReadOnly)) continue;
    const QByteArray Bytes = File.readAll();
    // The copy below has no bound, so the size test must come first.
    if (Bytes.size() == kCursorImageSize) {
      TCursorImage Image;
      std::copy(Bytes.begin(), Bytes.end(), Image.begin());
      const QCursor Cursor = CursorFromImage(Image);
      SetCursorEntry(E.Index, &Cursor);
      continue;
    }
    QPixmap Pixmap;
    if (!Pixmap.loadFromData(Bytes)) continue;
    const QCursor Cursor(Pixmap);
    SetCursorEntry(E.Index, &Cursor);
  }
}

}  // namespace velt::scene3d
