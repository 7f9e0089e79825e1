// The drill's core as a WebAssembly module with a C interface: the page set
// as JSON, for the program that writes the site and for the page's tests,
// and the student's acts, each answering with its changes as JSON.
//
// Strings cross the boundary through two buffers in the module's memory:
// the caller writes a control's name (or a setting) as UTF-8 into the
// input buffer and passes its length; every answer is written to the
// output buffer, whose address and length the caller then reads.

#include "core/drill.h"
#include "core/page_set.h"
#include "core/pictures.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Builds JSON by appending to one string. Commas come from the last character written, so callers
// only open, name and close things in order. No nesting is tracked, and each open must be met by a
// close with the matching bracket.
class Json
{
public:
    // The finished text, which describe and changes move out once the outer bracket is closed.
    std::string text;

    Json &raw(std::string_view part)
    {
        text += part;
        return *this;
    }

    Json &string(std::string_view value)
    {
        text += '"';
        for (const char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                text += '\\';
                text += c;
            } else if (c == '\n') {
                text += "\\n";
            } else if (c == '\t') {
                text += "\\t";
            } else if (byte < 0x20) {
                static constexpr char digits[] = "0123456789abcdef";
                text += "\\u00";
                text += digits[byte >> 4];
                text += digits[byte & 15];
            } else {
                text += c;
            }
        }
        text += '"';
        return *this;
    }

    Json &number(long long value)
    {
        text += std::to_string(value);
        return *this;
    }

    Json &boolean(bool value)
    {
        text += value ? "true" : "false";
        return *this;
    }

    // A key begins a new member, so it takes a comma unless it follows the opening brace. Its
    // colon then keeps the value that follows from taking one.
    Json &key(std::string_view name)
    {
        comma();
        string(name);
        text += ':';
        return *this;
    }

    Json &open(char bracket)
    {
        comma();
        text += bracket;
        return *this;
    }

    // No comma is written before a closing bracket. The next key, open or item adds one, because
    // ']' and '}' do not hold it back.
    Json &close(char bracket)
    {
        text += bracket;
        return *this;
    }

    // Before an element of an array: the comma that separates it from the last.
    Json &item()
    {
        comma();
        return *this;
    }

    // An empty range gives []. After a key, open sees the ':' and adds no comma.
    template <typename Range>
    Json &strings(const Range &values)
    {
        open('[');
        for (const auto &value : values)
            item().string(value);
        return close(']');
    }

private:
    void comma()
    {
        // After {"a":1, key("b") first adds a comma and gives {"a":1,"b":. After {"a":[ nothing is
        // added, and an empty text takes no comma either.
        if (!text.empty() && std::string_view("[{:,").find(text.back()) == std::string_view::npos)
            text += ',';
    }
};

// A value outside the listed cases falls through to an empty name, so the output stays valid JSON.
const char *kindName(core::ControlKind kind)
{
    switch (kind) {
    case core::ControlKind::Label:
        return "Label";
    case core::ControlKind::Button:
        return "Button";
    case core::ControlKind::CheckBox:
        return "CheckBox";
    case core::ControlKind::RadioButton:
        return "RadioButton";
    case core::ControlKind::Memo:
        return "Memo";
    case core::ControlKind::Picture:
        return "Picture";
    case core::ControlKind::Announcement:
        return "Announcement";
    }
    return "";
}

const char *colourName(core::Colour colour)
{
    switch (colour) {
    case core::Colour::Teal:
        return "Teal";
    case core::Colour::Yellow:
        return "Yellow";
    case core::Colour::White:
        return "White";
    case core::Colour::Lime:
        return "Lime";
    case core::Colour::Red:
        return "Red";
    case core::Colour::WindowText:
        return "WindowText";
    case core::Colour::HighlightedText:
        return "HighlightedText";
    case core::Colour::WindowBackground:
        return "WindowBackground";
    }
    return "";
}

const char *pictureKindName(core::PictureKind kind)
{
    switch (kind) {
    case core::PictureKind::Symbol:
        return "Symbol";
    case core::PictureKind::Formula:
        return "Formula";
    case core::PictureKind::Logo:
        return "Logo";
    }
    return "";
}

const char *changeName(core::Change::Kind kind)
{
    using Kind = core::Change::Kind;
    switch (kind) {
    case Kind::HidePage:
        return "HidePage";
    case Kind::ShowPage:
        return "ShowPage";
    case Kind::Show:
        return "Show";
    case Kind::Hide:
        return "Hide";
    case Kind::Tick:
        return "Tick";
    case Kind::Untick:
        return "Untick";
    case Kind::Caption:
        return "Caption";
    case Kind::Announce:
        return "Announce";
    case Kind::Describe:
        return "Describe";
    case Kind::Focus:
        return "Focus";
    case Kind::Judged:
        return "Judged";
    case Kind::Solved:
        return "Solved";
    case Kind::End:
        return "End";
    }
    return "";
}

