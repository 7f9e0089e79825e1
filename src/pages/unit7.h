#pragma once

#include "engine/exercise_page.h"

// Exercise 5: the failure rate and T_s from the guaranteed time T_α.
const ExerciseDefinition &exercise5();

class TForm7 : public ExercisePage
{
    Q_OBJECT

public:
    TForm7();
};

extern TForm7 *Form7;
