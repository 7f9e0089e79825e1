#include "widgets/platform.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>
#include <QLocale>
#include <QWidget>

namespace {

// An object of the accessibility bus: the bus name of its program and its
// path there.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

} // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace {

QDBusArgument &operator<<(QDBusArgument &argument, const ObjectReference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ObjectReference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

// Qt tells the accessibility bus (AT-SPI) that a control now shows or no
// longer does, but never that it is visible or not, although it reports
// both when asked. Screen readers keep the visible state they first saw: a
// verdict that was hidden when the reader first met it would stay out of
// its review of the page for good. Every change of showing is therefore
// told as a change of visible as well, on the connection and under the
// object paths of Qt's own bridge to the bus.
class VisibleStateTeller : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType())
            tell(static_cast<QWidget *>(watched), type == QEvent::Show);
        return false;
    }

private:
    static void tell(QWidget *widget, bool visible)
    {
        if (!QAccessible::isActive())
            return;
        QDBusConnection bus(QStringLiteral("a11y"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        if (!bus.isConnected() || !accessible)
            return;
        const QString path = QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible));
        QDBusMessage change = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                         QStringLiteral("StateChanged"));
        change << QStringLiteral("visible") << int(visible) << 0
               << QVariant::fromValue(QDBusVariant(QVariant::fromValue(reference(bus, path))))
               << QVariant::fromValue(reference(bus, QStringLiteral("/org/a11y/atspi/accessible/root")));
        bus.send(change);
    }

    static ObjectReference reference(const QDBusConnection &bus, const QString &path)
    {
        return {bus.baseService(), QDBusObjectPath(path)};
    }
};

// A Wayland desktop sizes the windows itself, and a tiling one stretches
// each over its tile, cutting off the controls beyond the tile's edge. A
// page that says it cannot be resized is floated at its own size instead;
// its controls keep their places at any size, so a larger one gains nothing.
bool onWaylandDesktop()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
           || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

namespace platform {

void prepareProcess()
{
}

void markRunning()
{
}

// The locale that governs numbers, chosen the way the C library chooses it;
// a change reaches the program as a locale change event.
QString userDecimalSeparator()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return QLocale(name).decimalPoint();
    }
    return QLocale::c().decimalPoint();
}

bool announcesSettingChanges()
{
    return true;
}

void preparePage(QWidget *page)
{
    if (onWaylandDesktop())
        page->setFixedSize(page->size());
    static const bool watching = [] {
        qDBusRegisterMetaType<ObjectReference>();
        qApp->installEventFilter(new VisibleStateTeller(qApp));
        return true;
    }();
    Q_UNUSED(watching);
}

// Screen readers on the accessibility bus speak a notification as it
// appears; nothing more is needed.
void announce(QWidget *, const QString &)
{
}

} // namespace platform
