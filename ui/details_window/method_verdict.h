#pragma once

#include <QString>

#include "design/design_record.h"

// One sentence on how the method's run ended: complete (with a shear key or
// without), or the check it stopped at. The details window's summary and
// the heading of the page of the check to current practice both say it.
QString MethodVerdictWords(const DesignRecord& record);
