#pragma once

#include "widgets/page.h"

// The page of exercise 3.
class TForm5 : public Page
{
    Q_OBJECT

public:
    TForm5();
};

extern TForm5 *Form5;
