/*
 * Keeps the user's decimal separator in one shared string, read from the platform on first use.
 * Where the platform announces setting changes, a filter on the application reads it again at each
 * locale change. Elsewhere, setting reads it again on every call.
 */
#include "widgets/decimal_separator.h"

#include "widgets/platform.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

QString &separator()
{
    static QString value = platform::userDecimalSeparator();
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
        // Returns false so that the event still goes on to the application as usual.
        return false;
    }
};

} // namespace

QString DecimalSeparator::setting()
{
    if (!platform::announcesSettingChanges())
        refresh();
    return separator();
}

void DecimalSeparator::refresh()
{
    separator() = platform::userDecimalSeparator();
}

void DecimalSeparator::watch(QCoreApplication &application)
{
    refresh();
    // The application becomes the watcher's parent, so the watcher is deleted along with it.
    application.installEventFilter(new LocaleChangeWatcher(&application));
}
