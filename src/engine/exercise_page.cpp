/*
 * Builds the page of one exercise from its definition: the statement, value rows and step rows of
 * five check boxes each, the verdict labels for each row, the check button, result lines and two
 * buttons back. Controls are named by kind and number, such as Label13 or CheckBox16, and are
 * looked up by those names. In each row's group, ticking one box unticks the others, and each
 * judged row records its right box and its two verdicts. The check shows one verdict per row. Only
 * when every row is right does it fill in the computed results and hide the check button, then it
 * announces a summary.
 */
#include "engine/exercise_page.h"

#include "engine/spoken.h"
#include "pictures/picture_catalogue.h"
#include "pictures/picture_control.h"
#include "widgets/accessibility.h"
#include "widgets/choice_button.h"
#include "widgets/decimal_separator.h"
#include "widgets/memo.h"
#include "widgets/navigation.h"
#include "widgets/platform.h"
#include "widgets/text_label.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHash>
#include <QPushButton>

namespace {

using style::Weight;

// These are the left edges of the five boxes in every value row.
constexpr std::array boxColumns{128, 192, 264, 336, 400};
// Value rows stand 16 pixels apart but their verdicts 20 apart, so row 2 has its boxes at
// valueRowsTop + 16 and its verdicts at valueRowsTop + 20.
constexpr int valueRowPitch = 16;
constexpr int valueVerdictPitch = 20;
constexpr int rightVerdictLeft = 504;
// Where a result's value starts, unless its caption reaches further.
constexpr int valueColumn = 240;
constexpr int wrongVerdictLeft = 584;

// Label numbers of the step rows' captions and right verdicts.
constexpr std::array stepCaptionLabels{14, 23, 26};
constexpr std::array stepRightLabels{21, 24, 27};

// Caption and value labels of results 1 to 3; the third borrows the names
// of the third value row, which a page with three results does not have.
constexpr std::array<std::array<int, 2>, 3> resultLabels{{{30, 31}, {32, 33}, {5, 8}}};
constexpr int resultsInUsualBlock = 2;

// Joins a kind and a number into a control name, for example "Label" and 13 give "Label13".
QString name(const char *kind, int number)
{
    return QString::fromLatin1(kind) + QString::number(number);
}

// The third step's right verdict has always been written without the accent
// on A, on every page that has one; the students know it that way, so it
// stays.
constexpr int unaccentedVerdictLabel = 27;

QString rightVerdictText(int labelNumber)
{
    return labelNumber == unaccentedVerdictLabel ? QStringLiteral("SPRAVNĚ")
                                                 : QStringLiteral("SPRÁVNĚ");
}

// What a value-row box stands for, in words, for those who cannot see the
// symbol beside it: the symbol as it is said, then the quantity it names.
// The letters f and F are told apart by their size, as the eye tells them.
QString quantityName(const Symbol &symbol)
{
    struct Quantity {
        const char *said;
        const char *meaning;
    };
    static const QHash<QString, Quantity> quantities{
        {QStringLiteral("PicSymLambda"), {nullptr, "intenzita poruch"}},
        {QStringLiteral("PicSymTs"), {nullptr, "střední doba bezporuchového provozu"}},
        {QStringLiteral("PicSymTalpha"), {nullptr, "zaručená doba bezporuchového provozu"}},
        {QStringLiteral("PicSymAlpha"), {nullptr, nullptr}},
        {QStringLiteral("R"), {"R", "pravděpodobnost bezporuchového provozu"}},
        {QStringLiteral("f"), {"malé f", "hustota pravděpodobnosti poruch"}},
        {QStringLiteral("F"), {"velké F", "pravděpodobnost poruchy"}},
        {QStringLiteral("t"), {"t", "čas"}},
    };
    // A symbol with a picture is looked up by its picture name and one without by its letter, so
    // "f" and "F" reach different entries.
    const bool isPicture = !symbol.picture.isEmpty();
    const Quantity quantity = quantities.value(isPicture ? symbol.picture : symbol.letter);
    const QString said = isPicture ? pictures::find(symbol.picture)->spoken : QString::fromUtf8(quantity.said);
    // An entry with no meaning, such as the alpha picture, gives only the spoken symbol; letter R
    // gives "R, pravděpodobnost bezporuchového provozu".
    return quantity.meaning ? said + QStringLiteral(", ") + QString::fromUtf8(quantity.meaning) : said;
}

int firstBoxOfValueRow(int row)
{
    // Value rows own CheckBox1 to CheckBox15: row 1 starts at 1, row 2 at 6 and row 3 at 11.
    return 5 * (row - 1) + 1;
}

int firstBoxOfStep(int step)
{
    // Step boxes follow the value rows: step 1 starts at CheckBox16, step 2 at 21 and step 3 at
    // 26.
    return 15 + 5 * (step - 1) + 1;
}

// A caption longer than the value column would lose its "=" under the value,
// which then reads as a minus sign: such a value moves right of its caption.
void placeValue(TextLabel *value, TextLabel *caption)
{
    // A caption at x 24 that is 250 pixels wide moves its value from 240 to 274.
    value->move(std::max(valueColumn, caption->x() + caption->textWidth()), value->y());
}

} // namespace

