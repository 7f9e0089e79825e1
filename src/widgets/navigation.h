#pragma once

#include <functional>

class Page;

namespace navigation {

// Whether the page is already off screen. A click or a close request that
// reaches such a page was queued behind the event that left it and meant
// for a page the student no longer sees: it leads nowhere.
bool isAlreadyLeft(const Page *page);

// Hides the page that is left, then runs `beforeShowing`, then shows the
// target: one page on screen; nothing from a page already left.
void changePage(Page *from, Page *to, const std::function<void()> &beforeShowing = {});

// "Zpět na hlavní stránku" and "Zpět na zadání příkladů" from any page.
void toMainPage(Page *from);
void toAssignmentList(Page *from);

// Ends the program once the current event has been handled.
void endProgram();

} // namespace navigation
