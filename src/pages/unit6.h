#pragma once

#include "engine/exercise_page.h"

// Exercise 4: the time for which 96 % of a population does not fail.
const ExerciseDefinition &exercise4();

class TForm6 : public ExercisePage
{
    Q_OBJECT

public:
    TForm6();
};

extern TForm6 *Form6;
