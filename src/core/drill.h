#pragma once

#include "core/page_set.h"

#include <string>
#include <string_view>
#include <vector>

// The rules of the drill, whichever view shows it: which page is on screen,
// the choice groups, the reset, the check with its verdicts and results,
// and what screen readers are told. A view hands the student's acts to it
// and carries out the changes it answers with, in their order.
namespace core {

struct Change {
    enum class Kind {
        HidePage, // the page goes off screen
        ShowPage, // the page comes on screen; `control` takes the keyboard focus
        Show,     // a control of the page appears
        Hide,     // a control disappears
        Tick,     // a box or radio button is ticked
        Untick,   // or cleared
        Caption,  // a label's text becomes `text`, said as `spoken`
        Announce, // screen readers are told `text` at once; empty: nothing left to read
        Describe, // a control's description for screen readers becomes `text`
        Focus,    // the keyboard focus goes to `control`
        Judged,   // a row was judged: `control` is its right box, `text` the box ticked
                  // in it (empty: none), `spoken` the row's name
        Solved,   // the exercise of the page is solved
        End,      // the program ends
    };
    Kind kind;
    int page;
    std::string control = {};
    std::string text = {};
    std::string spoken = {};

    friend bool operator==(const Change &, const Change &) = default;
};

using Changes = std::vector<Change>;

class Drill
{
public:
    Drill();

    // The start: the main page comes on screen.
    Changes start();

    // The student pushes a button.
    Changes press(int page, std::string_view button);

    // The student ticks or clears a box, or selects a radio button.
    Changes setTicked(int page, std::string_view control, bool ticked);

    // The page's window is closed by its frame.
    Changes close(int page);

    // The keyboard focus has moved to the control.
    void focus(int page, std::string_view control);

    // The user's decimal separator setting, as the system gives it; a
    // result keeps the separator in force when the check writes it.
    void setDecimalSeparator(std::string_view setting);

    // The page on screen, or -1 before the start and after the end.
    int shownPage() const { return m_shownPage; }
    bool hasEnded() const { return m_ended; }

    bool isShown(int page, std::string_view control) const;
    bool isTicked(int page, std::string_view control) const;
    const std::string &caption(int page, std::string_view control) const;

private:
    struct ControlState {
        bool shown;
        bool ticked = false;
        std::string caption;
        std::string description;
    };

    bool acceptsActsOn(int page) const;
    ControlState &state(int page, std::string_view control);
    const ControlState &state(int page, std::string_view control) const;

    void changePage(Changes &changes, int from, int to);
    void showPage(Changes &changes, int page);
    void setShown(Changes &changes, int page, const std::string &control, bool shown);
    void untick(Changes &changes, int page, const std::string &control);
    void describe(Changes &changes, int page, const std::string &control, const std::string &description);
    void launch(Changes &changes);
    void reset(Changes &changes, int page);
    void check(Changes &changes, int page);
    bool judge(Changes &changes, int page, std::size_t row);
    void showResults(Changes &changes, int page, std::vector<std::string> &sentences);

    std::vector<std::vector<ControlState>> m_controls; // by page, as the descriptions list them
    std::vector<std::string> m_focused;                // by page: what last had the focus
    int m_shownPage = -1;
    bool m_ended = false;
    std::string m_separator = ".";
};

} // namespace core
