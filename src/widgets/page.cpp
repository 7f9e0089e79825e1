#include "widgets/page.h"

#include "widgets/accessibility.h"
#include "widgets/platform.h"
#include "widgets/style.h"

#include <QKeyEvent>
#include <QPushButton>

Page::Page(const PageWindow &window)
{
    accessibility::registerKinds();
    setObjectName(QString::fromLatin1(window.caption));
    setWindowTitle(QString::fromLatin1(window.caption));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, style::teal);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(style::font(11));
    resize(QSize(window.width, window.height) - designFrame);
    move(window.left, window.top);
    platform::preparePage(this);
}

void Page::showPage()
{
    // A window that appears comes to the front by itself; one already on
    // screen only needs raising. It appears at its own size and place, even
    // where the platform would rather show windows full screen.
    if (isVisible())
        raise();
    else
        setVisible(true);
    activateWindow();
    platform::pageShown(this);
}

QPushButton *Page::addButton(const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

void Page::setTabChain(const QList<QWidget *> &order)
{
    m_firstInTabOrder = order.value(0);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void Page::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QPushButton *>(focusWidget());
    if (enter && button && button->isVisible()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shownBefore && m_firstInTabOrder)
        m_firstInTabOrder->setFocus();
    m_shownBefore = true;
}
