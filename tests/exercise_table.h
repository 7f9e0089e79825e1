#pragma once

#include "core/page_set.h"
#include "page_set_fixture.h"
#include "widgets/text_label.h"

#include <QRegularExpression>

// The right answers of the six exercises and what their pages show for
// them, as the exercises' definitions in the core give them.
namespace fixture {

// What a student meets on one exercise page.
struct Exercise {
    QList<int> rightBoxes;               // one per row, value rows first
    QList<std::pair<int, int>> verdicts; // right and wrong label of each row
    QStringList resultLabels;
    QStringList resultTexts;     // under a decimal comma
    QStringList resultSentences; // as a screen reader says them, under a decimal comma
};

// The number that ends a control's name: 17 of "CheckBox17".
inline int numberOf(const std::string &control)
{
    return QString::fromStdString(control).section(QRegularExpression("\\D+"), 1).toInt();
}

inline Exercise answerKey(const core::ExercisePage &page)
{
    Exercise key;
    for (const core::JudgedRow &row : page.rows) {
        key.rightBoxes << numberOf(row.rightBox);
        key.verdicts << std::pair(numberOf(row.right), numberOf(row.wrong));
    }
    for (const core::ResultLabels &labels : page.results)
        key.resultLabels << QString::fromStdString(labels.value);
    for (const core::ShownResult &result : core::shownResults(*page.definition, ",")) {
        key.resultTexts << QString::fromStdString(result.text);
        key.resultSentences << QString::fromStdString(result.sentence);
    }
    return key;
}

inline const Exercise &exercise(int number)
{
    static const QList<Exercise> all = [] {
        QList<Exercise> keys;
        for (const core::ExercisePage &page : core::exercisePages())
            keys << answerKey(page);
        return keys;
    }();
    return all[number - 1];
}

inline void tick(Page *page, const QList<int> &boxes)
{
    for (int number : boxes)
        clickBox(box(page, number));
}

// Launches the exercise, ticks its right boxes and presses the check button.
inline Page *launchAndSolve(int number)
{
    Page *page = launch(number);
    tick(page, exercise(number).rightBoxes);
    clickButton(page, "Button3");
    return page;
}

inline TextLabel *label(QWidget *page, int number)
{
    return control<TextLabel>(page, QStringLiteral("Label%1").arg(number));
}

// The heading, then each result's value label followed by its caption.
inline QList<QWidget *> resultsBlock(Page *page, const Exercise &exercise)
{
    QList<QWidget *> block{label(page, 29)};
    for (const QString &name : exercise.resultLabels) {
        block << control<TextLabel>(page, name);
        const int number = name.mid(5).toInt();
        block << label(page, number == 8 ? 5 : number - 1); // its caption
    }
    return block;
}

} // namespace fixture
