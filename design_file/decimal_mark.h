#pragma once

#include <QString>

#include "design/number_text.h"

// A design file writes numbers with the point as their decimal mark, so that
// a file saved where the separator is a comma opens where it is a point.
// Only a text that is a number changes, and only its decimal mark; any other
// text stays exactly as it was typed.

// A box's text in `user`'s format as the file keeps it.
QString ToFileDecimalMark(const QString& text, const NumberFormat& user);

// A text of the file as the box shows it in `user`'s format.
QString FromFileDecimalMark(const QString& text, const NumberFormat& user);
