#pragma once

#include "app/page_set.h"
#include "pages/unit1.h"
#include "pages/unit2.h"
#include "pages/unit3.h"
#include "pages/unit4.h"
#include "pages/unit5.h"
#include "pages/unit6.h"
#include "pages/unit7.h"
#include "pages/unit8.h"
#include "widgets/text_label.h"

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

inline Page *exercisePage(int exercise)
{
    return allPages()[exercise + 1];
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

// Back to the main page from the page on screen, by its "Zpět na hlavní
// stránku".
inline void toMainPage()
{
    for (Page *page : allPages()) {
        if (page != Form1 && page->isVisible())
            clickButton(page, "Button1");
    }
}

// From the main page through the list to the exercise page, as a student
// gets there.
inline Page *launch(int exercise)
{
    toMainPage();
    clickButton(Form1, "Button2");
    auto *radio = control<QRadioButton>(Form2, QStringLiteral("RadioButton%1").arg(exercise));
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, 8));
    clickButton(Form2, "Button2");
    return exercisePage(exercise);
}

// Page `index` of the page set (0 for Form1) on screen, reached as a student
// reaches it: the main page, the list from it, or an exercise launched from
// the list.
inline Page *goTo(int index)
{
    if (index >= 2)
        return launch(index - 1);
    toMainPage();
    if (index == 1)
        clickButton(Form1, "Button2");
    return allPages()[index];
}

// Whether a label is as wide as its text, or as far as the ink of its last
// letter reaches past the text's end, which some engines and pixel ratios
// draw a pixel or two further.
inline bool fitsItsText(const TextLabel *label)
{
    return label->width() >= label->textWidth() && label->width() <= label->textWidth() + 2;
}

// One data row per exercise, in a column named "number".
inline void addExerciseRows()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 6; ++number)
        QTest::addRow("exercise %d", number) << number;
}

} // namespace fixture
