// Closes the real tarsilo.exe's pages the way the frame's close button does,
// with WM_CLOSE, and clicks its buttons with the mouse (SendInput), then
// checks which pages are on screen. Each round starts the program and:
//   - opens the list and closes it: the main page comes back;
//   - launches two exercises and closes their pages: the main page comes back;
//   - sends a close together with a click that leaves the page: the page the
//     first of them leads to stays alone;
//   - closes the main page: the program ends with code 0.
// The delays after a page appeared vary from round to round.
//
// Usage: close_by_frame PROGRAM.exe GEOMETRY.json (what the build's
// page_geometry tool writes)

#include "mouse.h"

#include <windows.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Failure {
    std::string what;
};

const std::array<const wchar_t *, 8> pages{L"Form1", L"Form2", L"Form3", L"Form4",
                                           L"Form5", L"Form6", L"Form7", L"Form8"};

std::wstring name(int page)
{
    return pages[page];
}

HWND window(const std::wstring &caption)
{
    return FindWindowW(nullptr, caption.c_str());
}

std::vector<std::wstring> shown()
{
    std::vector<std::wstring> visible;
    for (const wchar_t *page : pages) {
        const HWND handle = window(page);
        if (handle && IsWindowVisible(handle))
            visible.emplace_back(page);
    }
    return visible;
}

std::string narrow(const std::wstring &text)
{
    return std::string(text.begin(), text.end());
}

std::string describe(const std::vector<std::wstring> &captions)
{
    std::string text = "[";
    for (const std::wstring &caption : captions)
        text += (text.size() > 1 ? ", " : "") + narrow(caption);
    return text + "]";
}

// The pages' controls where the page_geometry tool reports them.
QJsonObject geometry;

bool readGeometry(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::ReadOnly))
        geometry = QJsonDocument::fromJson(file.readAll()).object();
    return !geometry.isEmpty();
}

// The centre of a page's control, in the page's client area.
POINT centre(const std::wstring &caption, const QString &control)
{
    const QJsonArray rectangle =
        geometry[QString::fromStdWString(caption)][QStringLiteral("controls")][control].toArray();
    if (rectangle.size() != 4)
        throw Failure{"no control " + control.toStdString() + " on " + narrow(caption)};
    return {rectangle[0].toInt() + rectangle[2].toInt() / 2, rectangle[1].toInt() + rectangle[3].toInt() / 2};
}

// The controls the rounds click.
POINT mainToList()
{
    return centre(L"Form1", QStringLiteral("Button2")); // Příklady k procvičení
}

POINT listLaunch()
{
    return centre(L"Form2", QStringLiteral("Button2")); // Řešení příkladu
}

POINT radio(int exercise)
{
    return centre(L"Form2", QStringLiteral("RadioButton%1").arg(exercise));
}

POINT backToList(const std::wstring &page)
{
    return centre(page, QStringLiteral("Button2")); // Zpět na zadání příkladů
}

bool alone(const std::wstring &caption)
{
    const std::vector<std::wstring> visible = shown();
    return visible.size() == 1 && visible.front() == caption;
}

// Waits until `caption` alone is on screen, and checks that it stays so.
void expectAlone(const std::wstring &caption, const std::string &after)
{
    const DWORD deadline = GetTickCount() + 20000;
    while (!alone(caption)) {
        if (GetTickCount() > deadline)
            throw Failure{"after " + after + ": " + describe(shown()) + " on screen, not " + narrow(caption)
                          + " alone"};
        Sleep(20);
    }
    for (int i = 0; i < 20; ++i) {
        if (!alone(caption))
            throw Failure{"after " + after + ": " + describe(shown()) + " on screen where " + narrow(caption) + " was"};
        Sleep(50);
    }
}

