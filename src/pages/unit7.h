#pragma once

#include "widgets/page.h"

// The page of exercise 5.
class TForm7 : public Page
{
    Q_OBJECT

public:
    TForm7();
};

extern TForm7 *Form7;
