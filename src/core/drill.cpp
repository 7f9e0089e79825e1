#include "core/drill.h"

#include "core/contract.h"
#include "core/spoken.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

const ExercisePage *exerciseOn(int page)
{
    const int exercise = page - exercisePageIndex(1);
    return exercise >= 0 && exercise < exerciseCount ? &exercisePages()[std::size_t(exercise)] : nullptr;
}

std::size_t indexOf(int page, std::string_view control)
{
    const std::vector<Control> &controls = pageSet()[std::size_t(page)].controls;
    const auto found =
        std::find_if(controls.begin(), controls.end(), [control](const Control &each) { return each.name == control; });
    contract::require(found != controls.end(), "Drill: no such control");
    return std::size_t(found - controls.begin());
}

} // namespace

Drill::Drill()
{
    for (const PageDescription &page : pageSet()) {
        std::vector<ControlState> controls;
        for (const Control &control : page.controls)
            controls.push_back({control.shownAtStart, false, control.caption, control.spokenDescription});
        m_controls.push_back(std::move(controls));
        m_focused.emplace_back();
    }
}

Changes Drill::start()
{
    Changes changes;
    if (m_shownPage >= 0 || m_ended)
        return changes;
    showPage(changes, mainPageIndex);
    return changes;
}

// A click or a close request that reaches a page already off screen was
// queued behind the act that left it, and meant for a page the student no
// longer sees: it leads nowhere.
bool Drill::acceptsActsOn(int page) const
{
    return !m_ended && page == m_shownPage;
}

Changes Drill::press(int page, std::string_view button)
{
    Changes changes;
    if (!acceptsActsOn(page) || !isShown(page, button))
        return changes;
    if (page == mainPageIndex) {
        if (button == "Button2")
            changePage(changes, page, assignmentListIndex);
        else if (button == "Button1")
            return close(page);
    } else if (page == assignmentListIndex) {
        if (button == "Button1")
            changePage(changes, page, mainPageIndex);
        else if (button == "Button2")
            launch(changes);
    } else if (button == "Button1") {
        changePage(changes, page, mainPageIndex);
    } else if (button == "Button2") {
        changePage(changes, page, assignmentListIndex);
    } else if (button == "Button3") {
        check(changes, page);
    }
    return changes;
}

Changes Drill::setTicked(int page, std::string_view control, bool ticked)
{
    Changes changes;
    ControlState &box = state(page, control);
    if (box.ticked == ticked || m_ended)
        return changes;
    box.ticked = ticked;
    if (!ticked)
        return changes;
    // Ticking one choice clears the others of its group, in ascending order:
    // the five boxes of a row, or the radio buttons of the list.
    if (const ExercisePage *exercise = exerciseOn(page)) {
        for (const auto &group : exercise->groups) {
            if (std::find(group.begin(), group.end(), control) == group.end())
                continue;
            for (const std::string &other : group) {
                if (other != control)
                    untick(changes, page, other);
            }
        }
    } else {
        for (const Control &other : pageSet()[std::size_t(page)].controls) {
            if (other.kind == ControlKind::RadioButton && other.name != control)
                untick(changes, page, other.name);
        }
    }
    return changes;
}

Changes Drill::close(int page)
{
    Changes changes;
    if (!acceptsActsOn(page))
        return changes;
    if (page == mainPageIndex) {
        // The main page closed ends the program; nothing is kept.
        changes.push_back({Change::Kind::HidePage, page});
        changes.push_back({Change::Kind::End, page});
        m_shownPage = -1;
        m_ended = true;
    } else {
        // Any other page closed by its frame leads to the main page, so that
        // the program is never left with no page on screen.
        changePage(changes, page, mainPageIndex);
    }
    return changes;
}

void Drill::focus(int page, std::string_view control)
{
    m_focused[std::size_t(page)] = std::string(control);
}

void Drill::setDecimalSeparator(std::string_view setting)
{
    m_separator = decimalSeparator(setting);
}

bool Drill::isShown(int page, std::string_view control) const
{
    return state(page, control).shown;
}

bool Drill::isTicked(int page, std::string_view control) const
{
    return state(page, control).ticked;
}

const std::string &Drill::caption(int page, std::string_view control) const
{
    return state(page, control).caption;
}

Drill::ControlState &Drill::state(int page, std::string_view control)
{
    return m_controls[std::size_t(page)][indexOf(page, control)];
}

const Drill::ControlState &Drill::state(int page, std::string_view control) const
{
    return m_controls[std::size_t(page)][indexOf(page, control)];
}

// The page that is left goes off screen first, then the target comes.
void Drill::changePage(Changes &changes, int from, int to)
{
    changes.push_back({Change::Kind::HidePage, from});
    showPage(changes, to);
}

// The page comes with the focus where it last was, or on the first control
// of its tab order.
void Drill::showPage(Changes &changes, int page)
{
    const std::string &last = m_focused[std::size_t(page)];
    const bool lastStillShown = !last.empty() && isShown(page, last);
    changes.push_back(
        {Change::Kind::ShowPage, page, lastStillShown ? last : pageSet()[std::size_t(page)].tabOrder.front()});
    m_shownPage = page;
}

void Drill::setShown(Changes &changes, int page, const std::string &control, bool shown)
{
    state(page, control).shown = shown;
    changes.push_back({shown ? Change::Kind::Show : Change::Kind::Hide, page, control});
    // A control that loses the focus by disappearing hands it to the first
    // control of the page's tab order.
    if (!shown && m_focused[std::size_t(page)] == control) {
        const std::string &first = pageSet()[std::size_t(page)].tabOrder.front();
        m_focused[std::size_t(page)] = first;
        changes.push_back({Change::Kind::Focus, page, first});
    }
}

