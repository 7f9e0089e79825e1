/*
 * Makes the page of exercise 4 from page set entry 5.
 */
#include "pages/unit6.h"

#include "core/page_set.h"

TForm6 *Form6 = nullptr;

TForm6::TForm6()
    : Page(core::pageSet()[5])
{
}
