#include "pictures/drawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace pictures {

Drawing::Drawing(const QString &name)
{
    m_renderer = std::make_shared<QSvgRenderer>(QStringLiteral(":/pictures/%1.svg").arg(name));
    Q_ASSERT_X(m_renderer->isValid(), "Drawing", qPrintable(name));
}

QImage Drawing::render(const QSize &size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    m_renderer->render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

QImage renderDrawing(const QString &name, const QSize &size)
{
    return Drawing(name).render(size);
}

} // namespace pictures
