/*
 * Turns one exercise definition into the description of its page, and formats that exercise's
 * results. SchemeBuilder adds controls in reading order: the header, one row per given amount with
 * five check boxes beside their symbols, the step rows with formula pictures, the check button,
 * the hidden results and the back buttons. As it goes, it records the names the drill works by:
 * each row's group of five boxes, each judged row's right box and verdict labels, the results
 * heading and each result's label pair. shownResults computes the values and pairs each one's
 * displayed text with its spoken sentence.
 */
#include "core/exercise.h"

#include "core/pictures.h"
#include "core/spoken.h"
#include "core/text.h"

#include <map>

namespace core {

namespace {

// The x of the five boxes of every value row, from left to right; usualSymbols places each symbol
// about 24 px to the right of its box, e.g. box 128 and symbol 152.
constexpr std::array boxColumns{128, 192, 264, 336, 400};
// Value rows are 16 px apart, but their verdicts are 20 px apart, so with valueRowsTop at 200 the
// third row's boxes sit at 232 and its verdicts at 240.
constexpr int valueRowPitch = 16;
constexpr int valueVerdictPitch = 20;
// The x of the right and wrong verdict labels of every value row.
constexpr int rightVerdictLeft = 504;
constexpr int wrongVerdictLeft = 584;
// Where a result's value starts, unless its caption reaches further.
constexpr int valueColumn = 240;

// Label numbers of the step rows' captions and right verdicts.
constexpr std::array stepCaptionLabels{14, 23, 26};
// The wrong verdict of each step takes the next label number, so the steps' verdict pairs are
// Label21/22, Label24/25 and Label27/28.
constexpr std::array stepRightLabels{21, 24, 27};

// Caption and value labels of results 1 to 3; the third borrows the names
// of the third value row, which a page with three results does not have.
constexpr std::array<std::array<int, 2>, 3> resultLabels{{{30, 31}, {32, 33}, {5, 8}}};

const Font instructionFont{11, Weight::Bold};
const Font verdictFont{11, Weight::Bold};

// Joins the kind and the number, e.g. name("CheckBox", 7) gives "CheckBox7".
std::string name(const char *kind, int number)
{
    return kind + std::to_string(number);
}

// The third step's right verdict has always been written without the accent
// on A, on every page that has one; the students know it that way, so it
// stays.
constexpr int unaccentedVerdictLabel = 27;

// Label 27 is only ever the third step's right verdict, so only that label gets the unaccented
// spelling.
std::string rightVerdictText(int labelNumber)
{
    return labelNumber == unaccentedVerdictLabel ? "SPRAVNĚ" : "SPRÁVNĚ";
}

// What a value-row box stands for, in words, for those who cannot see the
// symbol beside it: the symbol as it is said, then the quantity it names.
// The letters f and F are told apart by their size, as the eye tells them.
std::string quantityName(const Symbol &symbol)
{
    // A null said means the picture's own spoken text is used; a null meaning means the symbol is
    // said alone, as alpha is.
    struct Quantity {
        const char *said;
        const char *meaning;
    };
    // at throws std::out_of_range for a picture or a letter that is missing from this table.
    static const std::map<std::string, Quantity, std::less<>> quantities{
        {"PicSymLambda", {nullptr, "intenzita poruch"}},
        {"PicSymTs", {nullptr, "střední doba bezporuchového provozu"}},
        {"PicSymTalpha", {nullptr, "zaručená doba bezporuchového provozu"}},
        {"PicSymAlpha", {nullptr, nullptr}},
        {"R", {"R", "pravděpodobnost bezporuchového provozu"}},
        {"f", {"malé f", "hustota pravděpodobnosti poruch"}},
        {"F", {"velké F", "pravděpodobnost poruchy"}},
        {"t", {"t", "čas"}},
    };
    // A symbol is treated as a picture whenever its picture name is set; otherwise it is looked up
    // by its letter.
    const bool isPicture = !symbol.picture.empty();
    const Quantity quantity = quantities.at(isPicture ? symbol.picture : symbol.letter);
    const std::string said = isPicture ? findPicture(symbol.picture)->spoken : quantity.said;
    // For example, the letter f gives "malé f, hustota pravděpodobnosti poruch".
    return quantity.meaning ? said + ", " + quantity.meaning : said;
}

// Row 1 takes CheckBox1 to 5, row 2 takes 6 to 10, and row 3 takes 11 to 15.
int firstBoxOfValueRow(int row)
{
    return 5 * (row - 1) + 1;
}

// The step boxes always start after the fifteen value-row numbers: step 1 takes CheckBox16 to 20,
// step 2 takes 21 to 25, and step 3 takes 26 to 30.
int firstBoxOfStep(int step)
{
    return 15 + 5 * (step - 1) + 1;
}

// Builds the page of one exercise control by control, in reading order.
class SchemeBuilder
{
public:
    // Both m_definition and the page's definition pointer refer to the caller's definition, which
    // the drill later dereferences to compute results, so it must outlive the page. The page is
    // named two past its exercise number, so exercise 1 becomes Form3.
    explicit SchemeBuilder(const ExerciseDefinition &definition)
        : m_definition(definition)
    {
        m_result.definition = &definition;
        m_result.page.name = "Form" + std::to_string(definition.number + 2);
        m_result.page.window = definition.window;
    }

