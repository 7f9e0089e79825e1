#pragma once

#include "widgets/page.h"

// The main page: the course, the chapter, the project labels with the
// funders' logo, and the way to the exercises or out of the program.
class TForm1 : public Page
{
    Q_OBJECT

public:
    TForm1();

    void Button1Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent *event) override;
};

extern TForm1 *Form1;
