#include "exercise_table.h"
#include "page_set_fixture.h"
#include "user_locale.h"
#include "pictures/picture_control.h"
#include "widgets/accessibility.h"
#include "widgets/text_label.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace fixture;

namespace {

QString accessible(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
    return found ? found->text(text) : QString();
}

// The controls of a page as assistive technology meets them, in its order.
QList<QAccessibleInterface *> readable(Page *page)
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(page);
    QList<QAccessibleInterface *> controls;
    for (int i = 0; i < window->childCount(); ++i)
        controls << window->child(i);
    return controls;
}

// The page on screen with all it can show: an exercise solved.
Page *showAsAfterACheck(int page)
{
    if (page == 1)
        clickButton(Form1, "Button2");
    if (page >= 2)
        launchAndSolve(page - 1);
    return allPages()[page];
}

QList<QAccessibleInterface *> readableOnScreen(Page *page)
{
    QList<QAccessibleInterface *> shown = readable(page);
    shown.removeIf([](QAccessibleInterface *control) { return control->state().invisible; });
    return shown;
}

QAccessible::Role expectedRole(QObject *control)
{
    if (qobject_cast<PictureControl *>(control))
        return QAccessible::Graphic;
    if (qobject_cast<QCheckBox *>(control))
        return QAccessible::CheckBox;
    if (qobject_cast<QRadioButton *>(control))
        return QAccessible::RadioButton;
    if (qobject_cast<QPushButton *>(control))
        return QAccessible::Button;
    if (qobject_cast<TextLabel *>(control))
        return QAccessible::StaticText;
    if (qobject_cast<QPlainTextEdit *>(control))
        return QAccessible::EditableText;
    if (qobject_cast<Announcement *>(control))
        return QAccessible::Notification;
    return QAccessible::NoRole;
}

// Sends a key to whatever has the focus, as a keyboard does.
void press(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = {})
{
    for (int i = 0; i < times; ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, key, modifiers);
    }
}

QString focusedName()
{
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// The order in which controls gain the focus and come on screen. Qt tells
// assistive technology of both as they happen, in this order.
class ScreenWatcher : public QObject
{
public:
    ScreenWatcher() { qApp->installEventFilter(this); }

    QList<std::pair<QEvent::Type, QObject *>> seen;

    // The words of each announcement that came on screen.
    QStringList announcements() const
    {
        QStringList heard;
        for (const auto &[type, object] : seen) {
            if (type == QEvent::Show && qobject_cast<Announcement *>(object))
                heard << accessible(object, QAccessible::Name);
        }
        return heard;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::FocusIn)
            seen << std::pair(event->type(), watched);
        return false;
    }
};

// Characters that a Czech voice reads out by their names, or switches
// language for, instead of saying what they mean.
const QString unspeakable = QStringLiteral("–—_λα·[]/≤≥^()=<>\t");

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagesAreWindowsNamedByWhatTheyAre_data();
    void pagesAreWindowsNamedByWhatTheyAre();
    void everyControlReadHasANameAndRole_data();
    void everyControlReadHasANameAndRole();
    void wordsBesideABoxAreReadOnceByTheBox();
    void controlsAreReadInTheOrderOfThePage_data();
    void controlsAreReadInTheOrderOfThePage();
    void namesAreWrittenToBeHeard_data();
    void namesAreWrittenToBeHeard();
    void boxesNameWhatTheyStandFor_data();
    void boxesNameWhatTheyStandFor();
    void actionsOfAssistiveTechnologyTickByTheRule();
    void verdictsNameTheirRow();
    void resultsReadAsSentences_data();
    void resultsReadAsSentences();
    void everyCheckIsAnnounced_data();
    void everyCheckIsAnnounced();
    void announcementComesAfterTheFocusMoves();
    void aFreshPageHasNoAnnouncement();
    void arrowKeysMoveWithinTheRadioGroup();
    void solvingWithTheKeyboardAlone();
};

