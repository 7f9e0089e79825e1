#pragma once

#include "widgets/page.h"

// The main page.
class TForm1 : public Page
{
    Q_OBJECT

public:
    TForm1();
};

extern TForm1 *Form1;
