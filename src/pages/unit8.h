#pragma once

#include "widgets/page.h"

// The page of exercise 6.
class TForm8 : public Page
{
    Q_OBJECT

public:
    TForm8();
};

extern TForm8 *Form8;
