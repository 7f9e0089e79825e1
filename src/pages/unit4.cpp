/*
 * Makes the page of exercise 2 from page set entry 3.
 */
#include "pages/unit4.h"

#include "core/page_set.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4()
    : Page(core::pageSet()[3])
{
}