void AccessibilityTest::init()
{
    QVERIFY(useLocale("cs_CZ.UTF-8"));
    createPageSet();
    startDrill();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void AccessibilityTest::cleanup()
{
    destroyPageSet();
}

void AccessibilityTest::pagesAreWindowsNamedByWhatTheyAre_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("Form1") << 0 << "Hlavní stránka";
    QTest::newRow("Form2") << 1 << "Zadání příkladů";
    for (int exercise = 1; exercise <= 6; ++exercise)
        QTest::addRow("Form%d", exercise + 2) << exercise + 1 << QStringLiteral("Zadání %1").arg(exercise);
}

void AccessibilityTest::pagesAreWindowsNamedByWhatTheyAre()
{
    QFETCH(int, page);
    QFETCH(QString, name);
    Page *shown = allPages()[page];
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(shown);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), name);
    // The caption on screen stays as it has always been.
    QCOMPARE(shown->windowTitle(), QStringLiteral("Form%1").arg(page + 1));
}

void AccessibilityTest::everyControlReadHasANameAndRole_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < 8; ++page)
        QTest::addRow("Form%d", page + 1) << page;
}

// Form1 comes first: its logo is the first picture control of the process,
// the one that Qt would meet before the pictures' own accessible interface.
// On an exercise page the verdicts and results are shown, as after a check.
void AccessibilityTest::everyControlReadHasANameAndRole()
{
    QFETCH(int, page);
    Page *shown = showAsAfterACheck(page);
    const QList<QAccessibleInterface *> controls = readableOnScreen(shown);
    QVERIFY(!controls.isEmpty());
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(shown);
    for (QAccessibleInterface *control : controls) {
        const QString objectName = control->object()->objectName();
        QVERIFY2(!control->text(QAccessible::Name).isEmpty(), qPrintable(objectName));
        QVERIFY2(control->text(QAccessible::Name) != objectName, qPrintable(objectName));
        QCOMPARE(control->role(), expectedRole(control->object()));
        QCOMPARE(control->parent()->object(), shown);
        QCOMPARE(window->indexOfChild(control), int(readable(shown).indexOf(control)));
    }
}

// A symbol or formula beside a box is said by the box, and a result's
// caption by its value: none of them is read a second time on its own. They
// stay on screen all the same.
void AccessibilityTest::wordsBesideABoxAreReadOnceByTheBox()
{
    Page *page = launchAndSolve(1);
    QStringList leftOut;
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (accessibility::isDecorative(child)) {
            QVERIFY2(child->isVisible(), qPrintable(child->objectName()));
            leftOut << child->objectName();
        }
    }
    // The 15 symbols of the value rows, the 15 formulas of the steps and the
    // two result captions.
    QCOMPARE(leftOut.size(), 32);
    QVERIFY(leftOut.contains("Image1"));  // λ of the first row
    QVERIFY(leftOut.contains("Label6"));  // the letter t of the first row
    QVERIFY(leftOut.contains("Image23")); // a formula of the third step
    QVERIFY(leftOut.contains("Label30")); // the first result's caption
    for (QAccessibleInterface *control : readable(page))
        QVERIFY2(!leftOut.contains(control->object()->objectName()), qPrintable(control->object()->objectName()));

    // Nothing on screen is read twice: no two controls of a kind share their
    // words. (The statement box is named by the title above it.)
    QSet<QString> heard;
    for (QAccessibleInterface *control : readableOnScreen(page)) {
        const QString words = QStringLiteral("%1|%2|%3")
                                  .arg(control->text(QAccessible::Name), control->text(QAccessible::Description))
                                  .arg(int(control->role()));
        QVERIFY2(!heard.contains(words), qPrintable(words));
        heard << words;
    }
}