ExercisePage::ExercisePage(const ExerciseDefinition &definition)
    : Page(definition.window)
    , m_definition(definition)
{
    addHeader();
    for (std::size_t i = 0; i < definition.valueRows.size(); ++i)
        addValueRow(int(i) + 1, definition.valueRows[i]);
    addLabel(13, QStringLiteral("Přiřaďte jednotlivým krokům řešení vztahy"),
             definition.stepInstruction, 13, style::font(11, Weight::Bold), style::white);
    for (std::size_t i = 0; i < definition.stepRows.size(); ++i)
        addStepRow(int(i) + 1, definition.stepRows[i]);
    // Controls are made in the order in which a screen reader reads them:
    // the check, what it found, then the ways back.
    addCheckButton();
    addResults();
    addBackButtons();
    // The tab order is set once every control exists, because it finds them by name; reset comes
    // after it so the page opens with nothing ticked and no verdict or result shown.
    applyTabOrder();
    reset();
}

void ExercisePage::addHeader()
{
    // For exercise 3, "Zadání 3" heads the page and also names the page and its statement for a
    // screen reader.
    const QString title = QStringLiteral("Zadání %1").arg(m_definition.number);
    setAccessibleName(title);
    addLabel(1, title, {8, 8}, 20, style::font(16, Weight::Bold), style::yellow);

    auto *statement = new Memo(QStringLiteral("Memo1"), m_definition.statement,
                               QRect({24, 32}, m_definition.statementSize), 13, this);
    statement->setAccessibleName(title);

    TextLabel *instruction = addLabel(
        2,
        QStringLiteral("Číselné hodnotě ze zadaní přiřaďte zašktnutím check boxu příslušící "
                       "značku spolehlivostní veličiny"),
        {24, m_definition.valueRowsTop - 24}, 13, style::font(11, Weight::Bold), style::white);
    // The page keeps the instruction as it has always been written; a
    // screen reader would stumble over its two slips.
    instruction->setAccessibleName(QStringLiteral("Číselné hodnotě ze zadání přiřaďte zaškrtnutím check "
                                                  "boxu příslušící značku spolehlivostní veličiny"));
}

