/*
 * Drives core::Drill through its acts (start, press, setTicked, focus, close,
 * setDecimalSeparator). It checks both the Changes each act returns and the state it leaves
 * (shownPage, isTicked, isShown, caption, hasEnded). Each case builds its own Drill, usually via
 * launched, which walks from the main page through the list to one exercise. Right boxes, verdict
 * labels and result labels come from core::exercisePages, so the cases follow the core's
 * definitions. An act on a page that is not on screen must return no changes.
 */
#include "check.h"
#include "core/drill.h"

#include <algorithm>

// The drill's rules without any view: what each act changes, and what it
// leaves alone. The right boxes come from the exercise pages themselves.

using core::Change;
using core::Drill;
using Kind = core::Change::Kind;

namespace {

constexpr int mainPage = core::mainPageIndex;
constexpr int list = core::assignmentListIndex;

// An empty `control` matches a change to any control of the page.
bool has(const core::Changes &changes, Kind kind, int page, const std::string &control = {})
{
    return std::any_of(changes.begin(), changes.end(), [&](const Change &change) {
        return change.kind == kind && change.page == page && (control.empty() || change.control == control);
    });
}

// Exercise numbers start at 1 and the vector at 0: exercise(1) is element 0.
const core::ExercisePage &exercise(int number)
{
    return core::exercisePages()[std::size_t(number - 1)];
}

// A drill on the page of exercise `number`, launched from the list.
Drill launched(int number)
{
    Drill drill;
    drill.start();
    drill.press(mainPage, "Button2");
    drill.setTicked(list, "RadioButton" + std::to_string(number), true);
    drill.press(list, "Button2");
    return drill;
}

// Ticks each row's right box. Rows are exclusive, so this also clears any other box ticked in
// those rows.
void tickRightBoxes(Drill &drill, int number)
{
    for (const core::JudgedRow &row : exercise(number).rows)
        drill.setTicked(core::exercisePageIndex(number), row.rightBox, true);
}

} // namespace

CHECK_CASE(startShowsTheMainPageWithKonecFocused)
{
    Drill drill;
    // Before start no page is shown, and -1 stands for that.
    CHECK_EQUAL(drill.shownPage(), -1);
    const core::Changes changes = drill.start();
    CHECK(changes == core::Changes{{Kind::ShowPage, mainPage, "Button1"}});
    // A second start changes nothing.
    CHECK(drill.start().empty());
}

CHECK_CASE(actsOnAPageOffScreenLeadNowhere)
{
    Drill drill;
    drill.start();
    // The list is not on screen yet, so its button and the exercise page's close do nothing.
    CHECK(drill.press(list, "Button1").empty());
    CHECK(drill.close(core::exercisePageIndex(1)).empty());
    drill.press(mainPage, "Button2");
    // With the list shown, the main page's Button1 must neither end the drill nor move away.
    CHECK(drill.press(mainPage, "Button1").empty());
    CHECK(!drill.hasEnded());
    CHECK_EQUAL(drill.shownPage(), list);
}

CHECK_CASE(launchWithNothingSelectedKeepsTheList)
{
    Drill drill;
    drill.start();
    drill.press(mainPage, "Button2");
    CHECK(drill.press(list, "Button2").empty());
    CHECK_EQUAL(drill.shownPage(), list);
}

CHECK_CASE(selectingARadioButtonClearsTheOthers)
{
    Drill drill;
    drill.start();
    drill.press(mainPage, "Button2");
    drill.setTicked(list, "RadioButton2", true);
    const core::Changes changes = drill.setTicked(list, "RadioButton5", true);
    // Only the box that was cleared is reported, not the one just ticked; the launch then follows
    // the last radio button ticked.
    CHECK(changes == core::Changes{{Kind::Untick, list, "RadioButton2"}});
    drill.press(list, "Button2");
    CHECK_EQUAL(drill.shownPage(), core::exercisePageIndex(5));
}

CHECK_CASE(tickingClearsTheRestOfItsRowOnly)
{
    Drill drill = launched(1);
    const int page = core::exercisePageIndex(1);
    drill.setTicked(page, "CheckBox1", true);
    drill.setTicked(page, "CheckBox7", true);
    const core::Changes changes = drill.setTicked(page, "CheckBox3", true);
    // This relies on CheckBox1 and CheckBox3 sharing a row of exercise 1 while CheckBox7 lies in
    // another.
    CHECK(changes == core::Changes{{Kind::Untick, page, "CheckBox1"}});
    CHECK(drill.isTicked(page, "CheckBox7"));
    // Clearing a ticked box changes nothing else.
    CHECK(drill.setTicked(page, "CheckBox3", false).empty());
    CHECK(!drill.isTicked(page, "CheckBox3"));
}

