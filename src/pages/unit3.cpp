/*
 * Makes the page of exercise 1 from page set entry 2.
 */
#include "pages/unit3.h"

#include "core/page_set.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3()
    : Page(core::pageSet()[2])
{
}
