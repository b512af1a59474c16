#pragma once

#include <QString>
#include <string_view>

#include "design_search/design_search.h"
#include "practice_check/practice_check.h"

// The words the views of the design to current practice say, made once for
// the details window and the report.
namespace design_words {

// What keeps a dimension from being one step smaller, in Persian: the
// failing check's name (found among `check`'s rows by its batch word), the
// cost, or the grid's range; "" for none.
QString Governing(std::string_view word, const PracticeCheck& check);

// The tooltip of a designed dimension's box.
QString DesignedTooltip(std::string_view word, const PracticeCheck& check);

}  // namespace design_words
