#include "widgets/web_layer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <memory>
#include <vector>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace webLayer {

namespace {

val document()
{
    return val::global("document");
}

val elementById(const char *id)
{
    return document().call<val>("getElementById", std::string(id));
}

val createElement(const char *tag)
{
    return document().call<val>("createElement", std::string(tag));
}

void setAttribute(val &element, const char *name, const QString &value)
{
    element.call<void>("setAttribute", std::string(name), value.toStdString());
}

// Sets the attribute, or removes it where there is nothing to say.
void setOrRemove(val &element, const char *name, const QString &value)
{
    if (value.isEmpty())
        element.call<void>("removeAttribute", std::string(name));
    else
        setAttribute(element, name, value);
}

// Focusing an element that only screen readers perceive must not scroll
// the page under the student's eyes.
val preventScroll()
{
    val options = val::object();
    options.set("preventScroll", true);
    return options;
}

// What an element says of its widget, as the widget's accessible interface
// tells it; an element is written again only where this changes.
struct Said {
    QString name;
    QString description;
    QString text;
    QString checked;
    QString tabIndex; // a radio button's, which only one of its group has at 0
    bool shown = true;  // as a new element is

    bool operator==(const Said &) const = default;
};

Said said(QAccessibleInterface *accessible)
{
    const QAccessible::State state = accessible->state();
    Said now{accessible->text(QAccessible::Name), accessible->text(QAccessible::Description), {}, {}, {},
             !state.invisible};
    switch (accessible->role()) {
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
        now.checked = state.checked ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case QAccessible::EditableText:
        now.text = accessible->text(QAccessible::Value);
        break;
    default:
        break;
    }
    return now;
}

// One widget's element.
struct Mirror {
    QPointer<QWidget> widget;
    QAccessible::Role role;
    val element;
    Said written;
};

bool isToggled(QAccessible::Role role)
{
    return role == QAccessible::CheckBox || role == QAccessible::RadioButton;
}

// The element that stands for a widget of this role.
val elementFor(QAccessible::Role role)
{
    val element = val::null();
    switch (role) {
    case QAccessible::Button:
        element = createElement("button");
        element.set("type", std::string("button"));
        break;
    case QAccessible::CheckBox:
        element = createElement("div");
        setAttribute(element, "role", QStringLiteral("checkbox"));
        setAttribute(element, "tabindex", QStringLiteral("0"));
        break;
    case QAccessible::RadioButton:
        element = createElement("div");
        setAttribute(element, "role", QStringLiteral("radio"));
        break;
    case QAccessible::Graphic:
        element = createElement("div");
        setAttribute(element, "role", QStringLiteral("img"));
        break;
    case QAccessible::EditableText:
        // The statement: read, and reached by the focus, but not edited here.
        element = createElement("div");
        setAttribute(element, "role", QStringLiteral("textbox"));
        setAttribute(element, "aria-readonly", QStringLiteral("true"));
        setAttribute(element, "aria-multiline", QStringLiteral("true"));
        setAttribute(element, "tabindex", QStringLiteral("-1"));
        break;
    default:
        element = createElement("p");
    }
    return element;
}

class Layer : public QObject
{
public:
    static Layer &instance()
    {
        static auto *layer = new Layer(qApp);
        return *layer;
    }

    void showPage(QWidget *page)
    {
        if (!m_pages.contains(page))
            m_pages.insert(page, build(page));
        for (auto it = m_pages.begin(); it != m_pages.end(); ++it)
            it.value().set("hidden", it.key() != page);
        refresh();
        announce(QAccessible::queryAccessibleInterface(page)->text(QAccessible::Name));
        focusQtFocus();
    }

    void announce(const QString &text)
    {
        // A new paragraph each time, so that the same words are said again.
        val paragraph = createElement("p");
        paragraph.set("textContent", text.toStdString());
        elementById("announcement").call<void>("replaceChildren", paragraph);
    }

    bool key(int id, const std::string &key, bool shift)
    {
        const Mirror *mirror = mirrorOf(id);
        if (!mirror)
            return false;
        if (key == "Tab") {
            moveQtFocus(shift);
            return true;
        }
        if (key == " " && isToggled(mirror->role)) {
            act(*mirror);
            return true;
        }
        const bool forward = key == "ArrowDown" || key == "ArrowRight";
        if (mirror->role == QAccessible::RadioButton && (forward || key == "ArrowUp" || key == "ArrowLeft")) {
            moveInGroup(*mirror, forward ? 1 : -1);
            return true;
        }
        return false;
    }

    void click(int id)
    {
        if (const Mirror *mirror = mirrorOf(id))
            act(*mirror);
    }

