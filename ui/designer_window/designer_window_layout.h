#pragma once

#include "ui/main_window/control_row.h"

// Form_des: a picture and five lines of text about the program.
extern const WindowLayout kDesignerWindow;
