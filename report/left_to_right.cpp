#include "report/left_to_right.h"

#include <QChar>

QString LeftToRight(const QString& html) {
  return QChar(0x2066) + html + QChar(0x2069);  // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
}

QString InlineFormula(const QString& html) {
  return "<span style=\"white-space:nowrap\">" + LeftToRight(html) + "</span>";
}

QString FormulaBlock(const QString& html) { return "<div dir=\"ltr\">" + html + "</div>"; }
