/*
 * Exercise 4's page data and results: λ as the inverse of the 250 000-hour mean time, and the time
 * for which 96 % of the objects stay without failure, t = −ln 0.96 / λ. exercise4() keeps the
 * definition in a function-local static. One choice in step 2 overrides the default box size and
 * position.
 */
#include "core/exercise.h"
#include "core/extended.h"

namespace core {

namespace {

std::vector<double> results()
{
    // A double literal, so the double nearest 0.000004 is both the first result and the divisor
    // below.
    const double lambda = 0.000004; // 1/250 000 hours
    const Extended reliability = Extended::ratio(96, 100);
    // 0.040822 / 0.000004 ≈ 10205.5 hours.
    return {lambda, stored(-ln(reliability) / lambda)};
}

} // namespace

const ExerciseDefinition &exercise4()
{
    // In step 2 the PicReliability choice sets boxHeight 9 and boxDrop 8 through designated
    // initializers. Its box is therefore 9 high and 8 lower than the row's other boxes, instead of
    // the default 17 and 0. The positional choices keep the defaults.
    static const ExerciseDefinition definition{
        .number = 4,
        .window = {106, 165, 929, 499},
        .statementSize = {857, 49},
        .statement = {"Při spolehlivostní zkoušce souboru technologických objektů stejného typu, pro které platí "
                      "exponenciální zákon rozdělení se střední dobou ",
                      "bezporuchového provozu 250 000 hodin, určete dobu po kterou se 96% objektů souboru "
                      "neporouchá."},
        .valueRowsTop = 136,
        .valueRows = {{"250 000 hodin", usualSymbols(1, 136), 3}, {"96 %", usualSymbols(2, 152), 7}},
        .stepInstruction = {16, 200},
        .stepCaptionLeft = 24,
        .stepVerdictLeft = 832,
        .stepRows = {{248,
                      {{{40, {64, 232, 129, 57}, "PicTalphaFromLambda"},
                        {208, {232, 232, 153, 57}, "PicLambdaFromF"},
                        {400, {432, 232, 65, 57}, "PicTsFromLambda"},
                        {512, {544, 232, 73, 65}, "PicLambdaFromTs"},
                        {656, {680, 240, 129, 33}, "PicDensity"}}},
                      19},
                     {328,
                      {{{40, {64, 320, 121, 33}, "PicDensity"},
                        {200, {224, 312, 65, 49}, "PicTsFromLambda"},
                        // The right box of step 2 stands beside the formula
                        // that the result is computed by.
                        {304, {328, 320, 137, 49}, "PicTimeFromReliability"},
                        {.boxLeft = 480,
                         .image = {504, 320, 113, 33},
                         .picture = "PicReliability",
                         .boxHeight = 9,
                         .boxDrop = 8},
                        {632, {656, 312, 153, 57}, "PicLambdaFromF"}}},
                      23}},
        .buttonsTop = 424,
        .results = {{"Intenzita poruch  = ", "", {4, 8}, " [1/hodina]"},
                    {"Doba bezporuchového provozu = ", "", {4, 2}, " [hodin]"}},
        .computeResults = results,
    };
    return definition;
}

} // namespace core
