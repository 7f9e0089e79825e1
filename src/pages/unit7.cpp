/*
 * Makes the page of exercise 5 from page set entry 6.
 */
#include "pages/unit7.h"

#include "core/page_set.h"

TForm7 *Form7 = nullptr;

TForm7::TForm7()
    : Page(core::pageSet()[6])
{
}
