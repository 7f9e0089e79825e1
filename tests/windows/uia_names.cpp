// What a Windows screen reader learns of the real tarsilo.exe through UI
// Automation: the name, control type and description of the controls of
// Form1, Form2 and the page of exercise 1; the order in which the rows of
// exercise 1 are read; and, once it is solved by clicks, every row's verdict
// and what the check announces, also as UI Automation's notification event.
//
// Wine 10's UI Automation answers in two halves. Its flat API reads any
// property of one window, the description among them, but hangs when it
// moves from a window to its children; so the program runs with a native
// window for every control, and each control is asked through its own
// window. Its client (COM) API finds a window's children in order, with
// their names, control types and places, and nothing else: checked states
// are beyond both. Wine hands no notification event on to a client; its
// stub of UiaRaiseNotificationEvent writes each one into the program's trace,
// where uia_names.sh looks for it.
//
// Usage: uia_names PROGRAM.exe (under Wine, through uia_names.sh)

#include "core/page_set.h"
#include "mouse.h"

#include <windows.h>
#include <oleauto.h>
#include <uiautomation.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The few declarations of UI Automation's flat API that MinGW-w64 lacks.
using Node = void *;
using NodeFromHandle = HRESULT(WINAPI *)(HWND, Node *);
using GetPropertyValue = HRESULT(WINAPI *)(Node, int, VARIANT *);
using NodeRelease = BOOL(WINAPI *)(Node);
constexpr int controlTypeProperty = 30003;
constexpr int nameProperty = 30005;
constexpr int fullDescriptionProperty = 30159;

enum ControlType {
    Button = 50000,
    CheckBox = 50002,
    Edit = 50004,
    Image = 50006,
    RadioButton = 50013,
    Text = 50020,
};

struct Control {
    int type;
    std::wstring name;
    std::wstring description;
    HWND window;
};

struct Failure {
    std::string what;
};

struct Automation {
    NodeFromHandle nodeFromHandle;
    GetPropertyValue getPropertyValue;
    NodeRelease nodeRelease;
};

template <typename Function>
Function resolve(HMODULE library, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

Automation loadAutomation()
{
    const HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    if (!library)
        throw Failure{"uiautomationcore.dll cannot be loaded"};
    Automation automation{resolve<NodeFromHandle>(library, "UiaNodeFromHandle"),
                          resolve<GetPropertyValue>(library, "UiaGetPropertyValue"),
                          resolve<NodeRelease>(library, "UiaNodeRelease")};
    if (!automation.nodeFromHandle || !automation.getPropertyValue || !automation.nodeRelease)
        throw Failure{"the flat UI Automation API is missing"};
    return automation;
}

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), result.data(), size, nullptr, nullptr);
    return result;
}

std::wstring wide(const std::string &utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), int(utf8.size()), nullptr, 0);
    std::wstring result(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), int(utf8.size()), result.data(), size);
    return result;
}

// Exercise 1's rows, values and steps, as the core defines them.
const std::vector<core::JudgedRow> &exerciseOneRows()
{
    return core::exercisePages().front().rows;
}

// The spoken name of the right box of the row.
std::wstring rightBoxName(const core::JudgedRow &row)
{
    return wide(core::exercisePages().front().page.find(row.rightBox)->spokenName);
}

Control describe(const Automation &automation, HWND window)
{
    Control control{0, {}, {}, window};
    Node node = nullptr;
    if (FAILED(automation.nodeFromHandle(window, &node)) || !node)
        return control;
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(automation.getPropertyValue(node, controlTypeProperty, &value)) && value.vt == VT_I4)
        control.type = value.lVal;
    VariantClear(&value);
    for (auto [property, text] :
         {std::pair{nameProperty, &control.name}, std::pair{fullDescriptionProperty, &control.description}}) {
        if (SUCCEEDED(automation.getPropertyValue(node, property, &value)) && value.vt == VT_BSTR && value.bstrVal)
            *text = value.bstrVal;
        VariantClear(&value);
    }
    automation.nodeRelease(node);
    return control;
}

