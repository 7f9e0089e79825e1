#pragma once

#include "widgets/page.h"

// The page of exercise 2.
class TForm4 : public Page
{
    Q_OBJECT

public:
    TForm4();
};

extern TForm4 *Form4;
