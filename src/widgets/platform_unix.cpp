#include "widgets/platform.h"

#include <QLocale>

namespace platform {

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

} // namespace platform
