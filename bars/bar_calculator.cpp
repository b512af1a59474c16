#include "bars/bar_calculator.h"

void RunBarCalculator(Boxes&, const NumberFormat&) {}
