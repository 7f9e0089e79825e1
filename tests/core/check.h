/*
 * A minimal test harness: each CHECK_CASE registers a function at static initialisation, and
 * runAll then runs every registered case in turn. A failed CHECK or CHECK_EQUAL prints its place
 * and bumps one shared counter; the case keeps running. runAll sets a case's verdict by whether
 * that counter moved, and returns the process's exit code.
 */
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// A small harness for the suites of the core, which run wherever the core
// does: on the desktops and, without Qt, in the browser's engine under
// Node. Each case is a function; a failed check reports its place and the
// case goes on. The run ends with the closing line "N passed, N failed".
namespace check {

struct Case {
    const char *name;
    void (*run)();
};

// A function-local static exists before any Registration pushes into it, however static
// initialisation is ordered.
inline std::vector<Case> &cases()
{
    static std::vector<Case> all;
    return all;
}

// Counts failed checks across the whole run, not per case; runAll subtracts to get each case's
// share.
inline int &failures()
{
    static int count = 0;
    return count;
}

struct Registration {
    Registration(const char *name, void (*run)()) { cases().push_back({name, run}); }
};

inline void fail(const char *file, int line, const std::string &what)
{
    ++failures();
    std::printf("FAIL %s:%d: %s\n", file, line, what.c_str());
}

inline std::string shown(const std::string &value)
{
    return '"' + value + '"';
}

template <typename T>
std::string shown(const T &value)
{
    return std::to_string(value);
}

// A case with several failed checks still counts once in `failed`. The result is 0 only when no
// case failed, so it can serve as main's return value.
inline int runAll()
{
    int passed = 0;
    int failed = 0;
    for (const Case &each : cases()) {
        const int before = failures();
        each.run();
        const bool ok = failures() == before;
        std::printf("%s %s\n", ok ? "PASS" : "FAIL", each.name);
        (ok ? passed : failed)++;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

} // namespace check

// Declares the function, registers it under its own name as a string, then reopens it so the
// braces after the macro become its body.
#define CHECK_CASE(name)                                                                                               \
    static void name();                                                                                                \
    static const check::Registration name##Registration(#name, name);                                                  \
    static void name()

// Variadic so that an expression with bare commas, such as a braced Changes list, stays one
// argument.
#define CHECK(...)                                                                                                     \
    do {                                                                                                               \
        if (!(__VA_ARGS__))                                                                                            \
            check::fail(__FILE__, __LINE__, #__VA_ARGS__);                                                             \
    } while (false)

// Each side is evaluated once and bound by const reference, so temporaries live through the
// comparison. Only operator== is needed, and check::shown must accept both values for the message.
#define CHECK_EQUAL(actual, expected)                                                                                  \
    do {                                                                                                               \
        const auto &actualValue = (actual);                                                                            \
        const auto &expectedValue = (expected);                                                                        \
        if (!(actualValue == expectedValue))                                                                           \
            check::fail(__FILE__, __LINE__,                                                                            \
                        #actual " is " + check::shown(actualValue) + ", not " + check::shown(expectedValue));          \
    } while (false)
