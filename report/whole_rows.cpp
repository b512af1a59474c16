#include "report/whole_rows.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <limits>

#include "report/page_of.h"

namespace {

// What a row's cells hold, in the document: from the top of its highest
// line to the bottom of its lowest (lines the layout sent to the next page
// included).
struct Extent {
  double top = std::numeric_limits<double>::infinity();
  double bottom = -std::numeric_limits<double>::infinity();
  bool Empty() const { return !(top < bottom); }
};

Extent RowExtent(const QTextDocument& document, const QTextTable& table, int row) {
  const QAbstractTextDocumentLayout* layout = document.documentLayout();
  Extent extent;
  for (int c = 0; c < table.columns(); ++c) {
    const QTextTableCell cell = table.cellAt(row, c);
    if (cell.row() != row || cell.column() != c) continue;  // spanning from another row or column
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
      if (!it.currentBlock().isValid()) continue;
      const QRectF rect = layout->blockBoundingRect(it.currentBlock());
      if (!(rect.height() > 0)) continue;
      extent.top = std::min(extent.top, rect.top());
      extent.bottom = std::max(extent.bottom, rect.bottom());
    }
  }
  return extent;
}

bool Parted(const Extent& row, double pageHeight) {
  return !row.Empty() && PageOf(row.top, pageHeight) != PageOf(row.bottom - 1, pageHeight);
}

// Marks a page break as put here, to send a row on.
constexpr int kSentOn = QTextFormat::UserProperty + 2;

void Relayout(QTextDocument& document) {
  // The whole text again: a part laid out anew alone leaves the pages after
  // it where they were.
  document.markContentsDirty(0, document.characterCount());
}

// Splits `table` before `row`: the rows from it on go to a table of their
// own, a copy of this one (its format, its header rows), after a page break.
// Returns false, leaving the rows where they were, where no copy was made.
bool SplitBefore(QTextDocument& document, QTextTable& table, int row) {
  const int rows = table.rows();
  const int headers = table.format().headerRowCount();
  QTextCursor cursor(&document);
  cursor.setPosition(table.firstPosition() - 1);
  cursor.setPosition(table.lastPosition() + 1, QTextCursor::KeepAnchor);
  const QTextDocumentFragment copy = cursor.selection();
  cursor.setPosition(table.lastPosition() + 1);
  cursor.insertFragment(copy);
  const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
  const auto self = std::find(frames.begin(), frames.end(), &table);
  QTextTable* rest = self != frames.end() && self + 1 != frames.end()
                         ? qobject_cast<QTextTable*>(*(self + 1))
                         : nullptr;
  if (!rest) return false;
  table.removeRows(row, rows - row);
  rest->removeRows(headers, row - headers);
  QTextTableFormat format = rest->format();
  format.setHeaderRowCount(headers);
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  format.setProperty(kSentOn, true);
  rest->setFormat(format);
  return true;
}

bool BreaksBefore(const QTextBlockFormat& format) {
  return format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// A break put here that the layout since has made stale: the part before
// it ends only a sliver into a page (a table's bottom border a point past
// the page before), so the break would leave that page empty. Without the
// break the part starts that page all the same. Returns where the dropped
// break stood in the document, -1 where none was dropped.
int DropBreakAfterSliver(QTextDocument& document, double pageHeight) {
  const QAbstractTextDocumentLayout* layout = document.documentLayout();
  const double line = QFontMetricsF(document.defaultFont(), layout->paintDevice()).height();
  double before = 0;  // the bottom of the part before
  for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
    QTextFrame* frame = it.currentFrame();
    const QRectF rect =
        frame ? layout->frameBoundingRect(frame) : layout->blockBoundingRect(it.currentBlock());
    const int page = PageOf(before, pageHeight);
    const bool stale = PageOf(rect.top(), pageHeight) > page && before - page * pageHeight < line;
    before = rect.bottom();
    if (!stale) continue;
    if (frame && frame->frameFormat().boolProperty(kSentOn)) {
      QTextFrameFormat format = frame->frameFormat();
      format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
      format.clearProperty(kSentOn);
      frame->setFrameFormat(format);
    } else if (!frame && it.currentBlock().blockFormat().boolProperty(kSentOn)) {
      QTextBlockFormat format = it.currentBlock().blockFormat();
      format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
      format.clearProperty(kSentOn);
      QTextCursor(it.currentBlock()).setBlockFormat(format);
    } else {
      continue;
    }
    Relayout(document);
    return frame ? frame->firstPosition() - 1 : it.currentBlock().position();
  }
  return -1;
}

