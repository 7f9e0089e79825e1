#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// The built-in SVG drawing of that name, rendered with smooth edges over a
// transparent ground and stretched to the given size in device pixels.
QImage renderDrawing(const QString &name, const QSize &size);

} // namespace pictures
