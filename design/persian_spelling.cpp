#include "design/persian_spelling.h"

std::string PersianText(std::string_view asWritten) {
  return persian_spelling::Spell<persian_spelling::GrowingText>(asWritten).Take();
}
