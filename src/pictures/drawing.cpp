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

QImage Drawing::render(const QSize &deviceSize) const
{
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(qreal(deviceSize.width()) / size().width(), qreal(deviceSize.height()) / size().height());
    painter.drawPicture(0, 0, m_recording);
    return image;
}

} // namespace pictures