// Writes a named object with left, top, width and height. The key supplies the comma, so this can
// follow any other member.
void rect(Json &json, const char *name, const core::Rect &rect)
{
    json.key(name).open('{');
    json.key("left").number(rect.left).key("top").number(rect.top);
    json.key("width").number(rect.width).key("height").number(rect.height);
    json.close('}');
}

// Writes a colour as [red, green, blue]. It follows a key, whose ':' keeps open from adding a
// comma.
void rgb(Json &json, const core::Rgb &colour)
{
    json.open('[').item().number(colour.red).item().number(colour.green).item().number(colour.blue).close(']');
}

// Writes one control as an element of the enclosing controls array, and item supplies the comma
// between controls. Bold is the only weight told apart, and any other weight is written as false.
void control(Json &json, const core::Control &control)
{
    json.item().open('{');
    json.key("kind").string(kindName(control.kind));
    json.key("name").string(control.name);
    rect(json, "rect", control.rect);
    json.key("caption").string(control.caption);
    json.key("lines").strings(control.lines);
    json.key("font").open('{');
    json.key("pixelSize").number(control.font.pixelSize);
    json.key("bold").boolean(control.font.weight == core::Weight::Bold);
    json.close('}');
    json.key("colour").string(colourName(control.colour));
    json.key("shownAtStart").boolean(control.shownAtStart);
    json.key("spokenName").string(control.spokenName);
    json.key("spokenDescription").string(control.spokenDescription);
    json.key("decorative").boolean(control.decorative);
    json.key("passesClicks").boolean(control.passesClicks);
    json.key("clearsCaption").string(control.clearsCaption);
    json.close('}');
}

// Writes the whole page set as one object: the design frame, the named colours, the pages with
// their controls, the exercises and the pictures. Each exercise gives its page as an index into
// the pages array, which core::pageIndex finds by name.
std::string describe()
{
    Json json;
    json.open('{');
    json.key("designFrame").open('{');
    json.key("width").number(core::designFrame.width).key("height").number(core::designFrame.height);
    json.close('}');
    json.key("colours").open('{');
    // Only these five colours get RGB values. The system colours, such as WindowText, reach the
    // page only as names on controls.
    for (const core::Colour colour :
         {core::Colour::Teal, core::Colour::Yellow, core::Colour::White, core::Colour::Lime, core::Colour::Red}) {
        json.key(colourName(colour));
        rgb(json, core::rgb(colour));
    }
    json.close('}');
    json.key("pages").open('[');
    for (const core::PageDescription &page : core::pageSet()) {
        json.item().open('{');
        json.key("name").string(page.name);
        rect(json, "window", page.window);
        const core::Size client = core::clientSize(page);
        json.key("client").open('{').key("width").number(client.width).key("height").number(client.height);
        json.close('}');
        json.key("spokenName").string(page.spokenName);
        json.key("tabOrder").strings(page.tabOrder);
        json.key("controls").open('[');
        for (const core::Control &each : page.controls)
            control(json, each);
        json.close(']');
        json.close('}');
    }
    json.close(']');
    json.key("exercises").open('[');
    for (const core::ExercisePage &exercise : core::exercisePages()) {
        json.item().open('{');
        json.key("number").number(exercise.definition->number);
        json.key("page").number(core::pageIndex(exercise.page.name));
        json.key("groups").open('[');
        // Makes groups an array of arrays. Item writes the comma, and the open inside strings then
        // sees ',' and adds no second one.
        for (const auto &group : exercise.groups)
            json.item().strings(group);
        json.close(']');
        json.key("rows").open('[');
        for (const core::JudgedRow &row : exercise.rows) {
            json.item().open('{');
            json.key("rightBox").string(row.rightBox).key("right").string(row.right);
            json.key("wrong").string(row.wrong).key("spokenName").string(row.spokenName);
            json.close('}');
        }
        json.close(']');
        json.key("resultsHeading").string(exercise.resultsHeading);
        json.key("results").open('[');
        for (const core::ResultLabels &labels : exercise.results) {
            json.item().open('{').key("caption").string(labels.caption).key("value").string(labels.value);
            json.close('}');
        }
        json.close(']');
        json.close('}');
    }
    json.close(']');
    json.key("pictures").open('[');
    for (const core::PictureFacts &picture : core::pictureCatalogue()) {
        json.item().open('{');
        json.key("name").string(picture.name);
        json.key("ground");
        rgb(json, picture.ground);
        json.key("spoken").string(picture.spoken);
        json.key("kind").string(pictureKindName(picture.kind));
        json.close('}');
    }
    json.close(']');
    json.close('}');
    return std::move(json.text);
}