void AccessibilityTest::controlsAreReadInTheOrderOfThePage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("main page") << 0
                               << QStringList{"Label1", "Label3", "Label4", "Label2", "Image1", "Button2", "Button1"};
    QTest::newRow("list: the statements, then the choice")
        << 1 << QStringList{"Label1", "Label2", "Memo1", "Memo6", "RadioButton1", "RadioButton6", "Button1", "Button2"};
    // Each row with its verdicts, then the check, what it found and the ways
    // back.
    QTest::newRow("exercise 1") << 2
                                << QStringList{"Label1",    "Memo1",        "Label2",     "Label3",     "CheckBox1",
                                               "CheckBox5", "Label15",      "Label16",    "Label4",     "CheckBox6",
                                               "Label13",   "Label14",      "CheckBox16", "CheckBox20", "Label21",
                                               "Label22",   "Label23",      "CheckBox30", "Label27",    "Label28",
                                               "Button3",   "Announcement", "Label29",    "Label31",    "Label33",
                                               "Button2",   "Button1"};
}

void AccessibilityTest::controlsAreReadInTheOrderOfThePage()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    QStringList read;
    for (QAccessibleInterface *control : readable(showAsAfterACheck(page)))
        read << control->object()->objectName();
    qsizetype at = -1;
    for (const QString &name : order) {
        const qsizetype next = read.indexOf(name);
        QVERIFY2(next > at, qPrintable(name + " is out of order in " + read.join(' ')));
        at = next;
    }
}

void AccessibilityTest::namesAreWrittenToBeHeard_data()
{
    everyControlReadHasANameAndRole_data();
}

void AccessibilityTest::namesAreWrittenToBeHeard()
{
    QFETCH(int, page);
    Page *shown = showAsAfterACheck(page);
    QStringList said{accessible(shown, QAccessible::Name)};
    for (QAccessibleInterface *control : readable(shown))
        said << control->text(QAccessible::Name) << control->text(QAccessible::Description);
    for (const QString &words : said) {
        for (QChar symbol : unspeakable)
            QVERIFY2(!words.contains(symbol), qPrintable(QStringLiteral("%1 in \"%2\"").arg(symbol, words)));
    }
}

void AccessibilityTest::boxesNameWhatTheyStandFor_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // Every box of every row, as the exercises' descriptions name them.
    for (const core::ExercisePage &page : core::exercisePages()) {
        for (std::size_t row = 0; row < page.groups.size(); ++row) {
            for (const std::string &box : page.groups[row]) {
                QTest::addRow("exercise %d, %s", page.definition->number, box.c_str())
                    << page.definition->number << numberOf(box)
                    << QString::fromStdString(page.page.find(box)->spokenName)
                    << QString::fromStdString(page.rows[row].spokenName);
            }
        }
    }
}

void AccessibilityTest::boxesNameWhatTheyStandFor()
{
    QFETCH(int, exercise);
    QFETCH(int, box);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QCheckBox *checkBox = fixture::box(exercisePage(exercise), box);
    QCOMPARE(accessible(checkBox, QAccessible::Name), name);
    QCOMPARE(accessible(checkBox, QAccessible::Description), description);
}

// A screen reader ticks a box through the action the box offers, which
// Qt carries out without a click; the row keeps one tick all the same.
void AccessibilityTest::actionsOfAssistiveTechnologyTickByTheRule()
{
    Page *page = launch(1);
    for (int number : {1, 2}) {
        QAccessibleInterface *accessibleBox = QAccessible::queryAccessibleInterface(box(page, number));
        accessibleBox->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(box(page, number)->isChecked());
    }
    QVERIFY(!box(page, 1)->isChecked());
}

