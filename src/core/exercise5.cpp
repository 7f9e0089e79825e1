/*
 * Exercise 5's page data and results: λ from the guaranteed time of 500 hours at probability 0.8,
 * λ = ln(1/0.8) / T_α, and the mean time T_s = 1/λ. exercise5() keeps the definition in a
 * function-local static.
 */
#include "core/exercise.h"
#include "core/extended.h"

namespace core {

namespace {

std::vector<double> results()
{
    // 1.25 and the two float constants are exactly representable, so converting them to Extended
    // adds no rounding.
    const Extended inverseAlpha = 1.25; // 1/0.8
    const float guaranteedTime = 500.0f;
    const float one = 1.0f;
    // ln 1.25 ≈ 0.223144, so λ ≈ 0.00044629 per hour; the float divisor reaches Extended by way of
    // double.
    const double lambda = stored(ln(inverseAlpha) / guaranteedTime);
    // Divides by the double λ, not the extended quotient: T_s ≈ 2240.71 hours.
    return {lambda, stored(Extended(one) / lambda)};
}

} // namespace

const ExerciseDefinition &exercise5()
{
    // Two value rows and two results, in the order λ then T_s that results returns.
    static const ExerciseDefinition definition{
        .number = 5,
        .window = {49, 146, 926, 467},
        .statementSize = {825, 49},
        .statement = {"Zaručená doba bezporuchového provozu technologického objektu s pravděpodobností 0,8 je "
                      "500 hodin. Platí-li pro tento objekt ",
                      "exponenciální zákon rozdělení dob do poruchy určete hodnotu intenzity poruch a "
                      "střední dobu bezporuchového provozu."},
        .valueRowsTop = 136,
        .valueRows = {{"500 hodin", usualSymbols(1, 136), 4}, {"0,8", usualSymbols(2, 152), 6}},
        .stepInstruction = {8, 184},
        .stepCaptionLeft = 16,
        .stepVerdictLeft = 824,
        .stepRows = {{232,
                      {{{32, {56, 216, 129, 57}, "PicTalphaFromLambda"},
                        {200, {224, 216, 153, 57}, "PicLambdaFromF"},
                        {392, {424, 216, 65, 57}, "PicTsFromLambda"},
                        {504, {536, 200, 97, 81}, "PicLambdaFromTalpha"},
                        {648, {672, 224, 129, 33}, "PicDensity"}}},
                      19},
                     {312,
                      {{{32, {56, 304, 121, 33}, "PicDensity"},
                        {192, {216, 296, 65, 49}, "PicTsFromLambda"},
                        {296, {320, 304, 137, 33}, "PicUnreliability"},
                        {472, {496, 304, 113, 33}, "PicReliability"},
                        {624, {648, 296, 153, 57}, "PicLambdaFromF"}}},
                      22}},
        .buttonsTop = 392,
        .results = {{"Intenzita poruch = ", "", {4, 6}, " [1/hodina]"},
                    {"Střední doba bezporuchového provozu  =", "", {4, 4}, " [hodin]"}},
        .computeResults = results,
    };
    return definition;
}

} // namespace core
