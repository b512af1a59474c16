#pragma once

#include <QString>
#include <cstddef>

#include "design/number_text.h"

// A design file writes numbers with the point as their decimal mark, so that
// a file saved where the separator is a comma opens where it is a point.
// In a number only its decimal mark changes. A text that is no number stays
// as typed, except where the user's separator is a comma: there its point
// and comma are swapped, so that it is no number in the file either.

// A box's text in `user`'s format as the file keeps it.
QString ToFileDecimalMark(const QString& text, const NumberFormat& user);

// A text of the file as the box shows it in `user`'s format.
QString FromFileDecimalMark(const QString& text, const NumberFormat& user);

// A text of the check's data (`datum` indexes kCheckData) as the file keeps
// it and back: a number's text as a box's, an option's word as written.
QString CheckTextToFile(std::size_t datum, const QString& text, const NumberFormat& user);
QString CheckTextFromFile(std::size_t datum, const QString& text, const NumberFormat& user);