CHECK_CASE(aWrongCheckShowsVerdictsAndNoResults)
{
    for (int number = 1; number <= core::exerciseCount; ++number) {
        Drill drill = launched(number);
        const int page = core::exercisePageIndex(number);
        tickRightBoxes(drill, number);
        // The last row wrong: its right box cleared.
        const core::JudgedRow &last = exercise(number).rows.back();
        drill.setTicked(page, last.rightBox, false);
        const core::Changes changes = drill.press(page, "Button3");
        for (const core::JudgedRow &row : exercise(number).rows) {
            // Rows are compared by address to single out the last one.
            const bool right = &row != &last;
            CHECK_EQUAL(drill.isShown(page, right ? row.right : row.wrong), true);
            CHECK_EQUAL(drill.isShown(page, right ? row.wrong : row.right), false);
        }
        CHECK(!drill.isShown(page, exercise(number).resultsHeading));
        CHECK(drill.isShown(page, "Button3"));
        CHECK(!has(changes, Kind::Solved, page));
    }
}

// The text of the last change of `kind` to `control`, or nothing.
std::string lastText(const core::Changes &changes, Kind kind, const std::string &control)
{
    // Searching from the end means the latest change to the control wins. "(none)" makes a missing
    // change show up plainly in the failure message.
    const auto found = std::find_if(changes.rbegin(), changes.rend(), [&](const Change &change) {
        return change.kind == kind && change.control == control;
    });
    return found == changes.rend() ? std::string("(none)") : found->text;
}

const std::string &spokenName(int page, const std::string &control)
{
    const std::vector<core::Control> &controls = core::pageSet()[std::size_t(page)].controls;
    return std::find_if(controls.begin(), controls.end(),
                        [&](const core::Control &each) { return each.name == control; })
        ->spokenName;
}

CHECK_CASE(aCheckTellsEveryRowsVerdictToItsBoxesAndReportsWhatWasTicked)
{
    for (int number = 1; number <= core::exerciseCount; ++number) {
        Drill drill = launched(number);
        const int page = core::exercisePageIndex(number);
        const core::ExercisePage &judged = exercise(number);
        tickRightBoxes(drill, number);
        // The first row wrong: another of its boxes ticked; the last with none.
        const auto &firstGroup = judged.groups.front();
        // Takes the group's first box unless that one is right, then the second: with group
        // {CheckBox1, CheckBox2, …} and right box CheckBox1, the wrong box is CheckBox2.
        const std::string &wrongBox = firstGroup[0] == judged.rows[0].rightBox ? firstGroup[1] : firstGroup[0];
        // Ticking it clears the row's right box, so row 0 reports wrongBox as ticked.
        drill.setTicked(page, wrongBox, true);
        drill.setTicked(page, judged.rows.back().rightBox, false);
        const core::Changes changes = drill.press(page, "Button3");

        std::vector<Change> reported;
        std::copy_if(changes.begin(), changes.end(), std::back_inserter(reported),
                     [](const Change &change) { return change.kind == Kind::Judged; });
        CHECK_EQUAL(reported.size(), judged.rows.size());
        // Bounded by both sizes: after a size mismatch CHECK_EQUAL goes on, and reported must not
        // be overrun.
        for (std::size_t row = 0; row < judged.rows.size() && row < reported.size(); ++row) {
            const bool last = row + 1 == judged.rows.size();
            // The last row has nothing ticked, which is reported as an empty string.
            const std::string ticked = row == 0 ? wrongBox : last ? std::string() : judged.rows[row].rightBox;
            CHECK(reported[row]
                  == (Change{Kind::Judged, page, judged.rows[row].rightBox, ticked, judged.rows[row].spokenName}));
            const bool right = row != 0 && !last;
            const std::string &verdict = spokenName(page, right ? judged.rows[row].right : judged.rows[row].wrong);
            for (const std::string &box : judged.groups[row])
                CHECK_EQUAL(lastText(changes, Kind::Describe, box), verdict);
        }

        // A second check with nothing changed tells the boxes nothing new;
        // a launch gives them back their rows' names.
        const core::Changes again = drill.press(page, "Button3");
        CHECK(!has(again, Kind::Describe, page));
        drill.press(page, "Button2");
        // The list keeps its selected radio button, so Button2 relaunches the same exercise.
        const core::Changes reset = drill.press(list, "Button2");
        for (std::size_t row = 0; row < judged.rows.size(); ++row) {
            for (const std::string &box : judged.groups[row])
                CHECK_EQUAL(lastText(reset, Kind::Describe, box), judged.rows[row].spokenName);
        }
    }
}