    // Moves the result out, so each builder yields one page; exercisePage makes a fresh builder
    // for every call.
    ExercisePage build()
    {
        addHeader();
        for (std::size_t i = 0; i < m_definition.valueRows.size(); ++i)
            addValueRow(int(i) + 1, m_definition.valueRows[i]);
        addLabel(13, "Přiřaďte jednotlivým krokům řešení vztahy", m_definition.stepInstruction, 13, instructionFont,
                 Colour::White);
        for (std::size_t i = 0; i < m_definition.stepRows.size(); ++i)
            addStepRow(int(i) + 1, m_definition.stepRows[i]);
        // The check, what it found, then the ways back: as a screen reader
        // reads the page.
        addCheckButton();
        addResults();
        addBackButtons();
        addTabOrder();
        return std::move(m_result);
    }

private:
    // Returns the control as stored in the page, so that callers can set further fields on it.
    Control &add(Control control)
    {
        m_result.page.controls.push_back(std::move(control));
        return m_result.page.controls.back();
    }

    Control &addLabel(int number, std::string caption, Point topLeft, int height, Font font, Colour colour)
    {
        return add({.kind = ControlKind::Label,
                    .name = name("Label", number),
                    .rect = {topLeft.x, topLeft.y, 0, height},
                    .caption = std::move(caption),
                    .font = font,
                    .colour = colour});
    }

    Control &addBox(int number, Rect rect)
    {
        return add({.kind = ControlKind::CheckBox,
                    .name = name("CheckBox", number),
                    .rect = rect,
                    .caption = name("CheckBox", number)});
    }

    // The title "Zadání N" is also the page's spoken name, and the instruction sits 24 px above
    // the first value row.
    void addHeader()
    {
        const std::string title = "Zadání " + std::to_string(m_definition.number);
        m_result.page.spokenName = title;
        addLabel(1, title, {8, 8}, 20, {16, Weight::Bold}, Colour::Yellow);
        add({.kind = ControlKind::Memo,
             .name = "Memo1",
             .rect = {24, 32, m_definition.statementSize.width, m_definition.statementSize.height},
             .lines = m_definition.statement,
             .font = {13},
             .colour = Colour::Lime,
             // The page and its title label say "Zadání N" already.
             .spokenName = "Znění zadání"});
        Control &instruction = addLabel(2,
                                        "Číselné hodnotě ze zadaní přiřaďte zašktnutím check boxu příslušící "
                                        "značku spolehlivostní veličiny",
                                        {24, m_definition.valueRowsTop - 24}, 13, instructionFont, Colour::White);
        // The page keeps the instruction as it has always been written; a
        // screen reader would stumble over its two slips.
        instruction.spokenName = "Číselné hodnotě ze zadání přiřaďte zaškrtnutím check boxu příslušící značku "
                                 "spolehlivostní veličiny";
    }