void ExercisePage::addValueRow(int row, const ValueRow &definition)
{
    const int top = m_definition.valueRowsTop + valueRowPitch * (row - 1);
    const QString rowName = spoken::amount(definition.given);
    // The given amount is Label3 in row 1, Label4 in row 2 and Label5 in row 3, and it is read in
    // its spoken form.
    TextLabel *given = addLabel(2 + row, definition.given, {24, top}, 16, style::font(13), style::white);
    given->setAccessibleName(rowName);

    std::array<QCheckBox *, 5> group;
    for (int i = 0; i < 5; ++i) {
        const Symbol &symbol = definition.symbols[i];
        group[i] = addBox(firstBoxOfValueRow(row) + i, {boxColumns[i], top, 17, 17});
        group[i]->setAccessibleName(quantityName(symbol));
        // Each box is named by its quantity and described by the row's amount, so a screen reader
        // says both.
        group[i]->setAccessibleDescription(rowName);
        QWidget *shown = nullptr;
        if (symbol.picture.isEmpty()) {
            shown = new TextLabel(symbol.control, symbol.letter, symbol.geometry.topLeft(),
                                  symbol.geometry.height(),
                                  style::font(symbol.letterPixelSize, symbol.letterWeight), style::white,
                                  this);
            // Mouse clicks on a letter symbol pass through to the widgets beneath it.
            shown->setAttribute(Qt::WA_TransparentForMouseEvents);
        } else {
            shown = new PictureControl(symbol.picture, this);
            shown->setObjectName(symbol.control);
            shown->setGeometry(symbol.geometry);
        }
        // The box says what its symbol stands for.
        accessibility::setDecorative(shown);
    }
    addGroup(group);

    const int verdictTop = m_definition.valueRowsTop + valueVerdictPitch * (row - 1);
    // The verdict labels of value rows are Label15/16, Label17/18 and Label19/20, with the right
    // verdict first.
    addJudgedRow(definition.rightBox, 15 + 2 * (row - 1), {rightVerdictLeft, verdictTop},
                 {wrongVerdictLeft, verdictTop}, rowName);
}

void ExercisePage::addStepRow(int step, const StepRow &definition)
{
    // The third step's caption stands 32 pixels above its boxes, and the first two stand 24 above.
    const int captionDrop = step < 3 ? 24 : 32;
    const QString stepName = QStringLiteral("%1. krok").arg(step);
    addLabel(stepCaptionLabels[step - 1], stepName,
             {m_definition.stepCaptionLeft, definition.boxesTop - captionDrop}, 13,
             style::font(11), style::white);

    std::array<QCheckBox *, 5> group;
    for (int i = 0; i < 5; ++i) {
        const StepChoice &choice = definition.choices[i];
        group[i] = addBox(firstBoxOfStep(step) + i,
                          {choice.boxLeft, definition.boxesTop + choice.boxDrop, 17, choice.boxHeight});
        auto *picture = new PictureControl(choice.picture, this);
        // Step pictures follow the value rows' Image1 to Image8: step 1 uses Image9 to Image13,
        // step 2 uses Image14 to Image18 and step 3 uses Image19 to Image23.
        picture->setObjectName(name("Image", 9 + 5 * (step - 1) + i));
        picture->setGeometry(choice.image);
        // The box reads out its formula.
        accessibility::setDecorative(picture);
        // The box takes the formula's spoken form from its picture as its name and the step's name
        // as its description.
        group[i]->setAccessibleName(picture->picture().spoken);
        group[i]->setAccessibleDescription(stepName);
    }
    addGroup(group);

    const int left = m_definition.stepVerdictLeft;
    const int top = definition.boxesTop;
    // The first step's wrong verdict sits 2 pixels right and 14 below the boxes' top, and later
    // steps' sit 16 below; in every step the right verdict sits 8 above.
    const QPoint wrongAt = step == 1 ? QPoint(left + 2, top + 14) : QPoint(left, top + 16);
    addJudgedRow(definition.rightBox, stepRightLabels[step - 1], {left, top - 8}, wrongAt, stepName);
}

void ExercisePage::addResults()
{
    // The heading stands 40 pixels above the buttons and each result 24 below the one before, so
    // the first result lies at buttonsTop - 16.
    const int headingTop = m_definition.buttonsTop - 40;
    m_resultsHeading = addLabel(29, QStringLiteral("Výsledky"), {24, headingTop}, 13,
                                style::font(11, Weight::Bold), style::yellow);
    for (std::size_t i = 0; i < m_definition.results.size(); ++i) {
        const int top = headingTop + 24 * int(i + 1);
        const auto [captionNumber, valueNumber] = resultLabels[i];
        TextLabel *caption = addLabel(captionNumber, m_definition.results[i].caption, {24, top},
                                      13, style::font(11), style::white);
        // The value reads out the whole result, its quantity first.
        accessibility::setDecorative(caption);
        // The value label starts out showing its own name; showResults later replaces that with
        // the computed value.
        TextLabel *value = addLabel(valueNumber, name("Label", valueNumber), {valueColumn, top}, 13,
                                    style::font(11, Weight::Bold), style::white);
        // m_results keeps the labels in the order of the definition's results, and showResults
        // pairs them by index.
        m_results.push_back({caption, value});
    }
}

