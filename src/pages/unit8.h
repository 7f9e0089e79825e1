#pragma once

#include "engine/exercise_page.h"

// Exercise 6: R, f and T_s at 500 hours from the failure rate.
const ExerciseDefinition &exercise6();

class TForm8 : public ExercisePage
{
    Q_OBJECT

public:
    TForm8();
};

extern TForm8 *Form8;
