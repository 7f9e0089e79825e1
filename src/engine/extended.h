#pragma once

#include <cmath>
#include <limits>

// Results are computed in the 80-bit extended format; a long double with a
// narrower significand would change the last digits that the pages print.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format (64-bit significand)");

// Every value the computation keeps is rounded to double when it is stored.
inline double stored(long double value)
{
    return static_cast<double>(value);
}