void ExercisePage::addCheckButton()
{
    m_checkButton = addButton("Button3", QStringLiteral("Kontrola řešení příkladu"),
                              {464, m_definition.buttonsTop, 137, 33});
    m_checkSummary = new Announcement(m_checkButton->pos(), this);
    connect(m_checkButton, &QPushButton::clicked, this, &ExercisePage::Button3Click);
}

void ExercisePage::addBackButtons()
{
    const int top = m_definition.buttonsTop;
    QPushButton *toList = addButton("Button2", QStringLiteral("Zpět na zadání příkladů"), {608, top, 145, 33});
    QPushButton *toMain = addButton("Button1", QStringLiteral("Zpět na hlavní stránku"), {760, top, 137, 33});
    connect(toList, &QPushButton::clicked, this, &ExercisePage::Button2Click);
    connect(toMain, &QPushButton::clicked, this, &ExercisePage::Button1Click);
}

void ExercisePage::applyTabOrder()
{
    // A definition's own list wins. Otherwise the order is Button1, Button2, Memo1, then every
    // group's boxes in the order the rows were added, then Button3.
    QStringList order = m_definition.tabOrder;
    if (order.isEmpty()) {
        order = {QStringLiteral("Button1"), QStringLiteral("Button2"), QStringLiteral("Memo1")};
        for (const auto &group : m_groups) {
            for (QCheckBox *box : group)
                order << box->objectName();
        }
        order << QStringLiteral("Button3");
    }
    QList<QWidget *> widgets;
    // Only direct children of the page are searched.
    for (const QString &control : order)
        widgets << findChild<QWidget *>(control, Qt::FindDirectChildrenOnly);
    setTabChain(widgets);
}

TextLabel *ExercisePage::addLabel(int number, const QString &caption, QPoint topLeft, int height,
                                  const QFont &font, const QColor &colour)
{
    return new TextLabel(name("Label", number), caption, topLeft, height, font, colour, this);
}

QCheckBox *ExercisePage::addBox(int number, const QRect &geometry)
{
    // The same name becomes the box's object name, which applyTabOrder and addJudgedRow find it
    // by.
    auto *box = new ChoiceBox(name("CheckBox", number), this);
    box->setObjectName(name("CheckBox", number));
    box->setGeometry(geometry);
    return box;
}

void ExercisePage::addJudgedRow(int rightBox, int rightLabel, QPoint rightAt, QPoint wrongAt,
                                const QString &rowName)
{
    const QFont font = style::font(11, Weight::Bold);
    TextLabel *right = addLabel(rightLabel, rightVerdictText(rightLabel), rightAt, 13, font, style::yellow);
    // The wrong verdict always takes the label number after the right one, for example Label21 and
    // Label22 for step 1.
    TextLabel *wrong = addLabel(rightLabel + 1, QStringLiteral("ŠPATNĚ"), wrongAt, 13, font, style::red);
    // A screen reader reading a verdict says which row it judges.
    right->setAccessibleName(spoken::verdict(rowName, true));
    wrong->setAccessibleName(spoken::verdict(rowName, false));
    // The right box must already be a child of the page, so each row adds its boxes before its
    // verdicts; Q_ASSERT checks this only in debug builds.
    auto *box = findChild<QCheckBox *>(name("CheckBox", rightBox), Qt::FindDirectChildrenOnly);
    Q_ASSERT(box);
    m_rows.push_back({box, right, wrong});
}

void ExercisePage::addGroup(const std::array<QCheckBox *, 5> &group)
{
    m_groups.push_back(group);
    // However the box comes to be ticked: a click, the keyboard, or the
    // action that assistive technology offers.
    for (QCheckBox *box : group) {
        // The group is copied into the lambda. Only a tick applies the rule; the unticks it causes
        // emit toggled(false) and stop there. A box can still be unticked, which leaves its row
        // with none ticked.
        connect(box, &QCheckBox::toggled, this, [this, group, box](bool ticked) {
            if (ticked)
                applyChoiceRule(group, box);
        });
    }
}

