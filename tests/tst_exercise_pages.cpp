/*
 * Tests the exercise pages from start to finish. Each test builds a fresh page set under the Czech
 * locale, reaches an exercise the way a student does, ticks boxes and presses the check button. It
 * then reads back which verdict labels, result labels and buttons are on screen. The helpers in
 * the anonymous namespace turn that screen state into lists: the ticked boxes, the rows showing
 * the wrong verdict, and whether a block of widgets is all shown or all hidden. Expected boxes,
 * verdict label numbers and result texts come from the exercise table; only the hand-picked
 * wrong-answer cases spell out box numbers.
 */
#include "exercise_table.h"
#include "page_set_fixture.h"
#include "user_locale.h"
#include "widgets/decimal_separator.h"
#include "widgets/text_label.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace fixture;

namespace {

// Searches all descendants, not only direct children, in the order findChildren returns them. The
// list comparisons in tickingClearsTheRestOfTheGroupOnly depend on that order, since they compare
// ordered lists.
QList<QCheckBox *> tickedBoxes(Page *page)
{
    QList<QCheckBox *> ticked;
    for (QCheckBox *b : page->findChildren<QCheckBox *>()) {
        if (b->isChecked())
            ticked << b;
    }
    return ticked;
}

// The rows that show "ŠPATNĚ"; fails when a row shows both verdicts or none.
QList<int> wrongRows(Page *page, const Exercise &exercise)
{
    QList<int> wrong;
    // Each entry of verdicts pairs the number of a row's right label with that of its wrong label,
    // and the returned row indexes start at 0. qFatal ends the whole test process, not just the
    // current test function.
    for (qsizetype row = 0; row < exercise.verdicts.size(); ++row) {
        const bool right = label(page, exercise.verdicts[row].first)->isVisible();
        const bool isWrong = label(page, exercise.verdicts[row].second)->isVisible();
        if (right == isWrong)
            qFatal("row %lld shows %s verdict", row, right ? "more than one" : "no");
        if (isWrong)
            wrong << int(row);
    }
    return wrong;
}

// Gives true for an empty list whichever value is asked, as std::all_of does on an empty range.
bool allVisible(const QList<QWidget *> &widgets, bool visible)
{
    return std::all_of(widgets.begin(), widgets.end(), [visible](QWidget *w) { return w->isVisible() == visible; });
}

// The expected wrong rows when nothing is ticked: six verdict pairs give {0, 1, 2, 3, 4, 5}.
QList<int> allRows(const Exercise &exercise)
{
    QList<int> rows;
    for (qsizetype i = 0; i < exercise.verdicts.size(); ++i)
        rows << int(i);
    return rows;
}

} // namespace

class ExercisePagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void solvedPageShowsVerdictsAndResults_data();
    void solvedPageShowsVerdictsAndResults();
    void wrongAnswers_data();
    void wrongAnswers();
    void tickingClearsTheRestOfTheGroupOnly();
    void spaceTicksTheFocusedBox();
    void symbolsAndPicturesTakeNoClicks();
    void aClickAnywhereOnAChoiceCounts_data();
    void aClickAnywhereOnAChoiceCounts();
    void launchResetsADirtyPage_data();
    void launchResetsADirtyPage();
    void secondCheckLeavesNoVerdictOfTheFirst();
    void afterSuccessTicksChangeNothing();
    void textKeepsTheSeparatorOfItsCheck();
    void hidingTheFocusedCheckButtonMovesFocusToTheFirstButton();
    void resultValueNeverCoversItsCaption_data();
    void resultValueNeverCoversItsCaption();
    void labelsOnScreenFitTheirText_data();
    void labelsOnScreenFitTheirText();
};

// Runs once before the first test, ahead of every page set that init creates.
void ExercisePagesTest::initTestCase()
{
    DecimalSeparator::watch(*qApp);
}

// Every test starts from a new page set under cs_CZ. A test that needs another locale switches it
// after this.
void ExercisePagesTest::init()
{
    QVERIFY(useLocale("cs_CZ.UTF-8"));
    createPageSet();
    startDrill();
}

void ExercisePagesTest::cleanup()
{
    destroyPageSet();
}

