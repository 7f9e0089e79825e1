#pragma once

class Page;

namespace navigation {

// Hides the page that is left, then shows the target: one page on screen.
void changePage(Page *from, Page *to);

// "Zpět na hlavní stránku" and "Zpět na zadání příkladů" from any page.
void toMainPage(Page *from);
void toAssignmentList(Page *from);

// Ends the program once the current event has been handled.
void endProgram();

} // namespace navigation
