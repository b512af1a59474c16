#pragma once

#include "ui/main_window/control_row.h"

// Form_KESTOR: the inputs, the bar calculator, the buttons, the result
// boxes and the labels of the drawing.
extern const WindowLayout kMainWindow;
