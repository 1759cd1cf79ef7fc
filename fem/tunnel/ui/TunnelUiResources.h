#pragma once
// The pictures of the tunnel forms live in this static library's resources, which a program
// linking it must register once before a form asks for them.

#include <QPixmap>
#include <QString>

namespace velt::tunnel {

// Registers the resources (idempotent) and answers the picture of that resource name
// ("BB_RODID_TVAR_2" ...), drawn at Size pixels; a null pixmap for an unknown name.
QPixmap TunnelPicture(const QString& Name, QSize Size = QSize(160, 120));

}  // namespace velt::tunnel
