#pragma once

#include <QString>
#include <QStringList>

// A table of the report, right to left: its first column stands on the
// right. Qt's rich text lays a table's cells from the left whatever the
// table's direction, so the cells are written in mirrored order; callers
// give them in reading order (first = rightmost). Cells are HTML.
class ReportTable {
 public:
  // No headers: no header row.
  explicit ReportTable(const QStringList& headers);
  // `style`: the row's CSS, "" for none.
  ReportTable& Row(const QStringList& cells, const QString& style = {});
  // A row whose first cell stands alone and whose second spans the rest.
  ReportTable& RowSpanningRest(const QString& first, const QString& rest);
  // One cell across every column; a header cell where `header`.
  ReportTable& Spanning(const QString& cell, bool header = false);
  QString Html() const { return html_ + "</table>"; }

 private:
  int columns_;
  QString html_;
};
