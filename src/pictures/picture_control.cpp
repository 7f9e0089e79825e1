#include "pictures/picture_control.h"

#include "pictures/picture_catalogue.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

// Assistive technology meets a picture control as a graphic named by its
// spoken reading.
QAccessibleInterface *pictureAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("PictureControl") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

PictureControl::PictureControl(const QString &pictureName, QWidget *parent)
    : QWidget(parent),
      m_picture(pictures::find(pictureName))
{
    Q_ASSERT_X(m_picture, "PictureControl", qPrintable(pictureName));
    // Before anything asks for the control's accessible interface, which
    // Qt makes once and keeps.
    static const bool factoryInstalled = (QAccessible::installFactory(pictureAccessible), true);
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(m_picture->spoken);
}

void PictureControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pictures::pixmap(*m_picture, devicePixelRatioF()));
}
