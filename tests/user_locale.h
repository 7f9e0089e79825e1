#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include <clocale>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace fixture {

// The decimal point of the named locale, "cs_CZ.UTF-8" for instance.
inline QChar decimalPointOf(const char *name)
{
    return QLocale(QString::fromLatin1(name)).decimalPoint().front();
}

// Switches the C library's own locale to the named one, as a process that
// follows the user's settings has it: on Unix the way the program's start-up
// does, from the locale variables; on Windows by the locale's Windows name.
// True only when that locale is in force, its decimal point included: a
// locale that is not installed leaves the C library as it was.
inline bool useCLibraryLocale(const char *name)
{
#ifdef Q_OS_WIN
    // "cs_CZ": the runtime takes "cs-CZ" on Windows, "cs_CZ" under Wine.
    const QByteArray base = QByteArray(name).split('.').front();
    if (!std::setlocale(LC_ALL, QByteArray(base).replace('_', '-').constData())
        && !std::setlocale(LC_ALL, base.constData()))
        return false;
#else
    qputenv("LC_ALL", name);
    const char *inForce = std::setlocale(LC_ALL, "");
    if (!inForce || std::strcmp(inForce, name) != 0)
        return false;
#endif
    return std::localeconv()->decimal_point == QByteArray(1, decimalPointOf(name).toLatin1());
}

#ifdef Q_OS_WIN
// The regional setting is the user's own: only a Wine prefix made for the
// test run may have it changed.
inline bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}
#endif

// Gives the user the named locale, the way the desktop does: on Linux the
// locale variables, announced as a locale change; on Windows the regional
// setting's decimal separator, whose first value comes back when the test
// ends. The C library follows it too. True when all of it is in force.
inline bool useLocale(const char *name)
{
#ifdef Q_OS_WIN
    if (!underWine())
        qFatal("the tests change the user's regional setting only in a Wine prefix of their own");
    static wchar_t original[LOCALE_NAME_MAX_LENGTH];
    if (!original[0]) {
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, original, LOCALE_NAME_MAX_LENGTH);
        qAddPostRoutine([] { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original); });
    }
    const std::wstring separator = QString(decimalPointOf(name)).toStdWString();
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.c_str()))
        return false;
    return useCLibraryLocale(name);
#else
    const bool inForce = useCLibraryLocale(name);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    return inForce;
#endif
}

} // namespace fixture