    // Boxes and the given amount sit at valueRowsTop plus 16 px per row, and the given amount is
    // Label3, 4 or 5 for rows 1 to 3. Each box is named by its quantity and described by the row's
    // amount; judging replaces that description with the verdict, and the reset restores it from
    // spokenDescription.
    void addValueRow(int row, const ValueRow &definition)
    {
        const int top = m_definition.valueRowsTop + valueRowPitch * (row - 1);
        const std::string rowName = spoken::amount(definition.given);
        addLabel(2 + row, definition.given, {24, top}, 16, {13}, Colour::White).spokenName = rowName;

        std::array<std::string, 5> group;
        for (int i = 0; i < 5; ++i) {
            const Symbol &symbol = definition.symbols[i];
            Control &box = addBox(firstBoxOfValueRow(row) + i, {boxColumns[i], top, 17, 17});
            box.spokenName = quantityName(symbol);
            box.spokenDescription = rowName;
            group[i] = box.name;
            // The box says what its symbol stands for.
            if (symbol.picture.empty()) {
                add({.kind = ControlKind::Label,
                     .name = symbol.control,
                     .rect = {symbol.geometry.left, symbol.geometry.top, 0, symbol.geometry.height},
                     .caption = symbol.letter,
                     .font = symbol.letterFont,
                     .colour = Colour::White,
                     .decorative = true,
                     .passesClicks = true});
            } else {
                add({.kind = ControlKind::Picture,
                     .name = symbol.control,
                     .rect = symbol.geometry,
                     .caption = symbol.picture,
                     .decorative = true});
            }
        }
        // The groups and the judged rows are pushed in step, value rows first and then steps,
        // because the drill reads groups[row] together with rows[row] when it judges.
        m_result.groups.push_back(group);

        const int verdictTop = m_definition.valueRowsTop + valueVerdictPitch * (row - 1);
        // The value rows' verdicts are Label15/16, Label17/18 and Label19/20 for rows 1 to 3.
        addJudgedRow(definition.rightBox, 15 + 2 * (row - 1), {rightVerdictLeft, verdictTop},
                     {wrongVerdictLeft, verdictTop}, rowName);
    }

    void addStepRow(int step, const StepRow &definition)
    {
        // The captions of steps 1 and 2 sit 24 px above their boxes; the caption of step 3 sits 32
        // px above.
        const int captionDrop = step < 3 ? 24 : 32;
        const std::string stepName = std::to_string(step) + ". krok";
        addLabel(stepCaptionLabels[step - 1], stepName,
                 {m_definition.stepCaptionLeft, definition.boxesTop - captionDrop}, 13, {11}, Colour::White);

        std::array<std::string, 5> group;
        for (int i = 0; i < 5; ++i) {
            const StepChoice &choice = definition.choices[i];
            Control &box = addBox(firstBoxOfStep(step) + i,
                                  {choice.boxLeft, definition.boxesTop + choice.boxDrop, 17, choice.boxHeight});
            // The box reads out its formula.
            box.spokenName = findPicture(choice.picture)->spoken;
            box.spokenDescription = stepName;
            group[i] = box.name;
            // Formula pictures are numbered after the eight value-row symbol images: step 1 uses
            // Image9 to 13, step 2 uses Image14 to 18, and step 3 uses Image19 to 23.
            add({.kind = ControlKind::Picture,
                 .name = name("Image", 9 + 5 * (step - 1) + i),
                 .rect = choice.image,
                 .caption = choice.picture,
                 .decorative = true});
        }
        m_result.groups.push_back(group);

        const int left = m_definition.stepVerdictLeft;
        const int top = definition.boxesTop;
        // The right verdict sits 8 px above the boxes; the wrong verdict sits 16 px below them, or
        // 14 px below and 2 px further right for step 1.
        const Point wrongAt = step == 1 ? Point{left + 2, top + 14} : Point{left, top + 16};
        addJudgedRow(definition.rightBox, stepRightLabels[step - 1], {left, top - 8}, wrongAt, stepName);
    }

