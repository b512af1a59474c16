#include "report/report_table.h"

#include <algorithm>

namespace {

QString Cells(QStringList cells, const QString& tag) {
  std::reverse(cells.begin(), cells.end());
  QString html;
  for (const QString& cell : cells) html += "<" + tag + ">" + cell + "</" + tag + ">";
  return html;
}

}  // namespace

ReportTable::ReportTable(const QStringList& headers) : columns_(static_cast<int>(headers.size())) {
  html_ = "<table dir=\"rtl\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">";
  if (!headers.isEmpty()) html_ += "<tr>" + Cells(headers, QStringLiteral("th")) + "</tr>";
}

ReportTable& ReportTable::Row(const QStringList& cells, const QString& style) {
  html_ += style.isEmpty() ? "<tr>" : "<tr style=\"" + style + "\">";
  html_ += Cells(cells, QStringLiteral("td")) + "</tr>";
  columns_ = std::max(columns_, static_cast<int>(cells.size()));
  return *this;
}

ReportTable& ReportTable::RowSpanningRest(const QString& first, const QString& rest) {
  html_ += QString("<tr><td colspan=\"%1\">%2</td><td>%3</td></tr>")
               .arg(columns_ - 1)
               .arg(rest)
               .arg(first);
  return *this;
}

ReportTable& ReportTable::Spanning(const QString& cell, bool header) {
  const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
  html_ += QString("<tr><%1 colspan=\"%2\">%3</%1></tr>").arg(tag).arg(columns_).arg(cell);
  return *this;
}
