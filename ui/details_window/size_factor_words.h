#pragma once

#include <QString>

#include "design/number_text.h"
#include "design/size_factor_search.h"

// The smallest size factors in words, for the details window and the
// size factor's tooltip: the smallest that completes the design (and
// whether that wall needs a shear key), or that none up to 5 does.
QString SmallestFactorWords(const SmallestSizeFactor& found, const NumberFormat& format);

// The smallest that completes without a shear key, when it differs from
// the first; empty otherwise.
QString WithoutKeyWords(const SmallestSizeFactor& found, const NumberFormat& format);
