#pragma once

#include "ui/control_row.h"

// Form_des: a picture and five lines of text about the program.
extern const WindowLayout kDesignerWindow;
