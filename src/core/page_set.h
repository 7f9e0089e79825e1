#pragma once

#include "core/exercise.h"
#include "core/page.h"

#include <vector>

// The eight pages of the drill, Form1 to Form8, in the order in which they
// are made: the main page, the assignment list, then the pages of
// exercises 1 to 6.
namespace core {

inline constexpr int mainPageIndex = 0;
inline constexpr int assignmentListIndex = 1;
inline constexpr int exerciseCount = 6;

// The page of exercise `number` (1 to 6) in the page set.
inline constexpr int exercisePageIndex(int number)
{
    return number + 1;
}

PageDescription mainPage();
PageDescription assignmentList();

// The exercise pages, exercises 1 to 6, with the roles of their controls.
const std::vector<ExercisePage> &exercisePages();

// All eight, Form1 first.
const std::vector<PageDescription> &pageSet();

// The page of that name ("Form3"), or -1.
int pageIndex(std::string_view name);

} // namespace core
