#include "check.h"
#include "core/exercise.h"

#include <cstdint>
#include <cstring>
#include <vector>

// The stored doubles must be these exact binary values: the printed digits
// depend on every bit of them, on every edition.

namespace {

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits; // std::bit_cast is missing from older web tool chains' libraries
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void compareBits(const std::vector<double> &actual, const std::vector<double> &expected)
{
    CHECK_EQUAL(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i)
        CHECK_EQUAL(bitsOf(actual[i]), bitsOf(expected[i]));
}

} // namespace

// Exercise 1 stores its failure rate too, from which both results follow.
CHECK_CASE(exercise1)
{
    const core::Exercise1Values values = core::exercise1Values();
    compareBits({values.lambda, values.meanTime, values.guaranteedTime},
                {0.000010050335853501441468380549204564289311747415922582149505615234375,
                 99499.162473422169568948447704315185546875, 10483.28306572159999632276594638824462890625});
    compareBits(core::exercise1().computeResults(), {values.meanTime, values.guaranteedTime});
}

CHECK_CASE(exercise2)
{
    compareBits(core::exercise2().computeResults(), {0.00025000000000000000520417042793042128323577344417572021484375,
                                                     163.28797808102052613321575336158275604248046875});
}

CHECK_CASE(exercise3)
{
    compareBits(core::exercise3().computeResults(), {0.000494183636413854376900900433611241169273853302001953125});
}

CHECK_CASE(exercise4)
{
    compareBits(core::exercise4().computeResults(),
                {3.9999999999999998189924473035450347424557548947632312774658203125e-6, 10205.498630063783});
}

CHECK_CASE(exercise5)
{
    compareBits(core::exercise5().computeResults(), {0.0004462871026284195, 2240.7100588622748});
}

CHECK_CASE(exercise6)
{
    compareBits(core::exercise6().computeResults(), {0.8824969025845955, 0.00022062422564614884, 4000.0});
}

int main()
{
    return check::runAll();
}