std::vector<Control> controlsOf(const Automation &automation, HWND page)
{
    std::vector<HWND> windows;
    EnumChildWindows(
        page,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND> *>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    std::vector<Control> controls;
    for (HWND window : windows)
        controls.push_back(describe(automation, window));
    return controls;
}

// A control of a page as UI Automation's client (COM) API finds it: in
// Wine that API reads a window's children, in order, with their names,
// control types and places, but none of their other properties.
struct Child {
    int type;
    std::wstring name;
    RECT place;
};
using Children = std::vector<Child>;

Children childrenOf(IUIAutomation *automation, HWND page)
{
    IUIAutomationElement *root = nullptr;
    IUIAutomationCondition *all = nullptr;
    IUIAutomationElementArray *found = nullptr;
    if (FAILED(automation->ElementFromHandle(page, &root)) || !root || FAILED(automation->CreateTrueCondition(&all))
        || FAILED(root->FindAll(TreeScope_Children, all, &found)) || !found)
        throw Failure{"UI Automation finds no children of the page"};
    int count = 0;
    found->get_Length(&count);
    Children children;
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement *element = nullptr;
        found->GetElement(i, &element);
        Child child{0, {}, {}};
        BSTR name = nullptr;
        element->get_CurrentName(&name);
        element->get_CurrentControlType(&child.type);
        element->get_CurrentBoundingRectangle(&child.place);
        child.name = name ? name : L"";
        SysFreeString(name);
        element->Release();
        children.push_back(child);
    }
    found->Release();
    all->Release();
    root->Release();
    return children;
}

HWND waitForPage(const wchar_t *caption)
{
    for (int i = 0; i < 400; ++i) {
        const HWND page = FindWindowW(nullptr, caption);
        if (page && IsWindowVisible(page))
            return page;
        Sleep(50);
    }
    throw Failure{"page " + utf8(caption) + " did not appear"};
}

const Control &expect(const std::vector<Control> &controls, int type, const std::wstring &name,
                      const std::wstring &description = {})
{
    for (const Control &control : controls) {
        if (control.type == type && control.name == name
            && (description.empty() || control.description == description)) {
            std::printf("ok   - %d \"%s\"%s\n", type, utf8(name).c_str(),
                        description.empty() ? "" : (" (" + utf8(description) + ")").c_str());
            return control;
        }
    }
    throw Failure{"no control of type " + std::to_string(type) + " named \"" + utf8(name) + "\""};
}

void clickIn(const RECT &place)
{
    clickAt({(place.left + place.right) / 2, (place.top + place.bottom) / 2});
}

void click(const Control &control)
{
    RECT rect;
    GetWindowRect(control.window, &rect);
    clickIn(rect);
}

Children::const_iterator find(const Children &children, int type, const std::wstring &name)
{
    const auto found = std::find_if(children.begin(), children.end(),
                                    [&](const Child &child) { return child.type == type && child.name == name; });
    if (found == children.end())
        throw Failure{"UI Automation finds no control of type " + std::to_string(type) + " named \"" + utf8(name)
                      + "\""};
    return found;
}

// A screen reader reads each row of exercise 1, a value or a step, as its
// label followed by its five boxes.
void expectRowsReadInOrder(const Children &children)
{
    for (const core::JudgedRow &judged : exerciseOneRows()) {
        const std::wstring row = wide(judged.spokenName);
        const auto label = find(children, Text, row);
        const bool boxesFollow =
            children.end() - label > 5
            && std::all_of(label + 1, label + 6, [](const Child &child) { return child.type == CheckBox; });
        if (!boxesFollow)
            throw Failure{"the five boxes of \"" + utf8(row) + "\" are not read right after it"};
        std::printf("ok   - \"%s\" is read before its five boxes\n", utf8(row).c_str());
    }
}

// Under Wine, UiaRaiseNotificationEvent is a stub that writes each call
// into the program's trace (with WINEDEBUG=fixme+uiautomation): uia_names.sh
// looks there for the notification that Qt raises for the announcement,
// which this prints as Wine writes it. Windows hands the event to clients
// and writes no such trace.
bool underWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// A wide string as Wine's trace writes it: printable ASCII as it is, every
// other character as a backslash and four hex digits (the announcements have
// no backslash or quotation mark, which it writes otherwise).
std::string asWineTracesIt(const std::wstring &text)
{
    std::string traced;
    for (wchar_t character : text) {
        if (character >= 0x20 && character < 0x7f) {
            traced += char(character);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%04x", unsigned(character));
            traced += escaped;
        }
    }
    return traced;
}