// A page takes the mouse once it is the active window, as the program makes
// every page it shows; a click before that may only activate it.
void waitUntilActive(HWND handle, const std::wstring &caption)
{
    const DWORD deadline = GetTickCount() + 20000;
    while (GetForegroundWindow() != handle) {
        if (GetTickCount() > deadline)
            throw Failure{narrow(caption) + " did not become the active window"};
        Sleep(20);
    }
}

void click(const std::wstring &caption, POINT point)
{
    const HWND handle = window(caption);
    if (!handle)
        throw Failure{"no window " + narrow(caption) + " to click"};
    waitUntilActive(handle, caption);
    ClientToScreen(handle, &point);
    clickAt(point);
}

// A click already waiting in the page's queue, as when the student clicks
// while the program is busy: Windows hands posted messages out before new
// input, so a close posted next arrives after it.
void queueClick(const std::wstring &caption, POINT point)
{
    const HWND handle = window(caption);
    if (!handle)
        throw Failure{"no window " + narrow(caption) + " to click"};
    const LPARAM at = MAKELPARAM(point.x, point.y);
    PostMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(handle, WM_LBUTTONUP, 0, at);
}

void requestClose(const std::wstring &caption)
{
    const HWND handle = window(caption);
    if (!handle)
        throw Failure{"no window " + narrow(caption) + " to close"};
    PostMessageW(handle, WM_CLOSE, 0, 0);
}

std::wstring launch(int exercise)
{
    const std::wstring page = name(exercise + 1);
    click(L"Form1", mainToList());
    expectAlone(L"Form2", "Příklady k procvičení");
    click(L"Form2", radio(exercise));
    click(L"Form2", listLaunch());
    expectAlone(page, "Řešení příkladu");
    return page;
}

void playRound(const std::wstring &program, int round)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        throw Failure{"cannot start " + narrow(program)};
    try {
        const DWORD delays[]{0, 50, 300 + 400 * DWORD(round % 3)};
        const auto delay = [&](int step) { Sleep(delays[(round + step) % 3]); };

        expectAlone(L"Form1", "start");
        click(L"Form1", mainToList());
        expectAlone(L"Form2", "Příklady k procvičení");
        delay(0);
        requestClose(L"Form2");
        expectAlone(L"Form1", "closing Form2");

        for (int exercise : {1 + round % 6, 1 + (round + 3) % 6}) {
            const std::wstring page = launch(exercise);
            delay(exercise);
            requestClose(page);
            expectAlone(L"Form1", "closing " + narrow(page));
        }

        const int exercise = 1 + (round + 1) % 6;
        std::wstring page = launch(exercise);
        queueClick(page, backToList(page));
        requestClose(page);
        expectAlone(L"Form2", "leaving " + narrow(page) + " and closing it at once");
        queueClick(L"Form2", listLaunch());
        requestClose(L"Form2");
        expectAlone(page, "launching and closing Form2 at once");
        requestClose(page);
        queueClick(page, backToList(page));
        expectAlone(L"Form1", "closing " + narrow(page) + " and leaving it at once");

        delay(1);
        requestClose(L"Form1");
        if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
            throw Failure{"closing Form1 did not end the program"};
        DWORD code = 1;
        GetExitCodeProcess(process.hProcess, &code);
        if (code != 0)
            throw Failure{"the program ended with " + std::to_string(code)};
    } catch (...) {
        TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        throw;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: close_by_frame PROGRAM.exe GEOMETRY.json\n", stderr);
        return 2;
    }
    if (!readGeometry(argv[2])) {
        std::printf("FAIL - no page geometry in %s\n", argv[2]);
        return 1;
    }
    const std::string path = argv[1];
    const std::wstring program(path.begin(), path.end());
    constexpr int rounds = 3;
    for (int round = 1; round <= rounds; ++round) {
        try {
            playRound(program, round);
        } catch (const Failure &failure) {
            std::printf("FAIL - round %d: %s\n", round, failure.what.c_str());
            return 1;
        }
        std::printf("ok   - round %d: every close as expected\n", round);
    }
    return 0;
}