// Each change becomes an object with all five fields, whether empty or not. An empty change list
// gives [].
std::string changes(const core::Changes &changes)
{
    Json json;
    json.open('[');
    for (const core::Change &change : changes) {
        json.item().open('{');
        json.key("kind").string(changeName(change.kind));
        json.key("page").number(change.page);
        json.key("control").string(change.control);
        json.key("text").string(change.text);
        json.key("spoken").string(change.spoken);
        json.close('}');
    }
    json.close(']');
    return std::move(json.text);
}

// Long enough for any control's name and any decimal separator setting.
constexpr std::size_t inputCapacity = 256;
// A fixed buffer in the module's memory, so the address that inputBuffer returns stays valid for
// the caller to write into.
char input[inputCapacity];
// Holds the latest answer. Each answer replaces it and may move its storage, so the caller must
// read it before the next exported call.
std::string output;

// One drill for the whole life of the module, made on first use. Every exported act works on it.
core::Drill &drill()
{
    static core::Drill instance;
    return instance;
}

// A page is an index into core::pageSet. With three pages, 0 to 2 pass and -1 or 3 fail.
bool validPage(int page)
{
    return page >= 0 && page < int(core::pageSet().size());
}

// The control named in the input buffer, if the page has one of that name;
// an act on a control the page lacks is refused here rather than ending
// the program inside the rules.
bool names(int page, std::size_t length, std::string_view &name)
{
    // A negative length turns into a huge size_t and fails the capacity test, so -1 is refused
    // just as 300 is.
    if (!validPage(page) || length > inputCapacity)
        return false;
    name = std::string_view(input, length);
    // The name only views the input buffer, so it holds only until the caller writes the buffer
    // again.
    return core::pageSet()[std::size_t(page)].find(name) != nullptr;
}

// Returns the length that the caller reads at outputBuffer.
int answer(std::string text)
{
    output = std::move(text);
    return int(output.size());
}

} // namespace

// Under the names the page's script calls them by; a native build of this
// file, for a quick look at its answers, keeps the C names.
#if defined(__wasm__)
#define EXPORTED(name) __attribute__((export_name(name)))
#else
#define EXPORTED(name)
#endif

extern "C" {

// The caller writes up to inputBufferCapacity bytes of UTF-8 here before press, set_ticked, focus
// or set_decimal_separator.
EXPORTED("input_buffer") char *inputBuffer()
{
    return input;
}

EXPORTED("input_capacity") int inputBufferCapacity()
{
    return int(inputCapacity);
}

// The length to read is what the last exported call returned. The address may change with each
// answer.
EXPORTED("output_buffer") const char *outputBuffer()
{
    return output.data();
}

// Builds the page set anew on every call and leaves the drill untouched.
EXPORTED("describe") int describePageSet()
{
    return answer(describe());
}

EXPORTED("start") int start()
{
    return answer(changes(drill().start()));
}

// An unknown page or control gives [] and never reaches the drill.
EXPORTED("press") int press(int page, int length)
{
    std::string_view button;
    return answer(changes(names(page, std::size_t(length), button) ? drill().press(page, button) : core::Changes{}));
}

EXPORTED("set_ticked") int setTicked(int page, int length, int ticked)
{
    std::string_view box;
    return answer(
        changes(names(page, std::size_t(length), box) ? drill().setTicked(page, box, ticked != 0) : core::Changes{}));
}

// Only the page number is checked here, and nothing is read from the input buffer.
EXPORTED("close_page") int closePage(int page)
{
    return answer(changes(validPage(page) ? drill().close(page) : core::Changes{}));
}

// The answer is always an empty list, whether or not the control was found.
EXPORTED("focus") int focus(int page, int length)
{
    std::string_view control;
    if (names(page, std::size_t(length), control))
        drill().focus(page, control);
    return answer("[]");
}

// No page is checked here. Any length from 0 to the capacity is passed on, including an empty
// setting, and any other length is ignored. The answer is always [].
EXPORTED("set_decimal_separator") int setDecimalSeparator(int length)
{
    if (length >= 0 && std::size_t(length) <= inputCapacity)
        drill().setDecimalSeparator(std::string_view(input, std::size_t(length)));
    return answer("[]");
}

} // extern "C"
