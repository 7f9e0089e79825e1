/*
 * Loads a named picture recording from the resources and ends the program if it cannot be read. It
 * replays the recording scaled into a transparent image of any size.
 */
#include "pictures/drawing.h"

#include <QPainter>

namespace pictures {

Drawing::Drawing(const QString &name)
{
    if (!m_recording.load(QStringLiteral(":/pictures/%1.pic").arg(name)))
        qFatal("The picture %s cannot be read: its recording is missing or in a newer format.", qPrintable(name));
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
    // Stretches each axis separately: a 32×32 recording rendered at 64×32 scales by 2 across and 1
    // down.
    painter.scale(qreal(deviceSize.width()) / size().width(), qreal(deviceSize.height()) / size().height());
    painter.drawPicture(0, 0, m_recording);
    return image;
}

} // namespace pictures
