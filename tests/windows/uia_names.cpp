// What a Windows screen reader learns of the real tarsilo.exe through UI
// Automation: the name, control type and description of the controls of
// Form1, Form2 and the page of exercise 1.
//
// Wine's UI Automation answers through its flat API only, for one window at
// a time (moving from a window to its children hangs client and program
// alike), so the program runs with a native window for every control and
// each control is asked through its own window. Checked states and the
// order of controls are beyond what Wine reports and are left out.
//
// Usage: uia_names PROGRAM.exe

#include "mouse.h"

#include <windows.h>
#include <oleauto.h>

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
    for (auto [property, text] : {std::pair{nameProperty, &control.name},
                                  std::pair{fullDescriptionProperty, &control.description}}) {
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

void click(const Control &control)
{
    RECT rect;
    GetWindowRect(control.window, &rect);
    clickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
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
    expect(form3, Edit, L"Zadání 1");
    expect(form3, CheckBox, L"t, čas", L"1000 hodin");
    expect(form3, CheckBox, L"velké F, pravděpodobnost poruchy", L"0,01");
    expect(form3, CheckBox,
           L"lambda se rovná minus jedna lomeno t krát přirozený logaritmus z jedna minus F od t", L"1. krok");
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
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string commandLine = std::string("\"") + argv[1] + "\"";
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::printf("FAIL - cannot start %s\n", argv[1]);
        return 1;
    }
    int result = 0;
    try {
        readThePages(loadAutomation());
    } catch (const Failure &failure) {
        std::printf("FAIL - %s\n", failure.what.c_str());
        result = 1;
    }
    TerminateProcess(process.hProcess, 0);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}
