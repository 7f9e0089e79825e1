/*
 * Exercise 2's page data and results: λ = 1/4000 per hour, and the time t for which the
 * reliability stays above 0.96, from t = −ln 0.96 / λ. exercise2() keeps the definition in a
 * function-local static and gives it its own tabOrder instead of the usual one.
 */
#include "core/exercise.h"
#include "core/extended.h"

namespace core {

namespace {

std::vector<double> results()
{
    // A double literal; the division below converts it to Extended, so the divisor is the double
    // nearest 0.00025.
    const double lambda = 0.00025;
    const Extended reliability = Extended::ratio(96, 100);
    // ln 0.96 ≈ −0.040822, so t = 0.040822 / 0.00025 ≈ 163.29 hours, shown after the "<= " prefix
    // of the second result.
    return {lambda, stored(-ln(reliability) / lambda)};
}

} // namespace

const ExerciseDefinition &exercise2()
{
    // The tab order lists CheckBox3 to CheckBox10 and CheckBox16 to CheckBox25 between Memo1 and
    // Button3, and puts CheckBox2 and then CheckBox1 after Button3.
    static const ExerciseDefinition definition{
        .number = 2,
        .window = {75, 151, 927, 465},
        .statementSize = {825, 49},
        .statement = {"Technický objekt, u kterého předpokládáme exponenciální rozdělení pravděpodobnosti "
                      "poruch má poruchu v průměru jednou za 4000 ",
                      "hodin. Určete dobu t tak. aby pravděpodobnost bezporuchového provozu, tohoto objektu, "
                      "za tuto dobu, byla větší než 0,96.  "},
        .valueRowsTop = 112,
        .valueRows = {{"4000 hodin", usualSymbols(1, 112), 3}, {"0,96", usualSymbols(2, 128), 7}},
        .stepInstruction = {16, 160},
        .stepCaptionLeft = 24,
        .stepVerdictLeft = 832,
        .stepRows = {{208,
                      {{{40, {64, 192, 129, 57}, "PicTalphaFromLambda"},
                        {208, {232, 192, 153, 57}, "PicLambdaFromF"},
                        {400, {432, 192, 65, 57}, "PicLambdaFromTs2"},
                        {512, {544, 176, 97, 81}, "PicLambdaFromTalpha"},
                        {656, {680, 200, 129, 33}, "PicDensity"}}},
                      18},
                     {288,
                      {{{40, {64, 280, 105, 49}, "PicTimeInverted"},
                        {200, {224, 272, 65, 49}, "PicTsFromLambda"},
                        {304, {336, 272, 113, 49}, "PicTimeAtMost"},
                        {480, {504, 280, 113, 33}, "PicReliability"},
                        {632, {656, 272, 113, 49}, "PicTimeAtLeast"}}},
                      23}},
        .buttonsTop = 384,
        .results = {{"Intenzita poruch  = ", "", {4, 6}, " [1/hodina]"},
                    {"Doba bezporuchového provozu = ", "<= ", {4, 4}, " [hodin]"}},
        .computeResults = results,
        .tabOrder = {"Button1",    "Button2",    "Memo1",      "CheckBox3",  "CheckBox4",  "CheckBox5",
                     "CheckBox6",  "CheckBox7",  "CheckBox8",  "CheckBox9",  "CheckBox10", "CheckBox16",
                     "CheckBox17", "CheckBox18", "CheckBox19", "CheckBox20", "CheckBox21", "CheckBox22",
                     "CheckBox23", "CheckBox24", "CheckBox25", "Button3",    "CheckBox2",  "CheckBox1"},
    };
    return definition;
}

} // namespace core
