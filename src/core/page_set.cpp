/*
 * Builds the exercise pages and the full page set once, on first use, and looks pages up by name.
 */
#include "core/page_set.h"

namespace core {

const std::vector<ExercisePage> &exercisePages()
{
    static const std::vector<ExercisePage> pages{exercisePage(exercise1()), exercisePage(exercise2()),
                                                 exercisePage(exercise3()), exercisePage(exercise4()),
                                                 exercisePage(exercise5()), exercisePage(exercise6())};
    return pages;
}

const std::vector<PageDescription> &pageSet()
{
    // The order fixes the indices: the main page is 0, the assignment list 1 and exercise n is at
    // n + 1, so exercise 3 is at 4.
    static const std::vector<PageDescription> pages = [] {
        std::vector<PageDescription> all{mainPage(), assignmentList()};
        for (const ExercisePage &exercise : exercisePages())
            all.push_back(exercise.page);
        return all;
    }();
    return pages;
}

int pageIndex(std::string_view name)
{
    const std::vector<PageDescription> &pages = pageSet();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].name == name)
            return int(i);
    }
    // -1 when no page has that name.
    return -1;
}

} // namespace core
