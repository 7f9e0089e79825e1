#include "widgets/platform.h"

#include <QLocale>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {

#ifdef Q_OS_WIN

void prepareProcess()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

void markRunning()
{
    // Held until the process ends; the installer looks for it by name.
    CreateMutexW(nullptr, FALSE, L"" TARSILO_APP_ID);
}

QString userDecimalSeparator()
{
    wchar_t text[LOCALE_NAME_MAX_LENGTH];
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, LOCALE_NAME_MAX_LENGTH);
    return length > 0 ? QString::fromWCharArray(text, length - 1) : QString();
}

// Windows tells a running program of a new setting only by a message to its
// windows; reading it at each use needs no window and costs one call.
bool announcesSettingChanges()
{
    return false;
}

#else

void prepareProcess() {}

void markRunning() {}

// The locale that governs numbers, chosen the way the C library chooses it;
// a change reaches the program as a locale change event.
QString userDecimalSeparator()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return QLocale(name).decimalPoint();
    }
    return QLocale::c().decimalPoint();
}

bool announcesSettingChanges()
{
    return true;
}

#endif

} // namespace platform
