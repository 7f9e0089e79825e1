#pragma once

#include <QChar>

class QCoreApplication;

// The decimal separator of the user's regional setting: read at start and
// again whenever the application is told that the locale has changed, or,
// where the desktop tells it nothing (Windows), at every use.
class DecimalSeparator
{
public:
    static QChar current();

    // Reads the setting again.
    static void refresh();

    // Re-reads the setting on every locale change the application receives.
    static void watch(QCoreApplication &application);
};