CHECK_CASE(aRightCheckWritesTheResultsWithTheSeparatorInForce)
{
    Drill drill = launched(1);
    const int page = core::exercisePageIndex(1);
    tickRightBoxes(drill, 1);
    // Focus sits on the check button that is about to vanish, which is what forces the move
    // asserted below.
    drill.focus(page, "Button3");
    // Set after ticking and before the press: the results use the separator in force when Button3
    // is pressed.
    drill.setDecimalSeparator(",");
    const core::Changes changes = drill.press(page, "Button3");
    const std::vector<core::ShownResult> underComma = core::shownResults(core::exercise1(), ",");
    CHECK_EQUAL(drill.caption(page, "Label31"), underComma[0].text);
    CHECK_EQUAL(drill.caption(page, "Label33"), underComma[1].text);
    CHECK(!drill.isShown(page, "Button3"));
    // The focus leaves the check button that disappears for the first
    // control of the page's tab order.
    CHECK(has(changes, Kind::Focus, page, "Button1"));
    CHECK(has(changes, Kind::Solved, page));
    CHECK_EQUAL(changes.back().kind == Kind::Announce, true);
    // rfind at position 0 tests that the announcement starts with this text.
    CHECK_EQUAL(changes.back().text.rfind("Správně všech 6 řádků. Výsledky: ", 0), std::size_t(0));
    // Gone with its button: no second check.
    CHECK(drill.press(page, "Button3").empty());
}

CHECK_CASE(aSeparatorSettingOfMoreThanOneCharacterGivesAFullStop)
{
    Drill drill = launched(1);
    const int page = core::exercisePageIndex(1);
    tickRightBoxes(drill, 1);
    // An invalid separator makes the results match those under ".".
    drill.setDecimalSeparator(",,");
    drill.press(page, "Button3");
    const std::vector<core::ShownResult> underPoint = core::shownResults(core::exercise1(), ".");
    CHECK_EQUAL(drill.caption(page, "Label31"), underPoint[0].text);
}

CHECK_CASE(aLaunchResetsADirtyPage)
{
    Drill drill = launched(6);
    const int page = core::exercisePageIndex(6);
    tickRightBoxes(drill, 6);
    // Solves exercise 6 to leave ticks, verdicts and results shown, then leaves and relaunches.
    drill.press(page, "Button3");
    drill.press(page, "Button2");
    drill.press(list, "Button2");
    CHECK_EQUAL(drill.shownPage(), page);
    for (const auto &group : exercise(6).groups) {
        for (const std::string &box : group)
            CHECK(!drill.isTicked(page, box));
    }
    for (const core::JudgedRow &row : exercise(6).rows)
        CHECK(!drill.isShown(page, row.right) && !drill.isShown(page, row.wrong));
    for (const core::ResultLabels &result : exercise(6).results)
        CHECK(!drill.isShown(page, result.caption) && !drill.isShown(page, result.value));
    CHECK(drill.isShown(page, "Button3"));
}

CHECK_CASE(closingAPageLeadsToTheMainPageAndTheMainPageEnds)
{
    // The loop assumes exercise page index = exercise number + 1, so page 2 comes from
    // launched(1). The list is not an exercise and is reached directly.
    for (int page = list; page < int(core::pageSet().size()); ++page) {
        Drill drill = page == list ? Drill() : launched(page - 1);
        if (page == list) {
            drill.start();
            drill.press(mainPage, "Button2");
        }
        drill.close(page);
        CHECK_EQUAL(drill.shownPage(), mainPage);
    }
    Drill drill;
    drill.start();
    const core::Changes changes = drill.close(mainPage);
    // Closing the main page hides it and then ends the drill, in that order; after that start does
    // nothing.
    CHECK(changes == (core::Changes{{Kind::HidePage, mainPage}, {Kind::End, mainPage}}));
    CHECK(drill.hasEnded());
    CHECK(drill.start().empty());
}

CHECK_CASE(aPageComesBackWithTheFocusWhereItWas)
{
    Drill drill;
    drill.start();
    // The focus moves off the default Button1 before leaving, so the check below shows that the
    // page remembers it.
    drill.focus(mainPage, "Button2");
    drill.press(mainPage, "Button2");
    const core::Changes changes = drill.press(list, "Button1");
    // Returning to the main page restores Button2 as its focus, not Button1, which start gives.
    CHECK(changes.back() == (Change{Kind::ShowPage, mainPage, "Button2"}));
}

int main()
{
    // The exit code is 0 only if every case passed.
    return check::runAll();
}
