// Starts a program and holds it suspended before its first instruction, as
// a program is in the moment after its start when it has not yet marked
// itself running: its file is in use, and it holds no mutex. Writes
// "suspended" once the program is there, ends it when its own standard
// input ends, and then exits.
//
// Usage: start_suspended PROGRAM.exe

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void waitForEndOfInput()
{
    char buffer[64];
    DWORD read = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &read, nullptr) && read > 0)
        read = 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: start_suspended PROGRAM.exe\n", stderr);
        return 2;
    }
    const std::string path = argv[1];
    std::wstring commandLine = L"\"" + std::wstring(path.begin(), path.end()) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "cannot start %s (error %lu)\n", path.c_str(), GetLastError());
        return 1;
    }
    std::puts("suspended");
    std::fflush(stdout);

    waitForEndOfInput();
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}
