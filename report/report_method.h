#pragma once

#include <QString>

// The report's section on the method, as rich text: its loads, factors and
// constants in the engineer's words, each constant printed from the one the
// arithmetic uses, then the program's two departures from the method.
QString MethodSection();
