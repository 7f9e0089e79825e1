#pragma once

#include "app/page_set.h"
#include "engine/exercise_page.h"
#include "pages/unit1.h"
#include "pages/unit2.h"
#include "pages/unit3.h"
#include "pages/unit4.h"
#include "pages/unit5.h"
#include "pages/unit6.h"
#include "pages/unit7.h"
#include "pages/unit8.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <array>

// Helpers shared by the tests that drive the whole page set.
namespace fixture {

inline std::array<Page *, 8> allPages()
{
    return {Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8};
}

inline ExercisePage *exercisePage(int exercise)
{
    return static_cast<ExercisePage *>(allPages()[exercise + 1]);
}

// The names of the pages on screen.
inline QStringList visiblePages()
{
    QStringList names;
    for (Page *page : allPages()) {
        if (page->isVisible())
            names << page->objectName();
    }
    return names;
}

template <typename Control>
Control *control(QWidget *page, const QString &name)
{
    auto *found = page->findChild<Control *>(name, Qt::FindDirectChildrenOnly);
    if (!found)
        qFatal("no control %s on %s", qPrintable(name), qPrintable(page->objectName()));
    return found;
}

inline QCheckBox *box(QWidget *page, int number)
{
    return control<QCheckBox>(page, QStringLiteral("CheckBox%1").arg(number));
}

// Clicks the square of a box, which is all that shows of it.
inline void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

inline void clickButton(QWidget *page, const char *name)
{
    QTest::mouseClick(control<QAbstractButton>(page, QString::fromLatin1(name)), Qt::LeftButton);
}

// From the main page through the list to the exercise page, as a student
// gets there.
inline ExercisePage *launch(int exercise)
{
    for (Page *page : allPages())
        page->hide();
    Form1->showPage();
    clickButton(Form1, "Button2");
    auto *radio = control<QRadioButton>(Form2, QStringLiteral("RadioButton%1").arg(exercise));
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, 8));
    clickButton(Form2, "Button2");
    return exercisePage(exercise);
}

// One data row per exercise, in a column named "number".
inline void addExerciseRows()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 6; ++number)
        QTest::addRow("exercise %d", number) << number;
}

} // namespace fixture
