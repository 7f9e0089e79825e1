/*
 * Makes the assignment list page from the page set's entry 1.
 */
#include "pages/unit2.h"

#include "core/page_set.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2()
    : Page(core::pageSet()[1])
{
}
