/*
 * Makes the page of exercise 3 from page set entry 4.
 */
#include "pages/unit5.h"

#include "core/page_set.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5()
    : Page(core::pageSet()[4])
{
}
