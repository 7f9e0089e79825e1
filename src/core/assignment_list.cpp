/*
 * Describes the assignment list page, Form2, from which the student picks one of six exercises.
 * The statements table holds each statement's memo position, the top of its radio button and its
 * lines. assignmentList builds a PageDescription from two fixed labels, then a memo and a radio
 * button for each table entry, then two buttons, and sets the tab order. The drill finds these
 * controls by name: on this page Button1 leads back to the main page, and Button2 opens the
 * exercise whose RadioButtonN is ticked.
 */
#include "core/page_set.h"

#include <array>

namespace core {

namespace {

// One statement as laid out on the list: the memo's top and height, the top of its radio button,
// and the memo's lines. The radio top equals the memo top for each statement except the fourth
// (memo at 232, button at 240).
struct Statement {
    int top;
    int height;
    int radioTop;
    std::vector<std::string> lines;
};

// Built on the first call as a function-local static and returned by const reference, so the loops
// below read the same table each time; index 0 to 5 stands for statements 1 to 6.
const std::array<Statement, 6> &statements()
{
    static const std::array<Statement, 6> all{{
        {56,
         49,
         56,
         {"Technický objekt, u kterého předpokládáme exponenciální rozdělení pravděpodobnosti poruch má v čase 1000 hodin bodový ",
          "odhad pravděpodobnosti poruch rovný hodnotě 0,01. Stanovte  bodový odhad střední doby bezporuchového provozu a ",
          "zaručenou dobu bezporuchového provozu s hodnotou alfa rovnou 0,90. "}},
        {120,
         49,
         120,
         {"Technický objekt, u kterého předpokládáme exponenciální rozdělení pravděpodobnosti poruch má poruchu v průměru jednou ",
          "za 4000 hodin. Určete dobu t tak. aby pravděpodobnost bezporuchového provozu, tohoto objektu, za tuto dobu, byla větší než",
          "0,96.  "}},
        {176,
         41,
         176,
         {"Pro technologický objekt, pro který platí exponenciální zákon rozdělení doby do poruchy stanovte intenzitu poruch, jestliže pro ",
          "čas rovný střední hodnotě mezi poruchami je hustota poruch tohoto objektu rovna  0,0001818 [1/h]."}},
        {232,
         41,
         240,
         {"Při spolehlivostní zkoušce souboru technologických objektů stejného typu, pro které platí exponenciální zákon rozdělení se ",
          "střední dobou bezporuchového provozu 250 000 hodin, určete dobu po kterou se 96% objektů souboru neporouchá.",
          ""}},
        {288,
         49,
         288,
         {"Zaručená doba bezporuchového provozu technologického objektu s\u00A0pravděpodobností 0,8 je 500 hodin. Platí-li pro tento ",
          "objekt exponenciální zákon rozdělení dob do poruchy určete hodnotu intenzity poruch a střední dobu bezporuchového ",
          "provozu."}},
        {344,
         49,
         344,
         {"Pro technologický objekt, pro který platí exponenciální zákon rozdělení doby do poruchy s\u00A0intenzitou poruch 0,00025 [1/h], ",
          "určete pravděpodobnost bezporuchového provozu a hustotu pravděpodobnosti poruch čas 500 hodin a střední dobu ",
          "bezporuchového provozu."}},
    }};
    return all;
}

// Gives the spoken name that a statement's memo and its radio button share, so that both are heard
// the same way; index 0 gives "Zadání 1".
std::string problem(int index)
{
    return "Zadání " + std::to_string(index + 1);
}

} // namespace

PageDescription assignmentList()
{
    PageDescription page{.name = "Form2", .window = {231, 119, 696, 508}, .spokenName = "Zadání příkladů"};
    page.controls = {
        {.kind = ControlKind::Label,
         .name = "Label1",
         .rect = {552, 16, 0, 20},
         .caption = "Bezporuchovost",
         .font = {16},
         .colour = Colour::Yellow},
        {.kind = ControlKind::Label,
         .name = "Label2",
         .rect = {24, 24, 0, 16},
         .caption = "Zaškrtnutím check boxu zvol zadání příkladu k řešení ",
         .font = {13},
         .colour = Colour::WindowBackground},
    };
    // The statements first, then the choice among them, as a screen reader
    // reads the page.
    for (int i = 0; i < 6; ++i) {
        // Each memo is named MemoN, with N one more than the index, sits at x 40 with width 609,
        // and takes its top and height from the table.
        const Statement &statement = statements()[i];
        page.controls.push_back({.kind = ControlKind::Memo,
                                 .name = "Memo" + std::to_string(i + 1),
                                 .rect = {40, statement.top, 609, statement.height},
                                 .lines = statement.lines,
                                 .colour = Colour::Lime,
                                 .spokenName = problem(i)});
    }
    // The radio buttons keep their names as captions, e.g. "RadioButton3", and these names are
    // what the drill looks up when Button2 launches an exercise.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "RadioButton" + std::to_string(i + 1);
        page.controls.push_back({.kind = ControlKind::RadioButton,
                                 .name = name,
                                 .rect = {16, statements()[i].radioTop, 17, 17},
                                 .caption = name,
                                 .spokenName = problem(i)});
    }
    // On this page the drill sends Button1 to the main page and has Button2 launch the ticked
    // exercise; with nothing ticked, Button2 does nothing.
    page.controls.push_back({.kind = ControlKind::Button,
                             .name = "Button1",
                             .rect = {232, 408, 129, 57},
                             .caption = "Zpět na hlavní stránku"});
    page.controls.push_back(
        {.kind = ControlKind::Button, .name = "Button2", .rect = {384, 408, 145, 57}, .caption = "Řešení příkladu"});
    // The drill gives the focus to the first entry, Button1, when the page is first shown or when
    // the control that last had the focus is hidden.
    page.tabOrder = {"Button1", "Memo1", "Button2", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"};
    // The six radio buttons come last in the tab order, from 1 to 6.
    for (int i = 1; i <= 6; ++i)
        page.tabOrder.push_back("RadioButton" + std::to_string(i));
    return page;
}

} // namespace core