    void addJudgedRow(int rightBox, int rightLabel, Point rightAt, Point wrongAt, const std::string &rowName)
    {
        // Both verdicts start hidden; the drill's check hides both again and then shows the one
        // that fits.
        Control &right = addLabel(rightLabel, rightVerdictText(rightLabel), rightAt, 13, verdictFont, Colour::Yellow);
        right.shownAtStart = false;
        // A screen reader reading a verdict says which row it judges.
        right.spokenName = spoken::verdict(rowName, true);
        Control &wrong = addLabel(rightLabel + 1, "ŠPATNĚ", wrongAt, 13, verdictFont, Colour::Red);
        wrong.shownAtStart = false;
        wrong.spokenName = spoken::verdict(rowName, false);
        // The drill judges a row by whether its right box alone is ticked, then shows one of the
        // two verdict labels and uses the row name in its summary.
        m_result.rows.push_back(
            {name("CheckBox", rightBox), name("Label", rightLabel), name("Label", rightLabel + 1), rowName});
    }

    void addCheckButton()
    {
        // Button3 sits at x 464 on the buttons' line. The announcement control is 1 by 1 px at the
        // button's corner and starts hidden; the drill's Announce changes name it "Announcement".
        const Rect button{464, m_definition.buttonsTop, 137, 33};
        add({.kind = ControlKind::Button, .name = "Button3", .rect = button, .caption = "Kontrola řešení příkladu"});
        add({.kind = ControlKind::Announcement,
             .name = "Announcement",
             .rect = {button.left, button.top, 1, 1},
             .shownAtStart = false,
             .passesClicks = true});
    }

    void addResults()
    {
        // The heading sits 40 px above the buttons, and the results sit every 24 px below the
        // heading; with buttonsTop at 400, the heading is at 360 and the results are at 384, 408
        // and 432.
        const int headingTop = m_definition.buttonsTop - 40;
        Control &heading = addLabel(29, "Výsledky", {24, headingTop}, 13, {11, Weight::Bold}, Colour::Yellow);
        heading.shownAtStart = false;
        m_result.resultsHeading = heading.name;
        for (std::size_t i = 0; i < m_definition.results.size(); ++i) {
            const int top = headingTop + 24 * int(i + 1);
            // resultLabels gives label numbers for three results only, so a definition may carry
            // at most three.
            const auto [captionNumber, valueNumber] = resultLabels[i];
            Control &caption =
                addLabel(captionNumber, m_definition.results[i].caption, {24, top}, 13, {11}, Colour::White);
            caption.shownAtStart = false;
            // The value reads out the whole result, its quantity first.
            caption.decorative = true;
            // The value label starts with its own name as text, e.g. "Label31"; the drill's
            // showResults replaces it with the formatted result.
            Control &value = addLabel(valueNumber, name("Label", valueNumber), {valueColumn, top}, 13,
                                      {11, Weight::Bold}, Colour::White);
            value.shownAtStart = false;
            value.clearsCaption = caption.name;
            // The drill's reset treats the first two pairs as the usual block and hides any
            // further pairs before the check button is shown again.
            m_result.results.push_back({caption.name, value.name});
        }
    }

    void addBackButtons()
    {
        const int top = m_definition.buttonsTop;
        add({.kind = ControlKind::Button,
             .name = "Button2",
             .rect = {608, top, 145, 33},
             .caption = "Zpět na zadání příkladů"});
        add({.kind = ControlKind::Button,
             .name = "Button1",
             .rect = {760, top, 137, 33},
             .caption = "Zpět na hlavní stránku"});
    }

