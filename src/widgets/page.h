#pragma once

#include <QWidget>

class QPushButton;

// Where a page's window opens: the outer frame rectangle on the screen.
struct PageWindow {
    const char *caption;
    int left;
    int top;
    int width;
    int height;
};

// A top-level page of the program: teal, with controls at fixed positions.
// Enter and Space push the focused button; at the page's first showing the
// focus is on the first control of its tab order.
class Page : public QWidget
{
    Q_OBJECT

public:
    explicit Page(const PageWindow &window);

    // Shows the page in front of the program's other windows, active.
    void showPage();

    // The frame the layout was drawn for: so much wider and taller than the
    // client area.
    static constexpr QSize designFrame{8, 27};

protected:
    QPushButton *addButton(const char *name, const QString &caption, const QRect &geometry);

    // Sets the tab order, first control first; the first takes the focus
    // when the page is shown for the first time.
    void setTabChain(const QList<QWidget *> &order);

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_firstInTabOrder = nullptr;
    bool m_shownBefore = false;
};