void ExercisePage::applyChoiceRule(const std::array<QCheckBox *, 5> &group, QCheckBox *ticked)
{
    for (QCheckBox *box : group) {
        if (box != ticked)
            box->setChecked(false);
    }
}

void ExercisePage::reset()
{
    // Unticking emits only toggled(false), which the choice rule ignores.
    for (const auto &group : m_groups) {
        for (QCheckBox *box : group)
            box->setChecked(false);
    }
    // Results past the usual two are hidden here and the first two further down, so every result
    // ends up hidden.
    for (std::size_t i = resultsInUsualBlock; i < m_results.size(); ++i) {
        m_results[i].caption->hide();
        m_results[i].value->hide();
    }
    for (const JudgedRow &row : m_rows) {
        row.right->hide();
        row.wrong->hide();
    }
    // This brings back the check button that showResults hides.
    m_checkButton->show();
    m_checkSummary->clear();
    m_resultsHeading->hide();
    for (std::size_t i = 0; i < m_results.size() && i < resultsInUsualBlock; ++i) {
        m_results[i].caption->hide();
        m_results[i].value->hide();
    }
}

void ExercisePage::Button1Click()
{
    navigation::toMainPage(this);
}

void ExercisePage::Button2Click()
{
    navigation::toAssignmentList(this);
}

void ExercisePage::Button3Click()
{
    // Every verdict is hidden first so that a repeated check shows exactly one verdict per row.
    for (const JudgedRow &row : m_rows) {
        row.right->hide();
        row.wrong->hide();
    }
    for (const JudgedRow &row : m_rows) {
        // A group holds at most one ticked box, so a row is right exactly when its right box is
        // the ticked one; a row with nothing ticked is wrong.
        if (row.rightBox->isChecked())
            row.right->show();
        else
            row.wrong->show();
    }
    // A row counts as right when its wrong verdict stayed hidden.
    const int rightRows = int(std::count_if(m_rows.begin(), m_rows.end(),
                                            [](const JudgedRow &row) { return row.wrong->isHidden(); }));
    const bool allRight = rightRows == int(m_rows.size());
    if (allRight) {
        // The platform hears of the solved exercise only when every row is right.
        showResults();
        platform::exerciseSolved(m_definition.number);
    }
    // Last, so that nothing said of the focus moving cuts it short.
    const QStringList results = allRight ? resultSentences() : QStringList();
    m_checkSummary->announce(spoken::checkSummary(rightRows, int(m_rows.size()), results));
}

void ExercisePage::showResults()
{
    m_resultsHeading->show();
    for (const ResultLabels &result : m_results) {
        result.caption->show();
        result.value->show();
    }
    // computeResults must give one value for each result, in the same order.
    const std::vector<double> values = m_definition.computeResults();
    const QChar separator = DecimalSeparator::current();
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        const Result &result = m_definition.results[i];
        TextLabel *value = m_results[i].value;
        value->setCaption(resultText(values[i], result.format, separator, result.prefix, result.suffix));
        // The spoken form uses the number without padding, says a "<=" prefix as "nejvýše" and
        // says the suffix's unit in words.
        value->setAccessibleName(spoken::result(result.caption, result.prefix,
                                                formatFixed(values[i], result.format, separator).trimmed(),
                                                result.suffix));
        placeValue(value, m_results[i].caption);
    }
    // Focus is read before the button is hidden, since hiding the focused check button moves the
    // focus; Button1 then takes it.
    const bool checkButtonHadFocus = m_checkButton->hasFocus();
    m_checkButton->hide();
    if (checkButtonHadFocus)
        findChild<QPushButton *>(QStringLiteral("Button1"))->setFocus();
}

QStringList ExercisePage::resultSentences() const
{
    QStringList sentences;
    // These are the accessible names that showResults sets, so this is useful only once the
    // results are shown.
    for (const ResultLabels &result : m_results)
        sentences << result.value->accessibleName();
    return sentences;
}

void ExercisePage::closeEvent(QCloseEvent *event)
{
    // Closing by the frame must not leave the program with no window.
    event->ignore();
    // The page stays open, and the student is taken to the main page instead.
    Button1Click();
}