// Each exercise runs under four C library locales, two with a comma and two with a point: 24 rows
// in all.
void ExercisePagesTest::solvedPageShowsVerdictsAndResults_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QChar>("separator");
    // The C library is switched with the user's locale, as at the program's
    // start-up, so digits made by a locale-dependent call would show here.
    for (int number = 1; number <= 6; ++number) {
        QTest::addRow("exercise %d, cs_CZ", number) << number << QByteArray("cs_CZ.UTF-8") << QChar(',');
        QTest::addRow("exercise %d, de_DE", number) << number << QByteArray("de_DE.UTF-8") << QChar(',');
        QTest::addRow("exercise %d, C", number) << number << QByteArray("C") << QChar('.');
        QTest::addRow("exercise %d, en_US", number) << number << QByteArray("en_US.UTF-8") << QChar('.');
    }
}

void ExercisePagesTest::solvedPageShowsVerdictsAndResults()
{
    QFETCH(int, number);
    QFETCH(QByteArray, locale);
    QFETCH(QChar, separator);

    // The locale is switched before the exercise is launched and solved, so the results are
    // written under this row's locale and not under the cs_CZ set by init.
    QVERIFY(useLocale(locale.constData()));
    const Exercise &e = exercise(number);
    Page *page = launchAndSolve(number);

    QCOMPARE(wrongRows(page, e), QList<int>{});
    for (const auto &[right, wrong] : e.verdicts)
        QCOMPARE(label(page, right)->text(), right == 27 ? "SPRAVNĚ" : "SPRÁVNĚ");
    QVERIFY(allVisible(resultsBlock(page, e), true));
    for (qsizetype i = 0; i < e.resultLabels.size(); ++i) {
        QString expected = e.resultTexts[i];
        // The table's texts use a comma. Only a comma between two digits is swapped for the row's
        // separator, so under en_US "0,5" becomes "0.5", while any other comma stays.
        expected.replace(QRegularExpression("(\\d),(\\d)"), QStringLiteral("\\1%1\\2").arg(separator));
        QCOMPARE(control<TextLabel>(page, e.resultLabels[i])->text(), expected);
    }
    QVERIFY(control<QPushButton>(page, "Button3")->isHidden());
}

void ExercisePagesTest::wrongAnswers_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QList<int>>("wrong");

    for (int number = 1; number <= 6; ++number) {
        const QList<int> right = exercise(number).rightBoxes;
        QTest::addRow("exercise %d, nothing ticked", number) << number << QList<int>{} << allRows(exercise(number));
        for (int row = 0; row < right.size(); ++row) {
            // Its neighbour in the same group: the last box of a group leans left.
            QList<int> ticked = right;
            // Boxes come in groups of five, so a number divisible by 5 is the last of its group
            // and moves to the box before it: 10 becomes 9, while 2 becomes 3.
            ticked[row] += ticked[row] % 5 == 0 ? -1 : 1;
            QTest::addRow("exercise %d, row %d wrong", number, row + 1) << number << ticked << QList<int>{row};
        }
    }

    // Hand-picked mistakes, with the expected wrong rows counted from 0. With the right ticks {2,
    // 10, 13, 17, 22, 28}, ticking 12 for 13 makes row 2 wrong. In the next case, 11 for 10 plus a
    // missing tick in the third group makes rows 1 and 2 wrong.
    QTest::newRow("1: α's value marked λ") << 1 << QList<int>{2, 10, 12, 17, 22, 28} << QList<int>{2};
    QTest::newRow("1: F ticked in the row below its value") << 1 << QList<int>{2, 11, 17, 22, 28} << QList<int>{1, 2};
    QTest::newRow("1: T_s = 1/λ as step 1, where it is wrong")
        << 1 << QList<int>{2, 10, 13, 18, 22, 28} << QList<int>{3};
    QTest::newRow("1: T_α formula as step 1 and λ = 1/T_s as step 3")
        << 1 << QList<int>{2, 10, 13, 16, 22, 30} << QList<int>{3, 5};
    QTest::newRow("2: t ≥ instead of t ≤") << 2 << QList<int>{3, 7, 18, 25} << QList<int>{3};
    QTest::newRow("2: λ over ln[R(t)]") << 2 << QList<int>{3, 7, 18, 21} << QList<int>{3};
    QTest::newRow("2: T_s = 1/λ as step 2") << 2 << QList<int>{3, 7, 18, 22} << QList<int>{3};
    QTest::newRow("3: the asked λ marked for the given density") << 3 << QList<int>{1, 18, 25, 26} << QList<int>{0};
    QTest::newRow("3: t = T_s and T_s = 1/λ in swapped steps") << 3 << QList<int>{5, 17, 22, 26} << QList<int>{1, 2};
    QTest::newRow("3: λ = 1/T_s offered twice, wrong twice") << 3 << QList<int>{5, 18, 24, 30} << QList<int>{2, 3};
    QTest::newRow("4: 96 % marked λ") << 4 << QList<int>{3, 9, 19, 23} << QList<int>{1};
    QTest::newRow("4: λ = −ln(1 − F)/t as step 2") << 4 << QList<int>{3, 7, 19, 25} << QList<int>{3};
    QTest::newRow("5: 500 hours marked T_s") << 5 << QList<int>{3, 6, 19, 22} << QList<int>{0};
    QTest::newRow("5: the relation solved for T_α as step 1") << 5 << QList<int>{4, 6, 16, 22} << QList<int>{2};
    QTest::newRow("6: right formulas of steps 1 and 2 swapped")
        << 6 << QList<int>{1, 10, 20, 24, 27} << QList<int>{2, 3};
    QTest::newRow("6: λ ticked in row 2") << 6 << QList<int>{9, 17, 21, 27} << QList<int>{0, 1};
    QTest::newRow("6: the t of row 1") << 6 << QList<int>{2, 10, 17, 21, 27} << QList<int>{0};
}

