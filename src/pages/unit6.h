#pragma once

#include "widgets/page.h"

// The page of exercise 4.
class TForm6 : public Page
{
    Q_OBJECT

public:
    TForm6();
};

extern TForm6 *Form6;