    void addTabOrder()
    {
        std::vector<std::string> &order = m_result.page.tabOrder;
        // A tab order given by the definition is used as it stands.
        order = m_definition.tabOrder;
        if (!order.empty())
            return;
        // By default the order is Button1, Button2 and Memo1, then every box row by row, then
        // Button3; the drill puts the focus on Button1 when the page first shows.
        order = {"Button1", "Button2", "Memo1"};
        for (const auto &group : m_result.groups)
            order.insert(order.end(), group.begin(), group.end());
        order.push_back("Button3");
    }

    const ExerciseDefinition &m_definition;
    ExercisePage m_result;
};

} // namespace

// The letter is left empty; quantityName and addValueRow decide between picture and letter by
// whether the picture name is empty.
Symbol pictureSymbol(std::string control, Rect geometry, std::string picture)
{
    return {std::move(control), geometry, std::move(picture), {}};
}

Symbol letterSymbol(std::string control, Rect geometry, std::string letter, Font font)
{
    return {std::move(control), geometry, {}, std::move(letter), font};
}

// The three usual symbol layouts of the value rows: row 1, row 2, and the layout that every other
// row gets. The symbols keep to columns near 152, 216, 288, 360 and 424, and their control names
// differ per row, e.g. Image1 to Image4 and Label6 in row 1.
std::array<Symbol, 5> usualSymbols(int row, int top)
{
    const auto lambda = [top](const char *control, int left) {
        return pictureSymbol(control, {left, top, 9, 17}, "PicSymLambda");
    };
    const auto alpha = [top](const char *control, int left) {
        return pictureSymbol(control, {left, top, 15, 17}, "PicSymAlpha");
    };
    const auto letterR = [top](const char *control, int left) {
        return letterSymbol(control, {left, top, 10, 16}, "R", {13});
    };
    const auto letterF = [top](const char *control, int left) {
        return letterSymbol(control, {left, top, 8, 16}, "F", {13});
    };
    const auto letterf = [top](const char *control, int left) {
        return letterSymbol(control, {left, top, 5, 16}, "f", {15, Weight::Bold});
    };
    switch (row) {
    case 1:
        return {lambda("Image1", 152), letterSymbol("Label6", {216, top, 3, 16}, "t", {15}),
                pictureSymbol("Image2", {288, top, 17, 17}, "PicSymTs"),
                pictureSymbol("Image3", {360, top, 17, 17}, "PicSymTalpha"), alpha("Image4", 425)};
    case 2:
        return {alpha("Image8", 153), letterR("Label7", 216), letterf("Label11", 288), lambda("Image7", 360),
                letterF("Label10", 424)};
    default:
        return {letterF("Label9", 152), lambda("Image6", 216), alpha("Image5", 289), letterR("Label8", 360),
                letterf("Label12", 424)};
    }
}

ExercisePage exercisePage(const ExerciseDefinition &definition)
{
    return SchemeBuilder(definition).build();
}

// computeResults must give at least one value per result, in the same order. Each value is
// formatted by its result's format with the given separator; the shown text wraps it in the prefix
// and suffix, and the spoken sentence gets the number after text::trimmed.
std::vector<ShownResult> shownResults(const ExerciseDefinition &definition, std::string_view separator)
{
    const std::vector<double> values = definition.computeResults();
    std::vector<ShownResult> shown;
    for (std::size_t i = 0; i < definition.results.size(); ++i) {
        const Result &result = definition.results[i];
        const std::string number = formatFixed(values[i], result.format, separator);
        shown.push_back({result.prefix + number + result.suffix,
                         spoken::result(result.caption, result.prefix, text::trimmed(number), result.suffix)});
    }
    return shown;
}

} // namespace core
