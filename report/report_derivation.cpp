#include "report/report_derivation.h"

#include <QStringList>

#include "practice_check/check_derivation.h"
#include "report/left_to_right.h"
#include "report/report_table.h"
#include "ui/controls/core_text.h"

namespace {

QString Escaped(const std::string& text) { return CoreText(text).toHtmlEscaped(); }

QString Line(const DerivationLine& line) {
  QString html;
  if (!line.label.empty()) html += "<p dir=\"rtl\"><b>" + Escaped(line.label) + "</b>";
  if (!line.clause.empty()) {
    html += (html.isEmpty() ? "<p dir=\"rtl\">" : QStringLiteral(" ")) + "(" +
            LeftToRight(Escaped(line.clause)) + ")";
  }
  if (!html.isEmpty()) html += "</p>";
  if (!line.formula.empty()) html += FormulaBlock(Escaped(line.formula));
  return html;
}

QString Table(const DerivationTable& table) {
  QStringList headers;
  for (const std::string& header : table.headers) headers << Escaped(header);
  ReportTable html(headers);
  for (const std::vector<std::string>& row : table.rows) {
    QStringList cells;
    for (std::size_t i = 0; i < row.size(); ++i) {
      // The first cell names the force; the others are figures.
      const QString cell = Escaped(row[i]);
      cells << (i == 0 || cell.isEmpty() ? cell : LeftToRight(cell));
    }
    html.Row(cells);
  }
  return html.Html();
}

}  // namespace

QString DerivationSection(const PracticeCheck& check, const NumberFormat& format) {
  const std::vector<DerivationPart> parts = DeriveCheck(check, format);
  if (parts.empty()) return {};
  QString html = QStringLiteral("<h3 dir=\"rtl\">محاسبات</h3>");
  for (const DerivationPart& part : parts) {
    html += "<h4 dir=\"rtl\">" + Escaped(part.heading) + "</h4>";
    for (const DerivationLine& line : part.lines) html += Line(line);
    if (!part.table.headers.empty()) html += Table(part.table);
    for (const DerivationLine& line : part.after) html += Line(line);
  }
  return html;
}