void Drill::untick(Changes &changes, int page, const std::string &control)
{
    ControlState &box = state(page, control);
    if (!box.ticked)
        return;
    box.ticked = false;
    changes.push_back({Change::Kind::Untick, page, control});
}

void Drill::describe(Changes &changes, int page, const std::string &control, const std::string &description)
{
    ControlState &described = state(page, control);
    if (described.description == description)
        return;
    described.description = description;
    changes.push_back({Change::Kind::Describe, page, control, description});
}

// The list hides itself, then resets and shows the page of the exercise
// whose radio button is selected; with none selected, the list stays.
void Drill::launch(Changes &changes)
{
    for (int number = 1; number <= exerciseCount; ++number) {
        if (!isTicked(assignmentListIndex, "RadioButton" + std::to_string(number)))
            continue;
        const int page = exercisePageIndex(number);
        changes.push_back({Change::Kind::HidePage, assignmentListIndex});
        reset(changes, page);
        showPage(changes, page);
        return;
    }
}

// Back to the fresh state: nothing ticked, no verdict, no results, the
// check button shown. The statement keeps what the student typed.
void Drill::reset(Changes &changes, int page)
{
    const ExercisePage &exercise = *exerciseOn(page);
    const std::vector<Control> &controls = pageSet()[std::size_t(page)].controls;
    for (const auto &group : exercise.groups) {
        for (const std::string &box : group) {
            untick(changes, page, box);
            describe(changes, page, box, controls[indexOf(page, box)].spokenDescription);
        }
    }
    constexpr std::size_t resultsInUsualBlock = 2;
    for (std::size_t i = resultsInUsualBlock; i < exercise.results.size(); ++i) {
        setShown(changes, page, exercise.results[i].caption, false);
        setShown(changes, page, exercise.results[i].value, false);
    }
    for (const JudgedRow &row : exercise.rows) {
        setShown(changes, page, row.right, false);
        setShown(changes, page, row.wrong, false);
    }
    setShown(changes, page, "Button3", true);
    changes.push_back({Change::Kind::Announce, page, "Announcement"});
    setShown(changes, page, exercise.resultsHeading, false);
    for (std::size_t i = 0; i < exercise.results.size() && i < resultsInUsualBlock; ++i) {
        setShown(changes, page, exercise.results[i].caption, false);
        setShown(changes, page, exercise.results[i].value, false);
    }
}

// Judges every row by its right box alone and, when all are right, shows
// the results and takes the check button away.
void Drill::check(Changes &changes, int page)
{
    const ExercisePage &exercise = *exerciseOn(page);
    for (const JudgedRow &row : exercise.rows) {
        setShown(changes, page, row.right, false);
        setShown(changes, page, row.wrong, false);
    }
    std::vector<std::string> wrongRows;
    for (std::size_t row = 0; row < exercise.rows.size(); ++row) {
        if (!judge(changes, page, row))
            wrongRows.push_back(exercise.rows[row].spokenName);
    }
    const int rows = int(exercise.rows.size());
    std::vector<std::string> sentences;
    if (wrongRows.empty()) {
        showResults(changes, page, sentences);
        changes.push_back({Change::Kind::Solved, page, {}, std::to_string(exercise.definition->number)});
    }
    // Last, so that nothing said of the focus moving cuts it short.
    changes.push_back({Change::Kind::Announce, page, "Announcement", spoken::checkSummary(rows, wrongRows, sentences)});
}

// Shows the row's verdict, which its boxes then also carry as their
// description, so that it is heard from any of them; answers whether the
// row is right.
bool Drill::judge(Changes &changes, int page, std::size_t row)
{
    const ExercisePage &exercise = *exerciseOn(page);
    const JudgedRow &judged = exercise.rows[row];
    const std::array<std::string, 5> &boxes = exercise.groups[row];
    const bool right = isTicked(page, judged.rightBox);
    const std::string &verdict = right ? judged.right : judged.wrong;
    setShown(changes, page, verdict, true);
    const std::string &spokenVerdict = pageSet()[std::size_t(page)].controls[indexOf(page, verdict)].spokenName;
    for (const std::string &box : boxes)
        describe(changes, page, box, spokenVerdict);
    const auto ticked =
        std::find_if(boxes.begin(), boxes.end(), [&](const std::string &box) { return isTicked(page, box); });
    changes.push_back({Change::Kind::Judged, page, judged.rightBox, ticked == boxes.end() ? std::string() : *ticked,
                       judged.spokenName});
    return right;
}

void Drill::showResults(Changes &changes, int page, std::vector<std::string> &sentences)
{
    const ExercisePage &exercise = *exerciseOn(page);
    setShown(changes, page, exercise.resultsHeading, true);
    for (const ResultLabels &labels : exercise.results) {
        setShown(changes, page, labels.caption, true);
        setShown(changes, page, labels.value, true);
    }
    const std::vector<ShownResult> shown = shownResults(*exercise.definition, m_separator);
    for (std::size_t i = 0; i < exercise.results.size(); ++i) {
        sentences.push_back(shown[i].sentence);
        state(page, exercise.results[i].value).caption = shown[i].text;
        changes.push_back({Change::Kind::Caption, page, exercise.results[i].value, shown[i].text, shown[i].sentence});
    }
    setShown(changes, page, "Button3", false);
}

} // namespace core