void ExercisePagesTest::wrongAnswers()
{
    QFETCH(int, number);
    QFETCH(QList<int>, ticked);
    QFETCH(QList<int>, wrong);

    const Exercise &e = exercise(number);
    Page *page = launch(number);
    tick(page, ticked);
    clickButton(page, "Button3");

    QCOMPARE(wrongRows(page, e), wrong);
    // One wrong row keeps the whole results block hidden and leaves the check button on screen for
    // another try.
    QVERIFY(allVisible(resultsBlock(page, e), false));
    QVERIFY(control<QPushButton>(page, "Button3")->isVisible());
}

void ExercisePagesTest::tickingClearsTheRestOfTheGroupOnly()
{
    Page *page = launch(1);
    tick(page, {10, 2});
    clickButton(page, "Button3"); // verdicts on screen: they must stay as they are
    const QList<int> verdictsBefore = wrongRows(page, exercise(1));

    // Box 4 shares the group 1–5 with box 2, so ticking it unticks box 2 but leaves box 10 of the
    // next group. Clicking box 1 twice shows that a tick can be taken back, leaving its group with
    // no tick.
    clickBox(box(page, 4));
    QCOMPARE(tickedBoxes(page), (QList<QCheckBox *>{box(page, 4), box(page, 10)}));
    clickBox(box(page, 1));
    QCOMPARE(tickedBoxes(page), (QList<QCheckBox *>{box(page, 1), box(page, 10)}));
    clickBox(box(page, 1));
    QCOMPARE(tickedBoxes(page), QList<QCheckBox *>{box(page, 10)});
    // Clicking boxes does not run the check again: the verdicts of the earlier press stay as they
    // were, label 15 among them.
    QCOMPARE(wrongRows(page, exercise(1)), verdictsBefore);
    QVERIFY(label(page, 15)->isVisible());
}

void ExercisePagesTest::spaceTicksTheFocusedBox()
{
    Page *page = launch(1);
    // Boxes 10 and 7 both lie in the group 6–10, so a space on box 7 must move the tick there from
    // box 10.
    clickBox(box(page, 10));
    box(page, 7)->setFocus();
    QTest::keyClick(box(page, 7), Qt::Key_Space);
    QCOMPARE(tickedBoxes(page), QList<QCheckBox *>{box(page, 7)});
}