// After the check of a solved exercise 1: every row's verdict names its
// row, and the announcement gives the count and every result sentence that
// the page shows below "Výsledky".
void expectTheCheckHeard(const Children &checked, const std::wstring &announcement)
{
    for (const core::JudgedRow &judged : exerciseOneRows()) {
        find(checked, Text, wide(judged.spokenName) + L": SPRÁVNĚ");
        std::printf("ok   - the verdict \"%s: SPRÁVNĚ\"\n", judged.spokenName.c_str());
    }
    const std::wstring opening = L"Správně všech 6 řádků. Výsledky: ";
    if (!announcement.starts_with(opening))
        throw Failure{"the announcement \"" + utf8(announcement) + "\" does not open with the count of right rows"};
    auto result = find(checked, Text, L"Výsledky") + 1;
    int results = 0;
    for (; result != checked.end() && result->type == Text; ++result, ++results) {
        if (announcement.find(result->name) == std::wstring::npos)
            throw Failure{"the announcement leaves out \"" + utf8(result->name) + "\""};
    }
    if (results == 0)
        throw Failure{"no result is shown"};
    std::printf("ok   - the check announces \"%s\"\n", utf8(announcement).c_str());
}

// Exercise 1 solved by clicks at the places that UI Automation gives: its
// right boxes (the check boxes are read in the order of their numbers) and
// the check. What the check announces reaches UI Automation as the name of
// a notification on the page, beside the verdicts of every row; it is
// returned for the look into Wine's trace.
std::wstring solveExerciseOne(IUIAutomation *automation, HWND page)
{
    const Children children = childrenOf(automation, page);
    expectRowsReadInOrder(children);
    std::vector<RECT> boxes;
    for (const Child &child : children) {
        if (child.type == CheckBox)
            boxes.push_back(child.place);
    }
    for (const core::JudgedRow &row : exerciseOneRows()) {
        clickIn(boxes.at(std::stoul(row.rightBox.substr(std::string_view("CheckBox").size())) - 1));
        Sleep(200);
    }
    clickIn(find(children, Button, L"Kontrola řešení příkladu")->place);
    for (int i = 0; i < 100; ++i) {
        const Children checked = childrenOf(automation, page);
        const auto announcement = std::find_if(checked.begin(), checked.end(),
                                               [](const Child &child) { return child.name.starts_with(L"Správně "); });
        if (announcement != checked.end()) {
            expectTheCheckHeard(checked, announcement->name);
            return announcement->name;
        }
        Sleep(100);
    }
    throw Failure{"no announcement of the check reaches UI Automation"};
}

void readThePages(const Automation &automation)
{
    std::vector<Control> form1 = controlsOf(automation, waitForPage(L"Form1"));
    expect(form1, Button, L"Konec");
    const Control toList = expect(form1, Button, L"Příklady k procvičení");
    expect(form1, Image, L"Logo Operačního programu Dubrenka");
    expect(form1, Text, L"Kapitola bezporuchovost");
    expect(form1, Text, L"Systém Valmora, verze 1.0, 2009");
    click(toList);

    std::vector<Control> form2 = controlsOf(automation, waitForPage(L"Form2"));
    for (const wchar_t *problem : {L"Zadání 1", L"Zadání 2", L"Zadání 3", L"Zadání 4", L"Zadání 5", L"Zadání 6"})
        expect(form2, RadioButton, problem);
    expect(form2, Edit, L"Zadání 1");
    expect(form2, Text, L"Bezporuchovost");
    expect(form2, Button, L"Zpět na hlavní stránku");
    const Control launch = expect(form2, Button, L"Řešení příkladu");
    click(expect(form2, RadioButton, L"Zadání 1"));
    Sleep(500);
    click(launch);

    std::vector<Control> form3 = controlsOf(automation, waitForPage(L"Form3"));
    expect(form3, Text, L"Zadání 1");
    expect(form3, Edit, L"Znění zadání");
    for (const core::JudgedRow &row : exerciseOneRows())
        expect(form3, CheckBox, rightBoxName(row), wide(row.spokenName));
    expect(form3, Button, L"Kontrola řešení příkladu");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: uia_names PROGRAM.exe\n", stderr);
        return 2;
    }
    SetEnvironmentVariableW(L"QT_USE_NATIVE_WINDOWS", L"1");
    SetEnvironmentVariableW(L"WINEDEBUG", L"fixme+uiautomation");
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string commandLine = std::string("\"") + argv[1] + "\"";
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::printf("FAIL - cannot start %s\n", argv[1]);
        return 1;
    }
    int result = 0;
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    try {
        readThePages(loadAutomation());
        IUIAutomation *automation = nullptr;
        if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                    reinterpret_cast<void **>(&automation))))
            throw Failure{"UI Automation's client API cannot be made"};
        const std::wstring announcement = solveExerciseOne(automation, waitForPage(L"Form3"));
        if (underWine())
            std::printf("notification: L\"%s\n", asWineTracesIt(announcement.substr(0, 60)).c_str());
    } catch (const Failure &failure) {
        std::printf("FAIL - %s\n", failure.what.c_str());
        result = 1;
    }
    TerminateProcess(process.hProcess, 0);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}
