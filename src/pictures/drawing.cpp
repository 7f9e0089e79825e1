#include "pictures/drawing.h"

#include <QPainter>
#include <QSvgRenderer>

// The drawings live in a static library, whose resources are registered
// only when asked for.
static void registerDrawings()
{
    Q_INIT_RESOURCE(pictures);
}

namespace pictures {

QImage renderDrawing(const QString &name, const QSize &size)
{
    static const bool registered = (registerDrawings(), true);
    Q_UNUSED(registered);
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    Q_ASSERT_X(renderer.isValid(), "renderDrawing", qPrintable(name));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace pictures
