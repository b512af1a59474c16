#include "design/design_run.h"

void RunDesign(Boxes&, const NumberFormat&) {}
