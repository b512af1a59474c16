#pragma once

#include "design/number_text.h"

// The number format of the user's regional settings, for the core.
NumberFormat SystemNumberFormat();
