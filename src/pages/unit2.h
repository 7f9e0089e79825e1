#pragma once

#include "widgets/page.h"

// The assignment list.
class TForm2 : public Page
{
    Q_OBJECT

public:
    TForm2();
};

extern TForm2 *Form2;
