#include "widgets/decimal_separator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace {

// The locale that governs numbers, chosen the way the C library chooses it.
QLocale numericLocale()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return QLocale(name);
    }
    return QLocale::c();
}

// One character, or a full stop when the setting is longer or empty.
QChar readSeparator()
{
    const QString point = numericLocale().decimalPoint();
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
