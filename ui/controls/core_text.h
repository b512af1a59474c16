#pragma once

#include <QString>
#include <string_view>

#include "design/persian_spelling.h"

// A text of the core, UTF-8, as Qt holds it.
inline QString CoreText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A fixed text of a window as the program first wrote it (a caption, a
// tooltip, a name), as the screen shows it: spelled as Persian writes it.
inline QString ScreenText(std::string_view asWritten) { return CoreText(PersianText(asWritten)); }
