#pragma once

#include <QString>

class QCoreApplication;

// The user's decimal separator setting, as the system gives it: read at
// start and again whenever the application is told that the locale has
// changed, or, where the desktop tells it nothing (Windows), at every use.
// Which separator a setting gives is the drill's own rule.
class DecimalSeparator
{
public:
    static QString setting();

    // Reads the setting again.
    static void refresh();

    // Re-reads the setting on every locale change the application receives.
    static void watch(QCoreApplication &application);
};
