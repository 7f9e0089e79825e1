#include "widgets/platform.h"

#include "widgets/web_layer.h"

#include <QApplication>
#include <QLocale>
#include <QSinglePointEvent>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qeventpoint_p.h>

#include <emscripten.h>
#include <emscripten/val.h>

using emscripten::val;

namespace platform {

namespace {

val document()
{
    return val::global("document");
}

// The elements of Qt's part of the page (a shadow tree in #screen) that the
// selector finds.
val qtElements(const std::string &selector)
{
    const val screen = document().call<val>("getElementById", std::string("screen"));
    const val host = screen.isNull() ? val::null() : screen["firstElementChild"];
    if (host.isNull() || host["shadowRoot"].isNull())
        return val::array();
    return val::global("Array").call<val>("from", host["shadowRoot"].call<val>("querySelectorAll", selector));
}

// Qt gives every window a layer of its own for screen readers, off until a
// hidden English button, "Enable Screen Reader", is pressed; switched on, it
// gives check boxes and radio buttons no name and lets their states drift
// from the program's, beside the program's own layer. Its layers are made
// inert: out of the focus order and out of what assistive technology
// perceives.
void keepQtAccessibilityLayerOut()
{
    const val layers = qtElements(".qt-window-a11y-container");
    for (int i = 0, count = layers["length"].as<int>(); i < count; ++i)
        layers[i].call<void>("setAttribute", std::string("inert"), std::string());
}

// Qt keeps every touch gesture of the browser off its windows, pinch zoom
// too; on a phone, which shows the pages scaled down, the student enlarges
// them with two fingers. One finger still reaches the program.
void letPinchZoomThrough()
{
    const val parts = qtElements(".qt-screen div");
    for (int i = 0, count = parts["length"].as<int>(); i < count; ++i)
        parts[i]["style"].set("touchAction", std::string("pinch-zoom"));
}

// Drawing at a scale (below), Qt for the web gives a mouse's place on the
// screen rightly but its place in the window unscaled, so that a click
// would land beside the control under the pointer. Each such event goes on
// with its place in the window taken from its place on the screen. Touches
// are placed rightly already, and stay as they are.
class PointerPlacement : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(target);
        if (window && placedByPointer(event->type())) {
            QEventPoint &point = static_cast<QSinglePointEvent *>(event)->point(0);
            const QPointF inWindow = window->mapFromGlobal(point.globalPosition());
            QMutableEventPoint::setPosition(point, inWindow);
            QMutableEventPoint::setScenePosition(point, inWindow);
        }
        return false;
    }

private:
    static bool placedByPointer(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

void placePointerEventsAtScale()
{
    static bool placing = false;
    if (placing || !qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    placing = true;
    qApp->installEventFilter(new PointerPlacement(qApp));
}

} // namespace

// Qt for the web focuses a hidden text field of its own whenever a widget
// takes the focus, for the phones' on-screen keyboards: it would pull the
// document's focus off the elements that screen readers follow, and be
// announced as a text field. The pages have nothing to type into but the
// statement boxes, which take what is typed on the canvas.
//
// In a desktop browser's window smaller than the pages' screen, the page
// (loader.js) sizes the screen element down and leaves the scale that fits
// the pages in on it; Qt draws the pages and reads the clicks at that scale.
void prepareProcess()
{
    if (!qEnvironmentVariableIsSet("QT_IM_MODULE"))
        qputenv("QT_IM_MODULE", "none");
    const val screen = document().call<val>("getElementById", std::string("screen"));
    const val scale = screen.isNull() ? val::undefined() : screen["dataset"]["scale"];
    if (scale.isString() && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(scale.as<std::string>()));
}

void markRunning() {}

// The browser's preferred language stands for the user's regional setting.
QString userDecimalSeparator()
{
    const val language = val::global("navigator")["language"];
    if (!language.isString())
        return {};
    return QLocale(QString::fromStdString(language.as<std::string>())).decimalPoint();
}

// The browser tells nothing when its language changes; the setting is read
// at every use.
bool announcesSettingChanges()
{
    return false;
}

// The page stands on the browser's page at its own place and size, with no
// frame of its own: the document's title is its caption. Screen readers
// meet it in the layer of page elements that mirrors it.
void preparePage(QWidget *page)
{
    page->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    placePointerEventsAtScale();
    webLayer::start();
}

void pageShown(QWidget *page)
{
    document().set("title", page->windowTitle().toStdString());
    keepQtAccessibilityLayerOut();
    letPinchZoomThrough();
    webLayer::pageShown(page);
}

void announce(QWidget *, const QString &text)
{
    webLayer::announce(text);
}

// The page (course.js) reports it to the course platform that runs the
// drill, if one does.
void exerciseSolved(int number)
{
    const val course = val::global("tarsiloCourse");
    if (!course.isUndefined())
        course.call<void>("solved", number);
}

// A web page cannot close its tab: the program's runtime ends, and the page
// says that the program has ended and offers to start it again.
void endProgram()
{
    webLayer::stop();
    QMetaObject::invokeMethod(qApp, [] { emscripten_force_exit(0); }, Qt::QueuedConnection);
}

} // namespace platform
