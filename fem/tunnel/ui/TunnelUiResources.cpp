#include "TunnelUiResources.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

static void InitTunnelUiResources() { Q_INIT_RESOURCE(tunnel_ui); }

namespace velt::tunnel {

QPixmap TunnelPicture(const QString& Name, QSize Size) {
  static const bool registered = [] {
    InitTunnelUiResources();
    return true;
  }();
  (void)registered;
  const QString path = QStringLiteral(":/tunnel/") + Name;
  if (!QFile::exists(path)) return QPixmap();
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return QPixmap();
  QPixmap picture(Size);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  renderer.render(&painter);
  return picture;
}

}  // namespace velt::tunnel
