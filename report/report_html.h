#pragma once

#include <QColor>
#include <QString>

// The small pieces of HTML the report's sections are written in: texts
// escaped, set right to left, and a verdict's colour.
inline QString Escaped(const QString& text) { return text.toHtmlEscaped(); }
inline QString Paragraph(const QString& html) { return "<p dir=\"rtl\">" + html + "</p>"; }
inline QString Heading(const QString& text) { return "<h3 dir=\"rtl\">" + text + "</h3>"; }
inline QString Coloured(const QString& html, const QColor& colour) {
  return "<span style=\"color:" + colour.name() + "\">" + html + "</span>";
}
