#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace fixture {

// Gives the user the decimal separator of the named locale, the way the
// desktop does: on Linux the locale variables, announced as a locale
// change; on Windows the regional setting, whose first value comes back
// when the test ends.
inline void useLocale(const char *name)
{
#ifdef Q_OS_WIN
    static wchar_t original[LOCALE_NAME_MAX_LENGTH];
    if (!original[0]) {
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, original, LOCALE_NAME_MAX_LENGTH);
        qAddPostRoutine([] { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original); });
    }
    const std::wstring separator = QLocale(QString::fromLatin1(name)).decimalPoint().toStdWString();
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.c_str());
#else
    qputenv("LC_ALL", name);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
#endif
}

} // namespace fixture
