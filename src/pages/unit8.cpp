/*
 * Makes the page of exercise 6 from page set entry 7.
 */
#include "pages/unit8.h"

#include "core/page_set.h"

TForm8 *Form8 = nullptr;

TForm8::TForm8()
    : Page(core::pageSet()[7])
{
}
