#include "widgets/decimal_separator.h"

#include "widgets/platform.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// One character, or a full stop when the setting is longer or empty.
QChar readSeparator()
{
    const QString point = platform::userDecimalSeparator();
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
    if (!platform::announcesSettingChanges())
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
