#pragma once

#include <QChar>
#include <QString>

// A text from outside the program (a file's name, a folder, a key read from
// a file) shown in a Persian sentence, a menu or a title: isolated for
// direction, FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE (U+2068 ...
// U+2069), so that its own direction and marks (a U+202E in a file's name)
// turn only itself, never the words around it. A pop of the text's own that
// would close the isolate early is dropped, and isolates it leaves open are
// closed before the last one.
inline QString Isolated(const QString& text) {
  constexpr char16_t kFirstStrongIsolate = 0x2068;
  constexpr char16_t kPopIsolate = 0x2069;
  QString isolated{QChar(kFirstStrongIsolate)};
  isolated.reserve(text.size() + 2);
  int open = 0;
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    // LEFT-TO-RIGHT, RIGHT-TO-LEFT and FIRST STRONG ISOLATE.
    if (unit >= 0x2066 && unit <= kFirstStrongIsolate) ++open;
    if (unit == kPopIsolate) {
      if (open == 0) continue;
      --open;
    }
    isolated += c;
  }
  for (; open > 0; --open) isolated += QChar(kPopIsolate);
  return isolated + QChar(kPopIsolate);
}
