#include "page_set_fixture.h"
#include "user_locale.h"
#include "pictures/picture_control.h"
#include "widgets/text_label.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace fixture;

namespace {

QString accessible(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(widget);
    return found ? found->text(text) : QString();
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

QAccessible::Role expectedRole(QWidget *control)
{
    if (qobject_cast<PictureControl *>(control))
        return QAccessible::Graphic;
    if (qobject_cast<QCheckBox *>(control))
        return QAccessible::CheckBox;
    if (qobject_cast<QRadioButton *>(control))
        return QAccessible::RadioButton;
    return QAccessible::Button;
}

QString focusedName()
{
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyChoiceAndPictureHasANameAndRole_data();
    void everyChoiceAndPictureHasANameAndRole();
    void boxesNameWhatTheyStandFor_data();
    void boxesNameWhatTheyStandFor();
    void verdictsNameTheirRow();
    void labelsAreReadByTheirText();
    void arrowKeysMoveWithinTheRadioGroup();
    void solvingWithTheKeyboardAlone();
};

void AccessibilityTest::init()
{
    QVERIFY(useLocale("cs_CZ.UTF-8"));
    createPageSet();
    Form1->showPage();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void AccessibilityTest::cleanup()
{
    destroyPageSet();
}

void AccessibilityTest::everyChoiceAndPictureHasANameAndRole_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < 8; ++page)
        QTest::addRow("Form%d", page + 1) << page;
}

// Form1 comes first: its logo is the first picture control of the process,
// the one that Qt would meet before the pictures' own accessible interface.
void AccessibilityTest::everyChoiceAndPictureHasANameAndRole()
{
    QFETCH(int, page);
    QList<QWidget *> controls;
    for (QWidget *child : allPages()[page]->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QAbstractButton *>(child) || qobject_cast<PictureControl *>(child))
            controls << child;
    }
    QVERIFY(!controls.isEmpty());
    for (QWidget *control : controls) {
        const QString name = accessible(control, QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(name != control->objectName(), qPrintable(control->objectName()));
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->role(), expectedRole(control));
    }
}

void AccessibilityTest::boxesNameWhatTheyStandFor_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("time") << 1 << 2 << "t – čas" << "1000 hodin";
    QTest::newRow("unreliability") << 1 << 10 << "F – pravděpodobnost poruchy" << "0,01";
    QTest::newRow("alpha picture") << 1 << 13 << "α – alfa" << "0,90";
    QTest::newRow("mean time picture") << 2 << 3 << "T_s – střední doba bezporuchového provozu" << "4000 hodin";
    QTest::newRow("density letter") << 3 << 5 << "f – hustota pravděpodobnosti poruch" << "0.0001818 [1/h]";
    QTest::newRow("guaranteed time") << 5 << 4 << "T_α – zaručená doba bezporuchového provozu" << "500 hodin";
    QTest::newRow("the small t of exercise 6") << 6 << 10 << "t – čas" << "500 [h]";
    QTest::newRow("reliability letter") << 4 << 7 << "R – pravděpodobnost bezporuchového provozu" << "96 %";
    QTest::newRow("failure rate picture") << 6 << 1 << "λ – intenzita poruch" << "0,00025 [1/h]";
    QTest::newRow("formula, step 1") << 1 << 17 << "λ = −(1/t) · ln(1 − F(t))" << "1. krok";
    QTest::newRow("formula, step 2") << 2 << 23 << "t ≤ −ln[R(t)] / λ" << "2. krok";
    QTest::newRow("formula, step 3") << 3 << 26 << "λ = f / e^(−λt)" << "3. krok";
    QTest::newRow("the mended formula") << 4 << 23 << "t = −ln[R(t)] / λ" << "2. krok";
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

void AccessibilityTest::verdictsNameTheirRow()
{
    ExercisePage *page = launch(1);
    clickButton(page, "Button3");
    auto *firstRowWrong = control<TextLabel>(page, "Label16");
    QCOMPARE(accessible(firstRowWrong, QAccessible::Name), "ŠPATNĚ");
    QCOMPARE(accessible(firstRowWrong, QAccessible::Description), "1000 hodin");
    QCOMPARE(accessible(control<TextLabel>(page, "Label27"), QAccessible::Description), "3. krok");
    QVERIFY(!QAccessible::queryAccessibleInterface(firstRowWrong)->state().invisible);
}

void AccessibilityTest::labelsAreReadByTheirText()
{
    for (Page *page : allPages()) {
        for (TextLabel *label : page->findChildren<TextLabel *>())
            QCOMPARE(accessible(label, QAccessible::Name), label->text());
    }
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

    QCOMPARE(control<TextLabel>(Form5, "Label31")->text(), "0,000494 [1/h]");
    QVERIFY(control<TextLabel>(Form5, "Label27")->isVisible());
    QVERIFY(control<QPushButton>(Form5, "Button3")->isHidden());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
