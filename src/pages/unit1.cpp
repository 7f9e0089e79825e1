/*
 * Makes the main page from the page set's first entry, index 0.
 */
#include "pages/unit1.h"

#include "core/page_set.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1()
    : Page(core::pageSet()[0])
{
}
