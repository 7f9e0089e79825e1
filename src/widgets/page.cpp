/*
 * Builds one top-level page from its description and connects it to the drill. The constructor
 * sets the window's look, size and place, then makes one widget per described control through
 * addControl and addChoice and applies each control's accessibility, click pass-through and
 * starting visibility. Controls are later found again by object name among the page's direct
 * children, so the names given here are the ones that changes refer to. Buttons and tick boxes
 * report the student's actions as pressed and ticked signals, while carryOut applies the drill's
 * changes and marks the time it spends doing so, so that ticks it makes are not reported as the
 * student's.
 */
#include "widgets/page.h"

#include "pictures/picture_control.h"
#include "widgets/accessibility.h"
#include "widgets/choice_button.h"
#include "widgets/memo.h"
#include "widgets/platform.h"
#include "widgets/style.h"
#include "widgets/text_label.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The three named colours are read from the application's palette, so they follow its roles; every
// other colour is converted from its RGB value.
QColor colourOf(core::Colour colour)
{
    switch (colour) {
    case core::Colour::WindowText:
        return QApplication::palette().color(QPalette::WindowText);
    case core::Colour::HighlightedText:
        return QApplication::palette().color(QPalette::HighlightedText);
    case core::Colour::WindowBackground:
        return QApplication::palette().color(QPalette::Base);
    default:
        return palette::colour(core::rgb(colour));
    }
}

QStringList linesOf(const core::Control &control)
{
    QStringList lines;
    for (const std::string &line : control.lines)
        lines << text(line);
    return lines;
}

} // namespace

// m_description keeps a reference, so the description must outlive the page.
Page::Page(const core::PageDescription &description)
    : m_description(description)
{
    accessibility::registerKinds();
    setObjectName(text(description.name));
    setWindowTitle(text(description.name));
    setAccessibleName(text(description.spokenName));
    // The palette is copied, changed and set back; autoFillBackground makes Qt paint the Window
    // role, so without it the teal would not show.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, style::teal);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(style::font(11));
    const core::Size client = core::clientSize(description);
    resize(client.width, client.height);
    move(description.window.left, description.window.top);
    // This must come after the resize, because on Wayland it fixes the page at its current size.
    platform::preparePage(this);

    for (const core::Control &control : description.controls) {
        QWidget *widget = addControl(control);
        if (!control.spokenName.empty())
            widget->setAccessibleName(text(control.spokenName));
        if (!control.spokenDescription.empty())
            widget->setAccessibleDescription(text(control.spokenDescription));
        if (control.decorative)
            accessibility::setDecorative(widget);
        if (control.passesClicks)
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (!control.shownAtStart)
            widget->hide();
    }
    // This runs after every control exists, since it looks each one up by name.
    setTabChain(description.tabOrder);
}

QWidget *Page::addControl(const core::Control &control)
{
    const QString name = text(control.name);
    const core::Rect &r = control.rect;
    switch (control.kind) {
    case core::ControlKind::Label:
        return new TextLabel(name, text(control.caption), {r.left, r.top}, r.height,
                             style::font(control.font.pixelSize, control.font.weight), colourOf(control.colour), this);
    case core::ControlKind::Memo:
        return new Memo(name, linesOf(control), {r.left, r.top, r.width, r.height}, control.font.pixelSize, this);
    case core::ControlKind::Picture: {
        auto *picture = new PictureControl(text(control.caption), this);
        picture->setObjectName(name);
        picture->setGeometry(r.left, r.top, r.width, r.height);
        return picture;
    }
    case core::ControlKind::Announcement:
        return new Announcement({r.left, r.top}, this);
    case core::ControlKind::Button: {
        auto *button = new QPushButton(text(control.caption), this);
        button->setObjectName(name);
        button->setGeometry(r.left, r.top, r.width, r.height);
        button->setAutoDefault(false);
        // The name is captured by value, so the signal carries the button's object name.
        connect(button, &QPushButton::clicked, this, [this, name] { emit pressed(name); });
        return button;
    }
    case core::ControlKind::CheckBox:
    case core::ControlKind::RadioButton:
        return addChoice(control);
    }
    return nullptr;
}