void AccessibilityTest::verdictsNameTheirRow()
{
    Page *page = launch(1);
    tick(page, {2, 10, 13, 17, 22, 28});
    clickBox(box(page, 1));
    clickButton(page, "Button3");
    auto *firstRowWrong = label(page, 16);
    QVERIFY(firstRowWrong->isVisible());
    QCOMPARE(accessible(firstRowWrong, QAccessible::Name), "1000 hodin: ŠPATNĚ");
    QVERIFY(!QAccessible::queryAccessibleInterface(firstRowWrong)->state().invisible);
    // Shown without its accent, said as the word it is.
    QVERIFY(label(page, 27)->isVisible());
    QCOMPARE(label(page, 27)->text(), "SPRAVNĚ");
    QCOMPARE(accessible(label(page, 27), QAccessible::Name), "3. krok: SPRÁVNĚ");
    // Each box of a row carries its verdict, heard without leaving the row.
    QCOMPARE(accessible(box(page, 1), QAccessible::Description), "1000 hodin: ŠPATNĚ");
    QCOMPARE(accessible(box(page, 5), QAccessible::Description), "1000 hodin: ŠPATNĚ");
    QCOMPARE(accessible(box(page, 26), QAccessible::Description), "3. krok: SPRÁVNĚ");
}

void AccessibilityTest::resultsReadAsSentences_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= core::exerciseCount; ++number)
        QTest::addRow("exercise %d", number) << number;
}

void AccessibilityTest::resultsReadAsSentences()
{
    QFETCH(int, number);
    Page *page = launchAndSolve(number);
    const Exercise &solved = exercise(number);
    for (qsizetype i = 0; i < solved.resultLabels.size(); ++i) {
        auto *value = control<TextLabel>(page, solved.resultLabels[i]);
        QCOMPARE(value->text(), solved.resultTexts[i]);
        QCOMPARE(accessible(value, QAccessible::Name), solved.resultSentences[i]);
    }
}

void AccessibilityTest::everyCheckIsAnnounced_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QString>("announcement");
    QTest::newRow("nothing ticked") << 3 << QList<int>{}
                                    << "Správně 0 řádků, špatně 4: 0.0001818 za hodinu, 1. krok, 2. krok, 3. krok.";
    QTest::newRow("one row right") << 3 << QList<int>{5, 17} << "Správně 1 řádek, špatně 3: 1. krok, 2. krok, 3. krok.";
    QTest::newRow("three of six") << 1 << QList<int>{2, 10, 13}
                                  << "Správně 3 řádky, špatně 3: 1. krok, 2. krok, 3. krok.";
    QTest::newRow("five of six") << 1 << QList<int>{2, 10, 13, 17, 22} << "Správně 5 řádků, špatně 1: 3. krok.";
    QTest::newRow("all four") << 3 << exercise(3).rightBoxes
                              << "Správně všechny 4 řádky. Výsledky: " + exercise(3).resultSentences.join(' ');
    QTest::newRow("all five") << 6 << exercise(6).rightBoxes
                              << "Správně všech 5 řádků. Výsledky: " + exercise(6).resultSentences.join(' ');
}

// Each press of the check button is spoken, the same words again included:
// screen readers speak a notification as it comes on screen.
void AccessibilityTest::everyCheckIsAnnounced()
{
    QFETCH(int, number);
    QFETCH(QList<int>, ticked);
    QFETCH(QString, announcement);
    Page *page = launch(number);
    tick(page, ticked);
    ScreenWatcher watcher;

    auto *checkButton = control<QPushButton>(page, "Button3");
    QTest::mouseClick(checkButton, Qt::LeftButton);
    QCOMPARE(watcher.announcements(), QStringList{announcement});
    if (checkButton->isVisible()) {
        QTest::mouseClick(checkButton, Qt::LeftButton);
        QCOMPARE(watcher.announcements(), QStringList(2, announcement));
    }
    auto *summary = control<Announcement>(page, "Announcement");
    QCOMPARE(accessible(summary, QAccessible::Name), announcement);
    QCOMPARE(QAccessible::queryAccessibleInterface(summary)->role(), QAccessible::Notification);
}