void ExercisePagesTest::symbolsAndPicturesTakeNoClicks()
{
    Page *page = launch(1);
    for (const char *name : {"Image1", "Label6", "Image10", "Image21"}) {
        auto *symbol = control<QWidget>(page, name);
        // The click goes to the page at the symbol's centre, so it reaches whatever child lies
        // there. None of these points may tick a box.
        QTest::mouseClick(page, Qt::LeftButton, {}, symbol->geometry().center());
    }
    QCOMPARE(tickedBoxes(page), QList<QCheckBox *>{});
}

void ExercisePagesTest::aClickAnywhereOnAChoiceCounts_data()
{
    QTest::addColumn<int>("exercise"); // 0 for the assignment list
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at");

    // Exercise 0 stands for the assignment list. Each choice gets four rows, one point just inside
    // each edge. For 17×17 these are (0,8), (16,8), (8,0) and (8,16); for CheckBox24, 9 pixels
    // high, the bottom point is (8,8).
    const struct {
        int exercise;
        const char *name;
        QSize size;
    } choices[] = {
        {1, "CheckBox1", {17, 17}},
        {4, "CheckBox24", {17, 9}},
        {0, "RadioButton1", {17, 17}},
    };
    for (const auto &choice : choices) {
        const int w = choice.size.width();
        const int h = choice.size.height();
        const std::pair<const char *, QPoint> edges[] = {
            {"left", {0, h / 2}}, {"right", {w - 1, h / 2}}, {"top", {w / 2, 0}}, {"bottom", {w / 2, h - 1}}};
        for (const auto &[edge, at] : edges)
            QTest::addRow("%s, %s edge", choice.name, edge) << choice.exercise << choice.name << choice.size << at;
    }
}

// A box or radio button ticks by a click on any pixel of its control, as a
// native one does, not only on its indicator.
void ExercisePagesTest::aClickAnywhereOnAChoiceCounts()
{
    QFETCH(int, exercise);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QPoint, at);

    // goTo counts Form1 as 0 and the list as 1, so exercise 0 maps to index 1 and exercise n to
    // index n + 1.
    QWidget *page = goTo(exercise ? exercise + 1 : 1);
    auto *choice = control<QAbstractButton>(page, name);
    // Checking the size first makes sure the edge points lie on the control itself, not outside
    // it.
    QCOMPARE(choice->size(), size);
    QVERIFY(!choice->isChecked());
    QTest::mouseClick(choice, Qt::LeftButton, {}, at);
    QVERIFY(choice->isChecked());
}

void ExercisePagesTest::launchResetsADirtyPage_data()
{
    addExerciseRows();
}

void ExercisePagesTest::launchResetsADirtyPage()
{
    QFETCH(int, number);
    const Exercise &e = exercise(number);
    Page *page = launchAndSolve(number);
    // For a right box from 1 to 5 this gives another box of the same group (2 gives 3, 5 gives 1),
    // leaving a stray tick on the solved page.
    tick(page, {e.rightBoxes.front() % 5 + 1});
    auto *statement = control<QPlainTextEdit>(page, "Memo1");
    statement->appendPlainText("moje poznamka");
    const QString typed = statement->toPlainText();
    const QString firstResult = control<TextLabel>(page, e.resultLabels.front())->text();
    clickButton(page, "Button2");

    // Launching again must clear the ticks, verdicts and results block. It must still keep the
    // note typed into the statement and the result label's earlier text.
    page = launch(number);
    QCOMPARE(tickedBoxes(page), QList<QCheckBox *>{});
    for (const auto &[right, wrong] : e.verdicts) {
        QVERIFY(!label(page, right)->isVisible());
        QVERIFY(!label(page, wrong)->isVisible());
    }
    QVERIFY(allVisible(resultsBlock(page, e), false));
    QVERIFY(control<QPushButton>(page, "Button3")->isVisible());
    QCOMPARE(statement->toPlainText(), typed);
    QCOMPARE(control<TextLabel>(page, e.resultLabels.front())->text(), firstResult);
}

