#include "pictures/picture_control.h"

#include "pictures/picture_catalogue.h"

#include <QPainter>

PictureControl::PictureControl(const QString &pictureName, QWidget *parent)
    : QWidget(parent)
    , m_picture(pictures::find(pictureName))
{
    Q_ASSERT_X(m_picture, "PictureControl", qPrintable(pictureName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pictures::pixmap(*m_picture, devicePixelRatioF()));
}
