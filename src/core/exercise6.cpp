/*
 * Exercise 6's page data and results. For λ = 0.00025 per hour and t = 500 hours it gives the
 * reliability R = e^(−λt), the density f = λ·e^(−λt) and the mean time 1/λ. Its second value row
 * swaps the usual fifth symbol for a letter label. exercise6() keeps the definition in a
 * function-local static.
 */
#include "core/exercise.h"
#include "core/extended.h"

namespace core {

namespace {

std::vector<double> results()
{
    const Extended lambda = Extended::ratio(25, 100000); // 0.00025
    // −500 · 0.00025 = −0.125, rounded to the nearest extended number by the product.
    const Extended exponent = Extended(-500.0) * lambda; // −λt for t = 500 hours
    // A literal rather than a computed value: 1/0.00025 is exactly 4000.
    const double meanTime = 4000.0;                      // 1/λ
    // e^(−0.125) ≈ 0.882497 gives R. f multiplies the unconverted exponential by λ before stored,
    // ≈ 0.00022062. The order R, f, T_s matches the captions.
    return {stored(exp(exponent)), stored(exp(exponent) * lambda), meanTime};
}

std::array<Symbol, 5> secondRowSymbols()
{
    // Row 2's symbols at height 136, 16 below the first row's 120.
    std::array<Symbol, 5> symbols = usualSymbols(2, 136);
    // Label10 takes the fifth place with the letter t, 3 wide and 16 high, in a size-13 font.
    symbols[4] = letterSymbol("Label10", {424, 136, 3, 16}, "t", {13});
    return symbols;
}

} // namespace

const ExerciseDefinition &exercise6()
{
    // The statement has four lines, the last one empty.
    static const ExerciseDefinition definition{
        .number = 6,
        .window = {50, 149, 925, 559},
        .statementSize = {825, 57},
        .statement = {"Pro technologický objekt, pro který platí exponenciální zákon rozdělení doby do poruchy "
                      "s intenzitou poruch 0,00025 [1/h], určete ",
                      "pravděpodobnost bezporuchového provozu a hustotu pravděpodobnosti poruch pro čas 500 "
                      "hodin a střední dobu bezporuchového ",
                      "provozu.", ""},
        .valueRowsTop = 120,
        .valueRows = {{"0,00025 [1/h]", usualSymbols(1, 120), 1}, {"500 [h]", secondRowSymbols(), 10}},
        .stepInstruction = {16, 184},
        .stepCaptionLeft = 24,
        .stepVerdictLeft = 832,
        .stepRows = {{232,
                      {{{40, {64, 216, 129, 57}, "PicTalphaFromLambda"},
                        {208, {232, 224, 121, 41}, "PicReliability"},
                        {376, {408, 216, 65, 57}, "PicTsFromLambda"},
                        {488, {520, 200, 97, 81}, "PicLambdaFromTalpha"},
                        {632, {656, 224, 129, 33}, "PicDensity"}}},
                      17},
                     {312,
                      {{{40, {64, 304, 121, 33}, "PicDensity"},
                        {200, {224, 296, 65, 49}, "PicTsFromLambda"},
                        {304, {328, 304, 137, 33}, "PicUnreliability"},
                        {480, {504, 304, 113, 33}, "PicReliability"},
                        {632, {656, 296, 153, 57}, "PicLambdaFromF"}}},
                      21},
                     {392,
                      {{{32, {56, 384, 137, 41}, "PicUnreliability"},
                        {208, {240, 376, 73, 49}, "PicTsFromLambda"},
                        {328, {352, 376, 121, 49}, "PicTalphaFromLambda"},
                        {496, {520, 384, 105, 33}, "PicReliability"},
                        {640, {664, 376, 65, 57}, "PicLambdaFromTs"}}},
                      27}},
        .buttonsTop = 472,
        // A probability has no unit: the first result is the number alone.
        .results = {{"Pravděpodobnost bezporuchového provozu  = ", "", {4, 6}, ""},
                    {"Hustota pravděpodobnosti poruch = ", "", {4, 6}, " [1/hodin]"},
                    {"Střední doba bezporuchového provozu =", "", {4, 5}, "  [hodin]"}},
        .computeResults = results,
    };
    return definition;
}

} // namespace core
