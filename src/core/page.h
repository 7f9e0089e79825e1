#pragma once

#include <string>
#include <vector>

// What a page is made of, as data that every view of the drill draws: the
// desktop's widgets and the browser's page elements alike. Places and sizes
// are pixels at 96 pixels per inch; a control's place is relative to its
// page's client area.
namespace core {

struct Point {
    int x;
    int y;
};

struct Size {
    int width;
    int height;
};

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// The design's colours; the system's colours are those of the desktop the
// drill runs on.
enum class Colour { Teal, Yellow, White, Lime, Red, WindowText, HighlightedText, WindowBackground };

struct Rgb {
    int red;
    int green;
    int blue;
};

// The value of a design colour; the system's colours have none of their own.
Rgb rgb(Colour colour);

enum class Weight { Regular, Bold };

struct Font {
    int pixelSize;
    Weight weight = Weight::Regular;
};

enum class ControlKind {
    Label,        // one line that sizes its width to its text
    Button,       // a push button
    CheckBox,     // a square that the student ticks
    RadioButton,  // one of the page's exclusive choices
    Memo,         // an editable statement box
    Picture,      // a catalogue picture, unscaled and cut at the control's edge
    Announcement, // what screen readers are told at once; nothing on screen
};

struct Control {
    ControlKind kind;
    std::string name;                    // "Label31", "CheckBox17", "Image12"
    Rect rect;                           // a label's width follows its text
    std::string caption = {};            // a label's or button's text; the picture's name
    std::vector<std::string> lines = {}; // a memo's lines
    Font font = {11};
    Colour colour = Colour::WindowText;
    bool shownAtStart = true;
    // For those who hear the page: the name and the description that a
    // screen reader says, where they differ from the caption (empty: none).
    std::string spokenName = {};
    std::string spokenDescription = {};
    // Left out of what screen readers read: its words are said by a
    // neighbour (a symbol beside its box, a result's caption).
    bool decorative = false;
    // Takes no clicks: a click on it reaches what lies below.
    bool passesClicks = false;
    // A result's value: it stands right of this caption where the caption
    // reaches past the value's own left edge.
    std::string clearsCaption = {};
};

struct PageDescription {
    std::string name;                   // "Form1" … "Form8", also the window caption
    Rect window;                        // the outer window rectangle on the screen
    std::string spokenName;             // what the page is: "Hlavní stránka", "Zadání 1"
    std::vector<Control> controls = {}; // in reading order
    std::vector<std::string> tabOrder = {};

    const Control *find(std::string_view control) const;
};

// The frame the layout was drawn for: the window is so much wider and taller
// than its client area.
inline constexpr Size designFrame{8, 27};

inline Size clientSize(const PageDescription &page)
{
    return {page.window.width - designFrame.width, page.window.height - designFrame.height};
}

} // namespace core
