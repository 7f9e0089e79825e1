#include "widgets/platform.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/val.h>

#include <algorithm>

using emscripten::val;

namespace platform {

namespace {

val document()
{
    return val::global("document");
}

// The element's attribute, set only where there is something to say.
void setAttribute(val &element, const char *name, const QString &value)
{
    if (!value.isEmpty())
        element.call<void>("setAttribute", std::string(name), value.toStdString());
}

// The browser's accessibility tree knows nothing of the pages, which Qt
// draws on a canvas. The page on screen is therefore written into the
// document as well, control by control with the names, roles and states
// that the desktop's screen readers get, in a part that only assistive
// technology perceives (#screen-reader in index.html).
class ScreenReaderMirror : public QObject
{
public:
    using QObject::QObject;

    static ScreenReaderMirror &instance()
    {
        static auto *mirror = [] {
            auto *created = new ScreenReaderMirror(qApp);
            qApp->installEventFilter(created);
            return created;
        }();
        return *mirror;
    }

    // Writes the page out again after the events at hand.
    void scheduleRefresh()
    {
        if (m_refreshPending)
            return;
        m_refreshPending = true;
        QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched->isWidgetType() && (type == QEvent::Paint || type == QEvent::Show || type == QEvent::Hide))
            scheduleRefresh();
        return false;
    }

private:
    struct Entry {
        QString role; // an ARIA role, or empty for text
        QString name;
        QString description;
        QString text;
        QString checked;

        bool operator==(const Entry &) const = default;
    };

    static Entry entryFor(QAccessibleInterface *accessible)
    {
        Entry entry{{}, accessible->text(QAccessible::Name), accessible->text(QAccessible::Description), {}, {}};
        const QAccessible::State state = accessible->state();
        switch (accessible->role()) {
        case QAccessible::Button:
            entry.role = QStringLiteral("button");
            break;
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
            entry.role = accessible->role() == QAccessible::CheckBox ? QStringLiteral("checkbox") : QStringLiteral("radio");
            entry.checked = state.checked ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case QAccessible::Graphic:
            entry.role = QStringLiteral("img");
            break;
        case QAccessible::EditableText:
            entry.role = QStringLiteral("textbox");
            entry.text = accessible->text(QAccessible::Value);
            break;
        default:
            entry.text = entry.name;
            entry.name.clear();
        }
        return entry;
    }

    // The controls of the pages on screen, in reading order.
    static QList<Entry> entries()
    {
        QList<Entry> result;
        for (QWidget *page : QApplication::topLevelWidgets()) {
            if (!page->isVisible())
                continue;
            QList<QWidget *> controls = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            std::stable_sort(controls.begin(), controls.end(), [](QWidget *a, QWidget *b) {
                return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
            });
            for (QWidget *control : controls) {
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
                if (control->isVisible() && accessible)
                    result << entryFor(accessible);
            }
        }
        return result;
    }

    void refresh()
    {
        m_refreshPending = false;
        const QList<Entry> now = entries();
        if (now == m_written)
            return;
        m_written = now;

        val region = document().call<val>("getElementById", std::string("screen-reader"));
        if (region.isNull())
            return;
        region.call<void>("replaceChildren");
        for (const Entry &entry : now) {
            val element = document().call<val>("createElement", std::string(entry.role.isEmpty() ? "p" : "div"));
            setAttribute(element, "role", entry.role);
            setAttribute(element, "aria-label", entry.name);
            setAttribute(element, "aria-description", entry.description);
            setAttribute(element, "aria-checked", entry.checked);
            if (entry.role == QLatin1String("textbox"))
                setAttribute(element, "aria-readonly", QStringLiteral("true"));
            element.set("textContent", entry.text.toStdString());
            region.call<void>("appendChild", element);
        }
    }

    bool m_refreshPending = false;
    QList<Entry> m_written; // what the region holds
};

// Qt gives every window a layer of its own for screen readers, off until a
// hidden English button, "Enable Screen Reader", is pressed; switched on, it
// gives check boxes and radio buttons no name and lets their states drift
// from the program's, while the region above reads the page in full. Its layers (in Qt's part of the page,
// a shadow tree) are made inert: out of the focus order and out of what
// assistive technology perceives.
void keepQtAccessibilityLayerOut()
{
    const val screen = document().call<val>("getElementById", std::string("screen"));
    const val host = screen.isNull() ? val::null() : screen["firstElementChild"];
    if (host.isNull() || host["shadowRoot"].isNull())
        return;
    const val layers = host["shadowRoot"].call<val>("querySelectorAll", std::string(".qt-window-a11y-container"));
    for (int i = 0, count = layers["length"].as<int>(); i < count; ++i)
        layers[i].call<void>("setAttribute", std::string("inert"), std::string());
}

} // namespace

void prepareProcess() {}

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
// frame of its own: the document's title is its caption.
void preparePage(QWidget *page)
{
    page->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ScreenReaderMirror::instance();
}

void pageShown(QWidget *page)
{
    document().set("title", page->windowTitle().toStdString());
    keepQtAccessibilityLayerOut();
    ScreenReaderMirror::instance().scheduleRefresh();
}

// The browser's screen readers speak what a status region receives.
void announce(QWidget *, const QString &text)
{
    val region = document().call<val>("getElementById", std::string("announcement"));
    if (!region.isNull())
        region.set("textContent", text.toStdString());
}

// A web page cannot close its tab: the program's runtime ends, and the page
// says that the program has ended and offers to start it again.
void endProgram()
{
    QMetaObject::invokeMethod(qApp, [] { emscripten_force_exit(0); }, Qt::QueuedConnection);
}

} // namespace platform
