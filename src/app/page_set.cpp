#include "app/page_set.h"

#include "pages/unit1.h"
#include "pages/unit2.h"
#include "pages/unit3.h"
#include "pages/unit4.h"
#include "pages/unit5.h"
#include "pages/unit6.h"
#include "pages/unit7.h"
#include "pages/unit8.h"
#include "engine/drill_view.h"
#include "pictures/application_icon.h"
#include "widgets/focus_style.h"
#include "widgets/style.h"

#include <QApplication>

namespace {

DrillView *drillView = nullptr;

} // namespace

void createPageSet()
{
    // The program ends when the main page is closed, never because the last
    // visible page was hidden or closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // Every page speaks in this font; text boxes lay their text out in the
    // application font before they take their own.
    QApplication::setFont(style::font(11));
    // The focus shows alike on every system, before any key is pressed.
    QApplication::setStyle(new FocusStyle);
    QApplication::setWindowIcon(pictures::applicationIcon());
    // Desktops match the windows to the program's entry and icon by it.
    QApplication::setDesktopFileName(QStringLiteral(TARSILO_APP_ID));
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Form7 = new TForm7;
    Form8 = new TForm8;
    drillView = new DrillView({Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8});
}

void startDrill()
{
    drillView->start();
}

void destroyPageSet()
{
    delete drillView;
    drillView = nullptr;
    delete Form8;
    delete Form7;
    delete Form6;
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
}
