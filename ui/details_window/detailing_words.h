#pragma once

#include <QString>

#include "design/number_text.h"

struct WallDetailing;

// The sentences the details window's page and the report say of a detailed
// wall beside its schedule: where half the stem's bars stop and by which
// clauses, or why none stops; and how the stem's bars meet the footing.
QString CutoffWords(const WallDetailing& detailing, const NumberFormat& format);
QString StemBaseWords(const WallDetailing& detailing, const NumberFormat& format);