void ExercisePagesTest::secondCheckLeavesNoVerdictOfTheFirst()
{
    const Exercise &e = exercise(1);
    Page *page = launch(1);
    // Box 1 in place of 2 makes only row 0 wrong. The second round ticks 2 and 9 in place of 10,
    // so row 0 turns right and row 1 wrong, and no verdict of the first round may remain.
    tick(page, {1, 10, 13, 17, 22, 28});
    clickButton(page, "Button3");
    QCOMPARE(wrongRows(page, e), QList<int>{0});

    tick(page, {2, 9});
    clickButton(page, "Button3");
    QCOMPARE(wrongRows(page, e), QList<int>{1});
    QVERIFY(allVisible(resultsBlock(page, e), false));
}

void ExercisePagesTest::afterSuccessTicksChangeNothing()
{
    const Exercise &e = exercise(1);
    Page *page = launchAndSolve(1);

    // The check button is hidden after success, so these ticks cannot bring a new check. Verdicts,
    // results and the first result's text must stay as the solve left them.
    tick(page, {2, 11, 30});
    QCOMPARE(wrongRows(page, e), QList<int>{});
    QVERIFY(allVisible(resultsBlock(page, e), true));
    QCOMPARE(label(page, 31)->text(), e.resultTexts.front());
    QVERIFY(control<QPushButton>(page, "Button3")->isHidden());
}

void ExercisePagesTest::textKeepsTheSeparatorOfItsCheck()
{
    // The result is read under the cs_CZ set by init. After switching to en_US, the label on
    // screen keeps its comma until a new solve writes it with a point.
    const QString underComma = exercise(5).resultTexts[1];
    Page *page = launchAndSolve(5);
    QCOMPARE(label(page, 33)->text(), underComma);

    QVERIFY(useLocale("en_US.UTF-8"));
    QCOMPARE(label(page, 33)->text(), underComma);

    page = launchAndSolve(5);
    QCOMPARE(label(page, 33)->text(), QString(underComma).replace(',', '.'));
}

void ExercisePagesTest::hidingTheFocusedCheckButtonMovesFocusToTheFirstButton()
{
    const Exercise &e = exercise(2);
    Page *page = launch(2);
    QVERIFY(QTest::qWaitForWindowActive(page));
    tick(page, e.rightBoxes);
    auto *check = control<QPushButton>(page, "Button3");
    check->setFocus();
    // Return on the focused check button solves the page and hides that button. The focus must
    // then land on the page's Button1, not be lost.
    QTest::keyClick(check, Qt::Key_Return);
    QVERIFY(check->isHidden());
    QCOMPARE(page->focusWidget()->objectName(), "Button1");
}

void ExercisePagesTest::resultValueNeverCoversItsCaption_data()
{
    addExerciseRows();
}

void ExercisePagesTest::resultValueNeverCoversItsCaption()
{
    QFETCH(int, number);
    const Exercise &e = exercise(number);
    Page *page = launchAndSolve(number);
    const QList<QWidget *> block = resultsBlock(page, e);
    // Takes the value at each odd index i and its caption at i + 1. Each value must sit on its
    // caption's row, start at x 240 or beyond and start right of the caption's last pixel.
    for (qsizetype i = 1; i < block.size(); i += 2) {
        QWidget *value = block[i];
        QWidget *caption = block[i + 1];
        QCOMPARE(value->y(), caption->y());
        QVERIFY(value->x() >= 240);
        QVERIFY2(value->x() > caption->geometry().right(), qPrintable(value->objectName()));
    }
}

void ExercisePagesTest::labelsOnScreenFitTheirText_data()
{
    addExerciseRows();
}

// Labels size themselves when they appear and when their caption changes on
// screen: the static texts, the verdicts and the results written by the check.
void ExercisePagesTest::labelsOnScreenFitTheirText()
{
    QFETCH(int, number);
    Page *page = launchAndSolve(number);
    // Covers every TextLabel under the page, but only those on screen. Hidden verdicts are
    // skipped, and fitsItsText allows up to two pixels beyond the text width.
    for (TextLabel *label : page->findChildren<TextLabel *>()) {
        if (label->isVisible())
            QVERIFY2(fitsItsText(label), qPrintable(QStringLiteral("%1: %2 pixels wide for a text of %3")
                                                        .arg(label->objectName())
                                                        .arg(label->width())
                                                        .arg(label->textWidth())));
    }
}

QTEST_MAIN(ExercisePagesTest)
#include "tst_exercise_pages.moc"
