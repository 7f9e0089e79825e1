/*
 * Moves the student between pages: the current page is hidden, an optional step runs, then the
 * target page shows itself; a request from a page already hidden is dropped.
 */
#include "widgets/navigation.h"

#include "pages/unit1.h"
#include "pages/unit2.h"
#include "widgets/page.h"
#include "widgets/platform.h"

namespace navigation {

bool isAlreadyLeft(const Page *page)
{
    return page->isHidden();
}

void changePage(Page *from, Page *to, const std::function<void()> &beforeShowing)
{
    // A second request queued from a page that has already been left would otherwise show the
    // target again.
    if (isAlreadyLeft(from))
        return;
    from->hide();
    if (beforeShowing)
        beforeShowing();
    to->showPage();
}

void toMainPage(Page *from)
{
    changePage(from, Form1);
}

void toAssignmentList(Page *from)
{
    changePage(from, Form2);
}

void endProgram()
{
    platform::endProgram();
}

} // namespace navigation
