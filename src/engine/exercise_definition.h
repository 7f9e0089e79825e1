#pragma once

#include "engine/result_text.h"
#include "widgets/page.h"
#include "widgets/style.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// What stands beside a box of a value row: a symbol picture (ImageN) or a
// one-letter label (LabelN).
struct Symbol {
    QString control;
    QRect geometry;
    QString picture;
    QString letter;
    int letterPixelSize = 0;
    style::Weight letterWeight = style::Weight::Regular;
};

Symbol pictureSymbol(const QString &control, QRect geometry, const QString &picture);
Symbol letterSymbol(const QString &control, QRect geometry, const QString &letter, int pixelSize,
                    style::Weight weight = style::Weight::Regular);

// A row in which the student marks what a given number is. Its boxes stand
// at the grid's five columns; the value label, boxes and verdicts follow
// from the row's number.
struct ValueRow {
    QString given;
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
    QRect image;
    QString picture;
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
    QString caption;
    QString prefix;
    NumberFormat format;
    QString suffix;
};

// One exercise: everything its page shows and how its results are computed.
struct ExerciseDefinition {
    int number;
    PageWindow window;
    QSize statementSize;
    QStringList statement;
    int valueRowsTop;
    std::vector<ValueRow> valueRows;
    QPoint stepInstruction;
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
    QStringList tabOrder = {};
};
