// Writes the answer key of the six exercises as JSON, taken from their
// definitions in the core, for the tests that drive the real program from
// outside it: for each row the spoken names of its five boxes, the right
// one, and the row's own name; the results as the page writes them and as
// a screen reader says them, under a decimal comma. It also writes the places of the pages and the
// texts of the main page, so that the one golden file beside the tests
// (answer_key.json) holds every design value they must not drift from:
//
//   {"exercises": {"1": {"rows": [{"boxes": ["lambda, intenzita poruch", …],
//                                  "right": "t, čas", "row": "1000 hodin"}, …],
//                        "written": ["99499,1625 [hodin]", …],
//                        "results": ["Střední doba … je 99499,1625 hodin.", …]}, …},
//    "pages": {"Form1": {"window": [175, 144, 696, 480], "labels": {…}}, …}}
//
// Usage: answer_key [FILE] (without FILE, to the standard output).

#include "core/page_set.h"
#include "json_file.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

QString spokenName(const core::PageDescription &page, const std::string &control)
{
    return text(page.find(control)->spokenName);
}

QJsonObject row(const core::ExercisePage &exercise, std::size_t index)
{
    QJsonArray boxes;
    for (const std::string &box : exercise.groups[index])
        boxes.append(spokenName(exercise.page, box));
    const core::JudgedRow &judged = exercise.rows[index];
    return {{"boxes", boxes}, {"right", spokenName(exercise.page, judged.rightBox)}, {"row", text(judged.spokenName)}};
}

QJsonObject exercise(const core::ExercisePage &exercise)
{
    QJsonArray rows;
    for (std::size_t index = 0; index < exercise.rows.size(); ++index)
        rows.append(row(exercise, index));
    QJsonArray written;
    QJsonArray results;
    for (const core::ShownResult &result : core::shownResults(*exercise.definition, ",")) {
        written.append(text(result.text));
        results.append(text(result.sentence));
    }
    return {{"rows", rows}, {"written", written}, {"results", results}};
}

QJsonArray rectangle(const core::Rect &rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

// A design colour as "#rrggbb"; a system colour by its name.
QString colourName(core::Colour colour)
{
    switch (colour) {
    case core::Colour::WindowText:
        return QStringLiteral("WindowText");
    case core::Colour::HighlightedText:
        return QStringLiteral("HighlightedText");
    case core::Colour::WindowBackground:
        return QStringLiteral("WindowBackground");
    default:
        const core::Rgb rgb = core::rgb(colour);
        return QStringLiteral("#%1").arg((rgb.red << 16) | (rgb.green << 8) | rgb.blue, 6, 16, QLatin1Char('0'));
    }
}

QJsonObject label(const core::Control &control)
{
    return {{"text", text(control.caption)},
            {"place", QJsonArray{control.rect.left, control.rect.top}},
            {"pixelSize", control.font.pixelSize},
            {"colour", colourName(control.colour)}};
}

QJsonObject page(const core::PageDescription &page, bool withLabels)
{
    QJsonObject written{{"window", rectangle(page.window)}};
    if (withLabels) {
        QJsonObject labels;
        for (const core::Control &control : page.controls)
            if (control.kind == core::ControlKind::Label)
                labels.insert(text(control.name), label(control));
        written.insert("labels", labels);
    }
    return written;
}

QJsonObject answerKey()
{
    QJsonObject exercises;
    for (const core::ExercisePage &each : core::exercisePages())
        exercises.insert(QString::number(each.definition->number), exercise(each));
    QJsonObject pages;
    for (const core::PageDescription &each : core::pageSet())
        pages.insert(text(each.name), page(each, each.name == core::pageSet()[core::mainPageIndex].name));
    return {{"exercises", exercises}, {"pages", pages}};
}

} // namespace

int main(int argc, char *argv[])
{
    return fixture::writeJson(QJsonDocument(answerKey()), argc > 1 ? argv[1] : nullptr, "answer_key");
}
