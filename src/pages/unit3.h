#pragma once

#include "widgets/page.h"

// The page of exercise 1.
class TForm3 : public Page
{
    Q_OBJECT

public:
    TForm3();
};

extern TForm3 *Form3;
