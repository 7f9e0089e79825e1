#pragma once

#include "page_set_fixture.h"
#include "widgets/text_label.h"

// The right answers of the six exercises and what their pages show for them.
namespace fixture {

// What a student meets on one exercise page.
struct Exercise {
    QList<int> rightBoxes;               // one per row, value rows first
    QList<std::pair<int, int>> verdicts; // right and wrong label of each row
    QStringList resultLabels;
    QStringList resultTexts; // under a decimal comma
};

inline const Exercise &exercise(int number)
{
    static const QList<Exercise> all{
        {{2, 10, 13, 17, 22, 28},
         {{15, 16}, {17, 18}, {19, 20}, {21, 22}, {24, 25}, {27, 28}},
         {"Label31", "Label33"},
         {"99499,1625 [hodin]", "10483,2831 [hodin]"}},
        {{3, 7, 18, 23},
         {{15, 16}, {17, 18}, {21, 22}, {24, 25}},
         {"Label31", "Label33"},
         {"0,000250 [1/hodina]", "<= 163,2880 [hodin]"}},
        {{5, 18, 25, 26}, {{15, 16}, {21, 22}, {24, 25}, {27, 28}}, {"Label31"}, {"0,000494 [1/h]"}},
        {{3, 7, 19, 23},
         {{15, 16}, {17, 18}, {21, 22}, {24, 25}},
         {"Label31", "Label33"},
         {"0,00000400 [1/hodina]", "10205,50 [hodin]"}},
        {{4, 6, 19, 22},
         {{15, 16}, {17, 18}, {21, 22}, {24, 25}},
         {"Label31", "Label33"},
         {"0,000446 [1/hodina]", "2240,7101 [hodin]"}},
        {{1, 10, 17, 21, 27},
         {{15, 16}, {17, 18}, {21, 22}, {24, 25}, {27, 28}},
         {"Label31", "Label33", "Label8"},
         {"0,882497", "0,000221 [1/hodin]", "4000,00000  [hodin]"}},
    };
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
