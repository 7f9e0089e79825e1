#pragma once

#include "core/page.h"
#include "core/result_text.h"

#include <array>
#include <string>
#include <vector>

// The exercise page scheme: what one exercise gives to fill it, and the
// page that the scheme makes of it.
namespace core {

// What stands beside a box of a value row: a symbol picture (ImageN) or a
// one-letter label (LabelN).
struct Symbol {
    std::string control;
    Rect geometry;
    std::string picture;
    std::string letter;
    Font letterFont = {0};
};

Symbol pictureSymbol(std::string control, Rect geometry, std::string picture);
Symbol letterSymbol(std::string control, Rect geometry, std::string letter, Font font);

// A row in which the student marks what a given number is. Its boxes stand
// at the grid's five columns; the value label, boxes and verdicts follow
// from the row's number.
struct ValueRow {
    std::string given;
    std::array<Symbol, 5> symbols;
    int rightBox;
};

// The symbols of value row `row` (1 to 3) in the grid's usual order, at the
// height `top`.
std::array<Symbol, 5> usualSymbols(int row, int top);

// One box of a step row and the formula picture beside it, in its picture
// control (ImageN).
struct StepChoice {
    int boxLeft;
    Rect image;
    std::string picture;
    int boxHeight = 17;
    int boxDrop = 0; // how much lower than the row's other boxes it stands
};

// A row in which the student picks the formula for one step of the solution.
struct StepRow {
    int boxesTop;
    std::array<StepChoice, 5> choices;
    int rightBox;
};

// A result line: its caption, then the value label's text, written as
// prefix, number, suffix.
struct Result {
    std::string caption;
    std::string prefix;
    NumberFormat format;
    std::string suffix;
};

// One exercise: everything its page shows and how its results are computed.
struct ExerciseDefinition {
    int number;
    Rect window; // the outer window rectangle on the screen
    Size statementSize;
    std::vector<std::string> statement;
    int valueRowsTop;
    std::vector<ValueRow> valueRows;
    Point stepInstruction;
    int stepCaptionLeft;
    int stepVerdictLeft;
    std::vector<StepRow> stepRows;
    int buttonsTop;
    std::vector<Result> results;
    // The results in the order of `results`, computed from the exercise's
    // constants alone.
    std::vector<double> (*computeResults)();
    // Empty for the usual order: Button1, Button2, Memo1, the boxes in
    // number order, Button3.
    std::vector<std::string> tabOrder = {};
};

// A row as the check judges it: the box that must be ticked and the
// verdict labels that answer it.
struct JudgedRow {
    std::string rightBox;
    std::string right;
    std::string wrong;
    std::string spokenName; // "1000 hodin", "3. krok"
};

// The labels of one result line.
struct ResultLabels {
    std::string caption;
    std::string value;
};

// The page of an exercise in the scheme, and the roles its controls play.
struct ExercisePage {
    const ExerciseDefinition *definition;
    PageDescription page;
    std::vector<std::array<std::string, 5>> groups; // each row's boxes, value rows first
    std::vector<JudgedRow> rows;                    // in the same order
    std::string resultsHeading;
    std::vector<ResultLabels> results;
};

ExercisePage exercisePage(const ExerciseDefinition &definition);

// A result as the solved page writes it under the decimal separator given,
// and as a screen reader says it.
struct ShownResult {
    std::string text;     // "99499,1625 [hodin]"
    std::string sentence; // "Střední doba bezporuchového provozu je 99499,1625 hodin."
};

// The results of the exercise, in the order of its definition's `results`.
std::vector<ShownResult> shownResults(const ExerciseDefinition &definition, std::string_view separator);

// The six exercises (exercise1.cpp … exercise6.cpp).
const ExerciseDefinition &exercise1();
const ExerciseDefinition &exercise2();
const ExerciseDefinition &exercise3();
const ExerciseDefinition &exercise4();
const ExerciseDefinition &exercise5();
const ExerciseDefinition &exercise6();

// λ, T_s and T_α as exercise 1 stores them.
struct Exercise1Values {
    double lambda;
    double meanTime;
    double guaranteedTime;
};
Exercise1Values exercise1Values();

} // namespace core
