/*
 * Exercise 3's page data and its single result, the failure rate λ found from the failure density
 * at t = T_s. Its one value row uses the usual symbols of row 1, with the fifth replaced by a bold
 * letter label. exercise3() keeps the definition in a function-local static.
 */
#include "core/exercise.h"
#include "core/extended.h"

namespace core {

namespace {

std::vector<double> results()
{
    // At t = T_s the exponent −λt is −1, so λ = f / e^(−1).
    const Extended density = Extended::ratio(1818, 10000000); // 0.0001818
    // With f = 0.0001818 and e^(−1) ≈ 0.367879, λ = f · e ≈ 0.00049418 per hour; stored turns the
    // extended quotient into a double.
    return {stored(density / exp(Extended(-1.0)))};
}

std::array<Symbol, 5> valueRowSymbols()
{
    // Row 1 at height 136, the same as valueRowsTop, so only the fifth symbol differs from the
    // usual layout.
    std::array<Symbol, 5> symbols = usualSymbols(1, 136);
    // The letter f in control Label11, 5 wide and 16 high, in a size-15 bold font.
    symbols[4] = letterSymbol("Label11", {424, 136, 5, 16}, "f", {15, Weight::Bold});
    return symbols;
}

} // namespace

const ExerciseDefinition &exercise3()
{
    // One value row and one result, so computeResults returns a single number.
    static const ExerciseDefinition definition{
        .number = 3,
        .window = {52, 145, 926, 537},
        .statementSize = {825, 49},
        .statement = {"Pro technologický objekt, pro který platí exponenciální zákon rozdělení doby do poruchy "
                      "stanovte intenzitu poruch, jestliže pro ",
                      "čas rovný střední hodnotě mezi poruchami je hustota poruch tohoto objektu rovna  "
                      "0,0001818 [1/h]."},
        .valueRowsTop = 136,
        .valueRows = {{"0.0001818 [1/h]", valueRowSymbols(), 5}},
        .stepInstruction = {16, 176},
        .stepCaptionLeft = 24,
        .stepVerdictLeft = 800,
        .stepRows = {{224,
                      {{{40, {64, 208, 129, 57}, "PicTalphaFromLambda"},
                        {208, {232, 216, 65, 33}, "PicTimeEqualsTs"},
                        {320, {352, 208, 65, 57}, "PicTsFromLambda"},
                        {432, {464, 192, 97, 81}, "PicLambdaFromTalpha"},
                        {576, {600, 216, 129, 33}, "PicDensity"}}},
                      18},
                     {304,
                      {{{40, {64, 296, 121, 33}, "PicDensity"},
                        {200, {224, 288, 65, 49}, "PicTsFromLambda"},
                        {304, {328, 296, 137, 33}, "PicUnreliability"},
                        {480, {504, 288, 65, 57}, "PicLambdaFromTs2"},
                        {584, {608, 296, 65, 41}, "PicTimeEqualsTs"}}},
                      25},
                     {384,
                      {{{32, {56, 368, 89, 49}, "PicLambdaFromDensity"},
                        {176, {200, 376, 121, 33}, "PicDensity"},
                        {336, {360, 368, 121, 49}, "PicTalphaFromLambda"},
                        {504, {528, 376, 105, 33}, "PicReliability"},
                        {648, {672, 368, 65, 57}, "PicLambdaFromTs"}}},
                      26}},
        .buttonsTop = 464,
        .results = {{"Intenzita poruch  = ", "", {4, 6}, " [1/h]"}},
        .computeResults = results,
    };
    return definition;
}

} // namespace core
