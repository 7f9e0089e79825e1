#include "pictures/drawing.h"

#include <QPainter>

namespace pictures {

Drawing::Drawing(const QString &name)
{
    [[maybe_unused]] const bool loaded =
        m_recording.load(QStringLiteral(":/pictures/%1.pic").arg(name));
    Q_ASSERT_X(loaded, "Drawing", qPrintable(name));
}

QSize Drawing::size() const
{
    return m_recording.boundingRect().size();
}

QImage Drawing::render(const QSize &size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(qreal(size.width()) / m_recording.width(), qreal(size.height()) / m_recording.height());
    painter.drawPicture(0, 0, m_recording);
    return image;
}

} // namespace pictures
