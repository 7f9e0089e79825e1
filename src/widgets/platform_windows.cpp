#include "widgets/platform.h"

#include <QAccessible>
#include <QWidget>

#include <windows.h>

namespace platform {

// Text is drawn by FreeType, as on the systems where the fit of every page
// text is tested, not by the system's own engine, which hints widths
// differently at small sizes.
void prepareProcess()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

// A mutex named by the application id, held until the process ends: the
// installer and the uninstaller do not replace or remove a running program.
void markRunning()
{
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

void preparePage(QWidget *)
{
}

// A program that has the foreground may bring any of its windows forward.
void handKeyboardFrom(QWidget *)
{
}

void handKeyboardTo(QWidget *)
{
}

// Screen readers on Windows hear of an announcement through UI Automation's
// notification event, which Qt raises for its announcement event.
void announce(QWidget *source, const QString &text)
{
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
}

} // namespace platform