QAbstractButton *Page::addChoice(const core::Control &control)
{
    const QString name = text(control.name);
    QAbstractButton *choice = nullptr;
    if (control.kind == core::ControlKind::CheckBox)
        choice = new ChoiceBox(text(control.caption), this);
    else
        choice = new ChoiceRadio(text(control.caption), this);
    choice->setObjectName(name);
    const core::Rect &r = control.rect;
    choice->setGeometry(r.left, r.top, r.width, r.height);
    // However the box comes to be ticked: a click, the keyboard, or the
    // action that assistive technology offers.
    connect(choice, &QAbstractButton::toggled, this, [this, name](bool isTicked) {
        // Ticks caused by carryOut's Tick and Untick are dropped here, so the drill never hears
        // its own changes back.
        if (!m_carryingOut)
            emit ticked(name, isTicked);
    });
    return choice;
}

QWidget *Page::child(const std::string &name) const
{
    // Only the page's own children are searched; a name that matches none gives nullptr.
    return findChild<QWidget *>(text(name), Qt::FindDirectChildrenOnly);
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
}

void Page::carryOut(const core::Change &change)
{
    using Kind = core::Change::Kind;
    // The control is looked up once, and is null when the change names none; only the kinds that
    // act on a control use it.
    QWidget *control = change.control.empty() ? nullptr : child(change.control);
    // The old value is saved and restored at the end, so a nested call leaves the flag set until
    // the outermost one finishes: outer false→true, inner true→true, inner restores true, outer
    // restores false.
    const bool carryingOut = std::exchange(m_carryingOut, true);
    switch (change.kind) {
    case Kind::ShowPage:
        showPage();
        // The keyboard is handed over after showing, and at 217 it is taken before hiding, while
        // this page still has the focus that the handover checks for.
        platform::handKeyboardTo(this);
        break;
    case Kind::HidePage:
        platform::handKeyboardFrom(this);
        hide();
        break;
    case Kind::Show:
    case Kind::Hide:
        control->setVisible(change.kind == Kind::Show);
        break;
    case Kind::Tick:
    case Kind::Untick:
        static_cast<QAbstractButton *>(control)->setChecked(change.kind == Kind::Tick);
        break;
    case Kind::Caption:
        // setCaption needs the described control for its rect and for clearsCaption, not just the
        // widget.
        setCaption(*m_description.find(change.control), change);
        break;
    case Kind::Announce:
        if (change.text.empty())
            static_cast<Announcement *>(control)->clear();
        else
            static_cast<Announcement *>(control)->announce(text(change.text));
        break;
    case Kind::Describe:
        control->setAccessibleDescription(text(change.text));
        break;
    case Kind::Focus:
        control->setFocus();
        break;
    case Kind::Judged: // nothing to pass on: no course platform runs a desktop program
    case Kind::Solved:
        break;
    case Kind::End:
        platform::endProgram();
        break;
    }
    m_carryingOut = carryingOut;
}

void Page::setCaption(const core::Control &control, const core::Change &change)
{
    auto *label = static_cast<TextLabel *>(child(control.name));
    // A caption longer than the value column would lose its "=" under the
    // value, which then reads as a minus sign: such a value moves right of
    // its caption. It moves first, since a label fits its ink to where it
    // stands on the screen's pixels.
    if (!control.clearsCaption.empty()) {
        const auto *caption = static_cast<const TextLabel *>(child(control.clearsCaption));
        // For example, a caption at x=10 with text width 120 ends at 130, so a value whose
        // rect.left is 100 moves to 130; with width 60 it would end at 70, and the value stays at
        // 100.
        label->move(std::max(control.rect.left, caption->x() + caption->textWidth()), label->y());
    }
    label->setCaption(text(change.text));
    label->setAccessibleName(text(change.spoken));
}

void Page::setTabChain(const std::vector<std::string> &order)
{
    // For the order {a, b, c}, a becomes m_firstInTabOrder, and a→b and b→c are linked.
    QWidget *previous = nullptr;
    for (const std::string &name : order) {
        QWidget *next = child(name);
        if (previous)
            QWidget::setTabOrder(previous, next);
        else
            m_firstInTabOrder = next;
        previous = next;
    }
}

void Page::closeEvent(QCloseEvent *event)
{
    // The drill decides what a close leads to, and hides the page itself.
    event->ignore();
    emit closeRequested();
}

void Page::keyPressEvent(QKeyEvent *event)
{
    // Both the main Return key and the keypad's Enter count.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QPushButton *>(focusWidget());
    // Only a visible focused push button is clicked; every other key, or Enter elsewhere, goes to
    // QWidget's default handling.
    if (enter && button && button->isVisible()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing sets the focus; later showings do not move it.
    if (!m_shownBefore && m_firstInTabOrder)
        m_firstInTabOrder->setFocus();
    m_shownBefore = true;
}