    // The focus came from the keyboard's side of the page, a screen reader
    // or Tab, so the canvas shows the frame that keyboard focus has.
    void focused(int id)
    {
        const Mirror *mirror = mirrorOf(id);
        if (!mirror || QApplication::focusWidget() == mirror->widget)
            return;
        mirror->widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        mirror->widget->setFocus(Qt::TabFocusReason);
    }

    // The element of Qt's focus widget takes the document's focus, after
    // whatever Qt itself focuses in the page. The statement box clicked on
    // the canvas keeps the canvas focused, so that what is typed reaches it.
    void focusQtFocus()
    {
        QMetaObject::invokeMethod(this, [this] {
            QWidget *focused = QApplication::focusWidget();
            for (const auto &mirror : m_mirrors) {
                if (mirror->widget != focused)
                    continue;
                const bool typedInto = mirror->role == QAccessible::EditableText
                                       && m_lastFocusReason == Qt::MouseFocusReason;
                if (!typedInto && !document()["activeElement"].strictlyEquals(mirror->element))
                    mirror->element.call<void>("focus", preventScroll());
                return;
            }
        }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            m_lastFocusReason = static_cast<QFocusEvent *>(event)->reason();
            break;
        case QEvent::Paint:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched->isWidgetType())
                scheduleRefresh();
            break;
        default:
            break;
        }
        return false;
    }

private:
    explicit Layer(QObject *parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { focusQtFocus(); });
    }

    // The page's part of the layer: its name as a heading, then an element
    // for each control in the page's reading order, the radio buttons of a
    // group in a radio group labelled by the text before them.
    val build(QWidget *page)
    {
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(page);
        val section = createElement("div");
        section.set("className", std::string("page"));
        val heading = createElement("h1");
        heading.set("textContent", window->text(QAccessible::Name).toStdString());
        section.call<void>("appendChild", heading);
        val group = val::null();
        val lastText = val::null();
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *control = window->child(i);
            val element = elementFor(control->role());
            m_mirrors.push_back(std::make_unique<Mirror>(
                Mirror{qobject_cast<QWidget *>(control->object()), control->role(), element, {}}));
            const int id = int(m_mirrors.size());
            element.set("id", "control-" + std::to_string(id));
            element["dataset"].set("widget", id);
            if (control->role() == QAccessible::StaticText)
                lastText = element;
            if (control->role() != QAccessible::RadioButton) {
                section.call<void>("appendChild", element);
                continue;
            }
            if (group.isNull()) {
                group = createElement("div");
                setAttribute(group, "role", QStringLiteral("radiogroup"));
                if (!lastText.isNull())
                    group.call<void>("setAttribute", std::string("aria-labelledby"), lastText["id"]);
                section.call<void>("appendChild", group);
            }
            group.call<void>("appendChild", element);
        }
        elementById("accessible-layer").call<void>("appendChild", section);
        return section;
    }

    void scheduleRefresh()
    {
        if (m_refreshPending)
            return;
        m_refreshPending = true;
        QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
    }

    // Writes what changed on the page on screen into its elements, and
    // nothing else.
    void refresh()
    {
        m_refreshPending = false;
        const QSet<const Mirror *> reachableRadios = radiosTabReaches();
        for (const auto &mirror : m_mirrors) {
            if (!mirror->widget || !mirror->widget->window()->isVisible())
                continue;
            Said now = said(QAccessible::queryAccessibleInterface(mirror->widget));
            if (mirror->role == QAccessible::RadioButton)
                now.tabIndex = reachableRadios.contains(mirror.get()) ? QStringLiteral("0") : QStringLiteral("-1");
            if (now != mirror->written)
                write(*mirror, now);
        }
    }

    static void write(Mirror &mirror, const Said &now)
    {
        val &element = mirror.element;
        const Said &was = mirror.written;
        if (now.shown != was.shown)
            element.set("hidden", !now.shown);
        const bool labelled = mirror.role != QAccessible::StaticText && mirror.role != QAccessible::Button
                              && mirror.role != QAccessible::Notification;
        if (now.name != was.name) {
            if (labelled)
                setOrRemove(element, "aria-label", now.name);
            else
                element.set("textContent", now.name.toStdString());
        }
        if (now.description != was.description)
            setOrRemove(element, "aria-description", now.description);
        if (now.checked != was.checked)
            setOrRemove(element, "aria-checked", now.checked);
        if (now.text != was.text)
            element.set("textContent", now.text.toStdString());
        if (now.tabIndex != was.tabIndex)
            setOrRemove(element, "tabindex", now.tabIndex);
        mirror.written = now;
    }

    // Tab reaches a radio group at its ticked button, or at its first when
    // none is ticked; the arrow keys move within it.
    QSet<const Mirror *> radiosTabReaches() const
    {
        const auto ticked = [](const Mirror *radio) {
            return static_cast<QAbstractButton *>(radio->widget.data())->isChecked();
        };
        QHash<QWidget *, const Mirror *> reached; // by the group's page
        for (const auto &mirror : m_mirrors) {
            if (mirror->role != QAccessible::RadioButton || !mirror->widget)
                continue;
            const Mirror *&first = reached[mirror->widget->parentWidget()];
            if (!first || (ticked(mirror.get()) && !ticked(first)))
                first = mirror.get();
        }
        const QList<const Mirror *> radios = reached.values();
        return QSet<const Mirror *>(radios.begin(), radios.end());
    }

    // The default action of the widget, as assistive technology carries it
    // out: a button is pressed, a box or radio button toggled.
    static void act(const Mirror &mirror)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(mirror.widget);
        QAccessibleActionInterface *actions = accessible ? accessible->actionInterface() : nullptr;
        if (!actions)
            return;
        actions->doAction(isToggled(mirror.role) ? QAccessibleActionInterface::toggleAction()
                                                 : QAccessibleActionInterface::pressAction());
    }

    // Tab and Shift+Tab go along the page's own tab chain, as on the desktop.
    static void moveQtFocus(bool backwards)
    {
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            return;
        QKeyEvent press(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::sendEvent(focused, &press);
    }

    // The arrow keys tick the next or the previous radio button of the
    // group, round its ends, and take the focus there, as on the desktop.
    void moveInGroup(const Mirror &from, int step)
    {
        QList<const Mirror *> group;
        for (const auto &mirror : m_mirrors) {
            if (mirror->role == QAccessible::RadioButton && mirror->widget
                && mirror->widget->parentWidget() == from.widget->parentWidget())
                group << mirror.get();
        }
        const qsizetype at = group.indexOf(&from);
        const Mirror *to = group[(at + step + group.size()) % group.size()];
        to->widget->setFocus(Qt::TabFocusReason);
        act(*to);
    }

    // The widget of the element that carries this id, while it lives.
    const Mirror *mirrorOf(int id) const
    {
        const bool known = id >= 1 && id <= int(m_mirrors.size());
        return known && m_mirrors[id - 1]->widget ? m_mirrors[id - 1].get() : nullptr;
    }

    QHash<QWidget *, val> m_pages;
    // Every page's controls in the order they were met; an element carries
    // its place here, counted from one, as its id.
    std::vector<std::unique_ptr<Mirror>> m_mirrors;
    bool m_refreshPending = false;
    Qt::FocusReason m_lastFocusReason = Qt::OtherFocusReason;
};

