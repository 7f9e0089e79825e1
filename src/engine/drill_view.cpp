/*
 * Ties the pages to the core drill. Each page signal becomes a drill call carrying the page's
 * index in m_pages, and every Change the drill returns goes, in order, to the page at its index.
 * Focus moves inside a page are reported as well, so the drill knows where the focus stands.
 */
#include "engine/drill_view.h"

#include "widgets/decimal_separator.h"
#include "widgets/page.h"

#include <QApplication>

#include <algorithm>

DrillView::DrillView(const std::vector<Page *> &pages)
    : m_pages(pages)
{
    // Each page is captured by pointer, so its index is looked up again every time a signal fires.
    for (Page *page : m_pages) {
        connect(page, &Page::pressed, this, [this, page](const QString &button) { press(page, button); });
        connect(page, &Page::ticked, this, [this, page](const QString &control, bool ticked) {
            carryOut(m_drill.setTicked(indexOf(page), control.toStdString(), ticked));
        });
        connect(page, &Page::closeRequested, this, [this, page] { carryOut(m_drill.close(indexOf(page))); });
    }
    // Where the focus is decides where it goes when its control disappears.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Focus that leaves the application, or lands in a window that is not one of the pages,
        // gives -1 and is not reported; only widgets sitting directly on a page are reported.
        const int page = now ? indexOf(qobject_cast<Page *>(now->window())) : -1;
        if (page >= 0 && now->parentWidget() == m_pages[std::size_t(page)])
            m_drill.focus(page, now->objectName().toStdString());
    });
}

void DrillView::start()
{
    carryOut(m_drill.start());
}

void DrillView::press(Page *page, const QString &button)
{
    // The separator in force when the check writes the results.
    m_drill.setDecimalSeparator(DecimalSeparator::setting().toStdString());
    carryOut(m_drill.press(indexOf(page), button.toStdString()));
}

// change.page must be a valid index into m_pages.
void DrillView::carryOut(const core::Changes &changes)
{
    for (const core::Change &change : changes)
        m_pages[std::size_t(change.page)]->carryOut(change);
}

int DrillView::indexOf(const Page *page) const
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    // Gives -1 for a page that is not in the set.
    return found == m_pages.end() ? -1 : int(found - m_pages.begin());
}
