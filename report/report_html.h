#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "ui/controls/core_text.h"

// The small pieces of HTML the report's sections are written in: texts
// escaped, set right to left, and a verdict's colour. A text of the core
// (UTF-8) is escaped as Qt holds it.
inline QString Escaped(const QString& text) { return text.toHtmlEscaped(); }
inline QString Escaped(std::string_view utf8) { return Escaped(CoreText(utf8)); }
inline QString Escaped(const char* utf8) { return Escaped(std::string_view(utf8)); }
inline QString Paragraph(const QString& html) { return "<p dir=\"rtl\">" + html + "</p>"; }
inline QString Heading(const QString& text) { return "<h3 dir=\"rtl\">" + text + "</h3>"; }
inline QString Coloured(const QString& html, const QColor& colour) {
  return "<span style=\"color:" + colour.name() + "\">" + html + "</span>";
}
