#include "app/page_set.h"
#include "pages/unit1.h"
#include "widgets/decimal_separator.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    DecimalSeparator::watch(application);
    createPageSet();
    Form1->showPage();
    const int exitCode = QApplication::exec();
    destroyPageSet();
    return exitCode;
}
