#include "widgets/decimal_separator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The regional setting of the user. Windows tells a running program of a
// new one only by a message to its windows; reading it at each use needs
// no window and costs one call.
constexpr bool settingChangesUnannounced = true;

QString userSeparator()
{
    wchar_t text[LOCALE_NAME_MAX_LENGTH];
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, LOCALE_NAME_MAX_LENGTH);
    return length > 0 ? QString::fromWCharArray(text, length - 1) : QString();
}
#else
// The locale that governs numbers, chosen the way the C library chooses it;
// a change reaches the program as a locale change event.
constexpr bool settingChangesUnannounced = false;

QString userSeparator()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return QLocale(name).decimalPoint();
    }
    return QLocale::c().decimalPoint();
}
#endif

// One character, or a full stop when the setting is longer or empty.
QChar readSeparator()
{
    const QString point = userSeparator();
    return point.size() == 1 ? point.front() : QLatin1Char('.');
}

QChar &separator()
{
    static QChar value = readSeparator();
    return value;
}

class LocaleChangeWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
            DecimalSeparator::refresh();
        return false;
    }
};

} // namespace

QChar DecimalSeparator::current()
{
    if (settingChangesUnannounced)
        refresh();
    return separator();
}

void DecimalSeparator::refresh()
{
    separator() = readSeparator();
}

void DecimalSeparator::watch(QCoreApplication &application)
{
    refresh();
    application.installEventFilter(new LocaleChangeWatcher(&application));
}
