#pragma once

#include "engine/exercise_page.h"

// Exercise 1: T_s and T_α from the probability of failure at 1000 hours.
const ExerciseDefinition &exercise1();

// λ, T_s and T_α as the page stores them.
struct Exercise1Values {
    double lambda;
    double meanTime;
    double guaranteedTime;
};
Exercise1Values exercise1Values();

class TForm3 : public ExercisePage
{
    Q_OBJECT

public:
    TForm3();
};

extern TForm3 *Form3;
