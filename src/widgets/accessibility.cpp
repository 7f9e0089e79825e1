/*
 * Gives Qt's accessibility layer its view of pages and announcements through a factory that is
 * installed once. A page becomes a window whose children are its direct child widgets that are
 * neither windows nor marked decorative. The mark is a dynamic property, which setDecorative sets
 * and isDecorative reads. An announcement becomes a notification: announce hides it, gives it the
 * new name and shows it again, then passes the text to the platform.
 */
#include "widgets/accessibility.h"

#include "widgets/page.h"
#include "widgets/platform.h"

#include <QAccessibleWidget>

namespace accessibility {

namespace {

const char *const decorativeProperty = "tarsilo_decorative";

// A page reads as a window, and its children as the controls that are not
// decorative.
class PageAccessible : public QAccessibleWidget
{
public:
    explicit PageAccessible(QWidget *page)
        : QAccessibleWidget(page, QAccessible::Window)
    {
    }

    // Every child query builds the list afresh, so the count, the children and their indexes agree
    // with the current marks.
    int childCount() const override { return int(readableControls(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> controls = readableControls(widget());
        return index >= 0 && index < controls.size() ? QAccessible::queryAccessibleInterface(controls[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Gives -1 for a null child and for one that is not readable, such as a decorative
        // caption.
        return child ? int(readableControls(widget()).indexOf(child->object())) : -1;
    }
};

// Any other widget gets nullptr, which leaves Qt to give it its usual interface.
QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (qobject_cast<Announcement *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (qobject_cast<Page *>(widget))
        return new PageAccessible(widget);
    return nullptr;
}

} // namespace

void registerKinds()
{
    // The static is initialised only once, so the factory is installed on the first call alone,
    // however many announcements call this.
    static const bool registered = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(registered);
}

void setDecorative(QWidget *control)
{
    control->setProperty(decorativeProperty, true);
}

bool isDecorative(const QWidget *control)
{
    return control->property(decorativeProperty).toBool();
}

QList<QWidget *> readableControls(const QWidget *page)
{
    QList<QWidget *> controls;
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !isDecorative(child))
            controls << child;
    }
    return controls;
}

} // namespace accessibility

Announcement::Announcement(const QPoint &where, QWidget *page)
    : QWidget(page)
{
    // Registered here so that the factory exists before anything asks this widget for its
    // interface.
    accessibility::registerKinds();
    setObjectName(QStringLiteral("Announcement"));
    // A single pixel gives it a place on the page without being seen.
    setGeometry(QRect(where, QSize(1, 1)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

// Screen readers speak a notification as it comes on screen, so it goes off
// and on again with its new words.
void Announcement::announce(const QString &text)
{
    hide();
    setAccessibleName(text);
    show();
    platform::announce(this, text);
}

void Announcement::clear()
{
    // Hidden and without a name, it leaves nothing for a later read to find.
    hide();
    setAccessibleName(QString());
}
