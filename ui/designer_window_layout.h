#pragma once

#include "ui/control_spec.h"

// Form_des: a picture and five lines of text about the program.
extern const WindowSpec kDesignerWindow;