// Moves the first row that a page parts, where moving it helps. Returns
// where in the document the layout changed, -1 where nothing moved.
int MoveFirstPartedRow(QTextDocument& document, double pageHeight) {
  const QAbstractTextDocumentLayout* layout = document.documentLayout();
  // The two parts of the document before the one at hand: a table's heading
  // and what stands before it.
  QTextBlock previous;
  double previousTop = -pageHeight;
  double beforePreviousBottom = -pageHeight;
  double previousBottom = -pageHeight;
  for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
    auto* table = qobject_cast<QTextTable*>(it.currentFrame());
    if (!table) {
      const QRectF rect = it.currentFrame() ? layout->frameBoundingRect(it.currentFrame())
                                            : layout->blockBoundingRect(it.currentBlock());
      previous = it.currentBlock();
      beforePreviousBottom = previousBottom;
      previousTop = rect.top();
      previousBottom = rect.bottom();
      continue;
    }
    const QRectF tableRect = layout->frameBoundingRect(table);
    const int headers = table->format().headerRowCount();
    for (int r = 0; r < table->rows(); ++r) {
      const Extent row = RowExtent(document, *table, r);
      if (!Parted(row, pageHeight)) continue;
      const int page = PageOf(row.top, pageHeight);
      if (r > headers) {
        // A row that starts its page, under the header rows, is taller than
        // a page.
        const Extent above = RowExtent(document, *table, r - 1);
        if (above.Empty() || PageOf(above.bottom - 1, pageHeight) != page) continue;
        const int at = table->cellAt(r, 0).firstPosition();
        if (!SplitBefore(document, *table, r)) continue;
        Relayout(document);
        return at;
      }
      // The header rows or the first row under them: the table starts the
      // next page, its heading with it, unless it starts this one.
      if (PageOf(tableRect.top(), pageHeight) != page) continue;
      const bool heading = previous.isValid() && previous.blockFormat().headingLevel() > 0 &&
                           PageOf(previousTop, pageHeight) == page;
      if (heading) {
        if (BreaksBefore(previous.blockFormat()) ||
            PageOf(beforePreviousBottom - 1, pageHeight) != page)
          continue;
        QTextBlockFormat format = previous.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        format.setProperty(kSentOn, true);
        QTextCursor(previous).setBlockFormat(format);
      } else {
        QTextTableFormat format = table->format();
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ||
            PageOf(previousBottom - 1, pageHeight) != page)
          continue;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        format.setProperty(kSentOn, true);
        table->setFormat(format);
      }
      Relayout(document);
      return heading ? previous.position() : table->firstPosition() - 1;
    }
    previous = QTextBlock();
    beforePreviousBottom = previousBottom;
    previousTop = tableRect.top();
    previousBottom = tableRect.bottom();
  }
  return -1;
}

}  // namespace

int KeepRowsWhole(QTextDocument& document, double pageHeight) {
  // Each move settles a page's foot for good (a row or a table starts the
  // next page; a break dropped lets a part start the page it stood on): a
  // few to a page. The bound only guards against a layout that moves back
  // what was moved.
  int first = -1;
  for (int moves = 0; moves < 3 * document.pageCount() + 3; ++moves) {
    int at = DropBreakAfterSliver(document, pageHeight);
    if (at < 0) at = MoveFirstPartedRow(document, pageHeight);
    if (at < 0) break;
    first = first < 0 ? at : std::min(first, at);
  }
  return first;
}
