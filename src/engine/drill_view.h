#pragma once

#include "core/drill.h"

#include <QObject>

#include <vector>

class Page;

// The drill on the desktop: the core's rules behind the widgets of the page
// set. What the student does on a page goes to the drill, and the drill's
// changes come back to the pages, in their order.
class DrillView : public QObject
{
    Q_OBJECT

public:
    // The pages Form1 to Form8, made from the page set's descriptions.
    explicit DrillView(const std::vector<Page *> &pages);

    // The main page comes on screen.
    void start();

private:
    void press(Page *page, const QString &button);
    void carryOut(const core::Changes &changes);
    int indexOf(const Page *page) const;

    core::Drill m_drill;
    std::vector<Page *> m_pages;
};
