#pragma once

#include "engine/exercise_page.h"

// Exercise 2: the operating time over which the reliability stays above 0.96.
const ExerciseDefinition &exercise2();

class TForm4 : public ExercisePage
{
    Q_OBJECT

public:
    TForm4();
};

extern TForm4 *Form4;
