#pragma once

#include "engine/exercise_page.h"

// Exercise 3: the failure rate from the failure density at t = T_s.
const ExerciseDefinition &exercise3();

class TForm5 : public ExercisePage
{
    Q_OBJECT

public:
    TForm5();
};

extern TForm5 *Form5;
