#include "report/report_derivation.h"

#include <QStringList>

#include "practice_check/check_basis.h"
#include "practice_check/check_derivation.h"
#include "report/left_to_right.h"
#include "report/report_html.h"
#include "report/report_table.h"
#include "ui/controls/core_text.h"

namespace {

// A line as rows of a one-column table without borders: the label with its
// clause, then the formula left to right. A table's row moves whole to the
// next page (KeepRowsWhole), where a paragraph split over two pages would be
// drawn on both (clipped) and its text join the next page's header.
QString LineRows(const DerivationLine& line) {
  QString html;
  QString head;
  if (!line.label.empty()) head = "<b>" + Escaped(line.label) + "</b>";
  if (!line.clause.empty()) {
    head += (head.isEmpty() ? QString() : QStringLiteral(" ")) + "(" +
            LeftToRight(Escaped(line.clause)) + ")";
  }
  if (!head.isEmpty()) html += "<tr><td dir=\"rtl\">" + head + "</td></tr>";
  if (!line.formula.empty())
    html += "<tr><td>" + FormulaBlock(Escaped(line.formula)) + "</td></tr>";
  return html;
}

QString Lines(const std::vector<DerivationLine>& lines) {
  if (lines.empty()) return {};
  QString html = "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";
  for (const DerivationLine& line : lines) html += LineRows(line);
  return html + "</table>";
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
  // Each part under a heading of its own, after the stability table's.
  QString html;
  for (const DerivationPart& part : parts) {
    html += "<h4 dir=\"rtl\">" + Escaped(part.heading) + "</h4>";
    html += Lines(part.lines);
    if (!part.table.headers.empty()) html += Table(part.table);
    html += Lines(part.after);
  }
  return html;
}

// A page of its own: a checker reads and signs the basis apart from the
// figures that follow it.
QString BasisSection(const PracticeCheck& check, const NumberFormat& format) {
  QString lines = Lines(CheckBasis(check, format));
  lines.replace(0, 6, QStringLiteral("<table style=\"page-break-after: always\""));
  return QStringLiteral(
             "<h3 dir=\"rtl\" style=\"page-break-before: always\">مبنای محاسبات "
             "کنترل</h3>") +
         lines;
}