// A solved page moves the focus off the check button, which it hides; what
// is said of the new focus must not cut the results short.
void AccessibilityTest::announcementComesAfterTheFocusMoves()
{
    Page *page = launch(2);
    QVERIFY(QTest::qWaitForWindowActive(page));
    tick(page, exercise(2).rightBoxes);
    control<QPushButton>(page, "Button3")->setFocus();
    ScreenWatcher watcher;
    press(Qt::Key_Return);

    QCOMPARE(focusedName(), "Button1");
    const auto focused = std::find(watcher.seen.begin(), watcher.seen.end(),
                                   std::pair(QEvent::FocusIn, static_cast<QObject *>(QApplication::focusWidget())));
    const auto announced = std::find_if(watcher.seen.begin(), watcher.seen.end(), [](const auto &seen) {
        return seen.first == QEvent::Show && qobject_cast<Announcement *>(seen.second);
    });
    QVERIFY(focused != watcher.seen.end());
    QVERIFY(announced != watcher.seen.end());
    QVERIFY(focused < announced);
}

void AccessibilityTest::aFreshPageHasNoAnnouncement()
{
    Page *page = launch(1);
    clickButton(page, "Button3");
    auto *summary = control<Announcement>(page, "Announcement");
    QVERIFY(summary->isVisible());
    clickButton(page, "Button2");
    launch(1);
    QVERIFY(summary->isHidden());
    QVERIFY(accessible(summary, QAccessible::Name).isEmpty());
}

void AccessibilityTest::arrowKeysMoveWithinTheRadioGroup()
{
    clickButton(Form1, "Button2");
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    auto *first = control<QRadioButton>(Form2, "RadioButton1");
    first->setFocus();
    press(Qt::Key_Space);
    QVERIFY(first->isChecked());
    press(Qt::Key_Down, 2);
    QCOMPARE(focusedName(), "RadioButton3");
    QVERIFY(control<QRadioButton>(Form2, "RadioButton3")->isChecked());
    press(Qt::Key_Up);
    QVERIFY(control<QRadioButton>(Form2, "RadioButton2")->isChecked());
    QVERIFY(!control<QRadioButton>(Form2, "RadioButton3")->isChecked());
}

void AccessibilityTest::solvingWithTheKeyboardAlone()
{
    QCOMPARE(focusedName(), "Button1");
    press(Qt::Key_Tab);
    press(Qt::Key_Space); // Příklady k procvičení
    QVERIFY(QTest::qWaitForWindowActive(Form2));

    // Button1, Memo1, Button2, Memo2 … Memo6, then the radio group.
    press(Qt::Key_Tab, 8);
    QCOMPARE(focusedName(), "RadioButton1");
    press(Qt::Key_Space);
    press(Qt::Key_Down, 2);
    QCOMPARE(focusedName(), "RadioButton3");
    press(Qt::Key_Tab, 3);
    QCOMPARE(focusedName(), "Button2");
    press(Qt::Key_Return); // Řešení příkladu
    QVERIFY(QTest::qWaitForWindowActive(Form5));
    QCOMPARE(focusedName(), "Button1");

    // Button1, Button2, Memo1, CheckBox1 … CheckBox5, CheckBox16 … CheckBox30, Button3.
    press(Qt::Key_Tab, 7);
    QCOMPARE(focusedName(), "CheckBox5");
    press(Qt::Key_Space);
    press(Qt::Key_Tab, 3);
    QCOMPARE(focusedName(), "CheckBox18");
    press(Qt::Key_Space);
    press(Qt::Key_Tab, 7);
    QCOMPARE(focusedName(), "CheckBox25");
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    press(Qt::Key_Tab, 5);
    QCOMPARE(focusedName(), "Button3");
    press(Qt::Key_Return);

    QCOMPARE(control<TextLabel>(Form5, "Label31")->text(), exercise(3).resultTexts.front());
    QVERIFY(control<TextLabel>(Form5, "Label27")->isVisible());
    QVERIFY(control<QPushButton>(Form5, "Button3")->isHidden());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
