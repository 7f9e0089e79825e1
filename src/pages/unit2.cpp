#include "pages/unit2.h"

#include "pages/unit3.h"
#include "pages/unit4.h"
#include "pages/unit5.h"
#include "pages/unit6.h"
#include "pages/unit7.h"
#include "pages/unit8.h"
#include "widgets/choice_button.h"
#include "widgets/memo.h"
#include "widgets/navigation.h"
#include "widgets/style.h"
#include "widgets/text_label.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>

TForm2 *Form2 = nullptr;

namespace {

struct Statement {
    int top;
    int height;
    int radioTop;
    QStringList lines;
};

const std::array<Statement, 6> &statements()
{
    static const std::array<Statement, 6> all{{
        {56, 49, 56,
         {"Technický objekt, u kterého předpokládáme exponenciální rozdělení pravděpodobnosti poruch má v čase 1000 hodin bodový ",
          "odhad pravděpodobnosti poruch rovný hodnotě 0,01. Stanovte  bodový odhad střední doby bezporuchového provozu a ",
          "zaručenou dobu bezporuchového provozu s hodnotou alfa rovnou 0,90. "}},
        {120, 49, 120,
         {"Technický objekt, u kterého předpokládáme exponenciální rozdělení pravděpodobnosti poruch má poruchu v průměru jednou ",
          "za 4000 hodin. Určete dobu t tak. aby pravděpodobnost bezporuchového provozu, tohoto objektu, za tuto dobu, byla větší než",
          "0,96.  "}},
        {176, 41, 176,
         {"Pro technologický objekt, pro který platí exponenciální zákon rozdělení doby do poruchy stanovte intenzitu poruch, jestliže pro ",
          "čas rovný střední hodnotě mezi poruchami je hustota poruch tohoto objektu rovna  0,0001818 [1/h]."}},
        {232, 41, 240,
         {"Při spolehlivostní zkoušce souboru technologických objektů stejného typu, pro které platí exponenciální zákon rozdělení se ",
          "střední dobou bezporuchového provozu 250 000 hodin, určete dobu po kterou se 96% objektů souboru neporouchá.",
          ""}},
        {288, 49, 288,
         {"Zaručená doba bezporuchového provozu technologického objektu s\u00A0pravděpodobností 0,8 je 500 hodin. Platí-li pro tento ",
          "objekt exponenciální zákon rozdělení dob do poruchy určete hodnotu intenzity poruch a střední dobu bezporuchového ",
          "provozu."}},
        {344, 49, 344,
         {"Pro technologický objekt, pro který platí exponenciální zákon rozdělení doby do poruchy s\u00A0intenzitou poruch 0,00025 [1/h], ",
          "určete pravděpodobnost bezporuchového provozu a hustotu pravděpodobnosti poruch čas 500 hodin a střední dobu ",
          "bezporuchového provozu."}},
    }};
    return all;
}

QString problem(int index)
{
    return QStringLiteral("Zadání %1").arg(index + 1);
}

} // namespace

TForm2::TForm2()
    : Page({"Form2", 231, 119, 696, 508})
{
    setAccessibleName(QStringLiteral("Zadání příkladů"));
    new TextLabel(QStringLiteral("Label1"), QStringLiteral("Bezporuchovost"), {552, 16}, 20,
                  style::font(16), style::yellow, this);
    new TextLabel(QStringLiteral("Label2"),
                  QStringLiteral("Zaškrtnutím check boxu zvol zadání příkladu k řešení "), {24, 24},
                  16, style::font(13), QApplication::palette().color(QPalette::Base), this);

    // The statements first, then the choice among them, as a screen reader
    // reads the page.
    QList<QWidget *> memos;
    for (int i = 0; i < 6; ++i) {
        const Statement &statement = statements()[i];
        memos << new Memo(QStringLiteral("Memo%1").arg(i + 1), statement.lines,
                          {40, statement.top, 609, statement.height}, 11, this);
        memos.back()->setAccessibleName(problem(i));
    }
    for (int i = 0; i < 6; ++i) {
        const QString radioName = QStringLiteral("RadioButton%1").arg(i + 1);
        m_radioButtons[i] = new ChoiceRadio(radioName, this);
        m_radioButtons[i]->setObjectName(radioName);
        m_radioButtons[i]->setAccessibleName(problem(i));
        m_radioButtons[i]->setGeometry(16, statements()[i].radioTop, 17, 17);
    }

    QPushButton *back = addButton("Button1", QStringLiteral("Zpět na hlavní stránku"), {232, 408, 129, 57});
    QPushButton *launch = addButton("Button2", QStringLiteral("Řešení příkladu"), {384, 408, 145, 57});
    connect(back, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(launch, &QPushButton::clicked, this, &TForm2::Button2Click);

    QList<QWidget *> order{back, memos[0], launch};
    order << memos.mid(1);
    for (QRadioButton *radio : m_radioButtons)
        order << radio;
    setTabChain(order);
}

void TForm2::Button1Click()
{
    navigation::toMainPage(this);
}

void TForm2::Button2Click()
{
    const std::array<ExercisePage *, 6> exercisePages{Form3, Form4, Form5, Form6, Form7, Form8};
    for (int i = 0; i < 6; ++i) {
        if (m_radioButtons[i]->isChecked()) {
            ExercisePage *page = exercisePages[i];
            navigation::changePage(this, page, [page] { page->reset(); });
            return;
        }
    }
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // Closing the list by its frame must not leave the program with no window.
    event->ignore();
    Button1Click();
}
