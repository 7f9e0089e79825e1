/*
 * Exercise 1's page data and results. exercise1Values works out λ, T_s and T_α in Extended
 * arithmetic and passes each through stored to get a double. The file-local results takes T_s and
 * T_α from it and serves as the definition's computeResults. exercise1() builds the definition
 * once, in a function-local static, and returns a reference to it.
 */
#include "core/exercise.h"
#include "core/extended.h"

namespace core {

Exercise1Values exercise1Values()
{
    // R(1000) = 1 − 0.01 written as 0.99, and −1/t for t = 1000 hours.
    const Extended reliability = Extended::ratio(99, 100);
    // Extended::ratio yields a nonnegative value, so the minus sign comes from the unary operator.
    const Extended minusInverseTime = -Extended::ratio(1, 1000);
    // 1/0.90 written as 1.1111111111111111111.
    const Extended inverseAlpha = Extended::ratio(11111111111111111111u, 10000000000000000000u);

    // ln 0.99 ≈ −0.0100503 times −0.001 gives λ ≈ 1.00503e-5 per hour, turned into a double by
    // stored.
    const double lambda = stored(ln(reliability) * minusInverseTime);
    // Divides by the double λ, converted back to Extended, not by the extended product, so each
    // time follows from λ as stored: 1 / 1.00503e-5 ≈ 99499.16 hours.
    const double meanTime = stored(Extended(1.0) / lambda);
    // ln(1/0.90) ≈ 0.10536, so T_α ≈ 0.10536 · 99499.16 ≈ 10483 hours.
    const double guaranteedTime = stored(ln(inverseAlpha) * (Extended(1.0) / lambda));
    return {lambda, meanTime, guaranteedTime};
}

namespace {

std::vector<double> results()
{
    const Exercise1Values values = exercise1Values();
    // Same order as the definition's results: the mean time caption first, then the guaranteed
    // time.
    return {values.meanTime, values.guaranteedTime};
}

} // namespace

const ExerciseDefinition &exercise1()
{
    static const ExerciseDefinition definition{
        .number = 1,
        .window = {50, 144, 929, 564},
        .statementSize = {825, 65},
        .statement = {"Technický objekt, u kterého předpokládáme exponenciální rozdělení pravděpodobnosti "
                      "poruch má v čase 1000 hodin bodový odhad ",
                      "pravděpodobnosti poruch rovný hodnotě 0,01. Stanovte  bodový odhad střední doby "
                      "bezporuchového provozu a zaručenou dobu",
                      "bezporuchového provozu s hodnotou alfa rovnou 0,90. "},
        .valueRowsTop = 136,
        .valueRows = {{"1000 hodin", usualSymbols(1, 136), 2},
                      {"0,01", usualSymbols(2, 152), 10},
                      {"0,90", usualSymbols(3, 168), 13}},
        .stepInstruction = {16, 200},
        .stepCaptionLeft = 24,
        .stepVerdictLeft = 832,
        .stepRows = {{248,
                      {{{40, {64, 232, 129, 57}, "PicTalphaFromLambda"},
                        {208, {232, 232, 153, 57}, "PicLambdaFromF"},
                        {400, {432, 232, 65, 57}, "PicTsFromLambda"},
                        {512, {544, 216, 97, 81}, "PicLambdaFromTalpha"},
                        {656, {680, 240, 129, 33}, "PicDensity"}}},
                      17},
                     {328,
                      {{{40, {64, 320, 121, 33}, "PicDensity"},
                        {200, {224, 312, 65, 49}, "PicTsFromLambda"},
                        {304, {328, 320, 137, 33}, "PicUnreliability"},
                        {480, {504, 320, 113, 33}, "PicReliability"},
                        {632, {656, 312, 153, 57}, "PicLambdaFromF"}}},
                      22},
                     {408,
                      {{{32, {56, 400, 137, 41}, "PicUnreliability"},
                        {208, {232, 400, 121, 33}, "PicDensity"},
                        {368, {392, 392, 121, 49}, "PicTalphaFromLambda"},
                        {536, {560, 400, 105, 33}, "PicReliability"},
                        {680, {704, 392, 65, 57}, "PicLambdaFromTs"}}},
                      28}},
        .buttonsTop = 488,
        .results = {{"Střední doba bezporuchového provozu  = ", "", {4, 4}, " [hodin]"},
                    {"Zaručená doba bezporuchového provozu = ", "", {4, 4}, " [hodin]"}},
        .computeResults = results,
    };
    return definition;
}

} // namespace core
