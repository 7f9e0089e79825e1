#pragma once

#include <functional>

class Page;

namespace navigation {

// Hides the page that is left, then runs `beforeShowing`, then shows the
// target: one page on screen. A page that is already off screen leads
// nowhere: a click or a close request queued behind the one that left it
// was meant for a page the student no longer sees.
void changePage(Page *from, Page *to, const std::function<void()> &beforeShowing = {});

// "Zpět na hlavní stránku" and "Zpět na zadání příkladů" from any page.
void toMainPage(Page *from);
void toAssignmentList(Page *from);

// Ends the program once the current event has been handled.
void endProgram();

} // namespace navigation
