#pragma once

#include <QWidget>

// What assistive technology meets on a page beyond what each widget tells
// of itself: the page as a window, controls whose words a neighbour already
// says left out, and announcements.
namespace accessibility {

// Teaches assistive technology the widgets that Qt does not know by
// itself: pages read as windows, announcements as notifications. Called
// before any of them is first asked for, since Qt keeps what it made.
void registerKinds();

// Leaves a control out of what assistive technology reads: a symbol or
// formula beside a box, or a caption, whose words the neighbouring control
// already says. It stays on screen as before.
void setDecorative(QWidget *control);
bool isDecorative(const QWidget *control);

// The controls of a page that assistive technology reads, in the page's
// order of creation.
QList<QWidget *> readableControls(const QWidget *page);

} // namespace accessibility

// A line that only assistive technology perceives: it draws nothing, and
// each announcement gives it new words that screen readers speak at once,
// as a notification. It keeps them for a later read until it is cleared.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    Announcement(const QPoint &where, QWidget *page);

    void announce(const QString &text);
    void clear();
};
