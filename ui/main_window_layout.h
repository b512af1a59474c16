#pragma once

#include "ui/control_spec.h"

// Form_KESTOR: the inputs, the bar calculator, the buttons, the result
// boxes and the labels of the drawing.
extern const WindowSpec kMainWindow;
