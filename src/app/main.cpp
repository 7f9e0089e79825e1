/*
 * Sets up the process and the application, creates the page set, starts the drill, and destroys
 * the pages once the event loop returns.
 */
#include "app/page_set.h"
#include "widgets/decimal_separator.h"
#include "widgets/platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    platform::prepareProcess();
    QApplication application(argc, argv);
    platform::markRunning();
    DecimalSeparator::watch(application);
    createPageSet();
    startDrill();
    const int exitCode = QApplication::exec();
    // The pages are deleted only after exec returns, so no page outlives the QApplication.
    destroyPageSet();
    return exitCode;
}