// The events of the layer's elements, handed to the layer by the widget id
// that each element carries.
EM_JS(void, listenToLayer, (), {
    const layer = document.getElementById("accessible-layer");
    const widgetOf = (event) => {
        const element = event.target.closest("[data-widget]");
        return element ? Number(element.dataset.widget) : 0;
    };
    layer.addEventListener("keydown", (event) => {
        const id = widgetOf(event);
        if (id && !event.altKey && !event.ctrlKey && !event.metaKey
            && Module.tarsiloLayerKey(id, event.key, event.shiftKey))
            event.preventDefault();
    });
    layer.addEventListener("click", (event) => {
        const id = widgetOf(event);
        if (id)
            Module.tarsiloLayerClick(id);
    });
    layer.addEventListener("focusin", (event) => {
        const id = widgetOf(event);
        if (id)
            Module.tarsiloLayerFocus(id);
    });
    // Qt focuses its canvas whenever a page comes up, and a click focuses
    // it too; the focus then goes on to the element of Qt's focus widget.
    document.getElementById("screen").addEventListener("focusin", () => Module.tarsiloLayerCanvasFocused());
});

bool layerKey(int id, std::string key, bool shift)
{
    return Layer::instance().key(id, key, shift);
}

void layerClick(int id)
{
    Layer::instance().click(id);
}

void layerFocus(int id)
{
    Layer::instance().focused(id);
}

void canvasFocused()
{
    Layer::instance().focusQtFocus();
}

} // namespace

EMSCRIPTEN_BINDINGS(tarsilo_layer)
{
    emscripten::function("tarsiloLayerKey", &layerKey);
    emscripten::function("tarsiloLayerClick", &layerClick);
    emscripten::function("tarsiloLayerFocus", &layerFocus);
    emscripten::function("tarsiloLayerCanvasFocused", &canvasFocused);
}

void start()
{
    static const bool listening = (listenToLayer(), Layer::instance(), true);
    Q_UNUSED(listening);
}

void pageShown(QWidget *page)
{
    Layer::instance().showPage(page);
}

void announce(const QString &text)
{
    Layer::instance().announce(text);
}

void stop()
{
    elementById("accessible-layer").set("hidden", true);
}

} // namespace webLayer
