#include "report/report_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>
#include <cmath>
#include <functional>
#include <vector>

#include "design_file/whole_file.h"
#include "program_version.h"
#include "report/calculation_report.h"
#include "report/page_of.h"
#include "report/report_objects.h"
#include "report/report_text.h"
#include "report/whole_rows.h"
#include "ui/desktop/ui_fonts.h"

namespace {

constexpr double kMarginMm = 15;
constexpr double kTextPoints = 9;
constexpr double kRunningPoints = 7.5;  // the header and the footer of each page

// The report's text laid out for the device's page width: one document,
// its drawings standing in it as characters of their own.
struct ReportDocument {
  ReportDocument(QPagedPaintDevice& device, const QString& html, double width) {
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(MakeFont({kTextPoints, false, Script::Persian}));
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    document.setDefaultTextOption(option);
    document.setDocumentMargin(0);
    document.setHtml(html);
    document.setTextWidth(width);
    RepeatHeaderRows(document);
  }
  QTextDocument document;
};

// One line of a page's header or footer, right to left, shortened with an
// ellipsis where it is longer than the page is wide.
void PaintRunningLine(QPainter& painter, const QRectF& box, const QString& text,
                      Qt::Alignment align) {
  const QFont font = MakeFont({kRunningPoints, false, Script::Persian});
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QString shown =
      QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideMiddle, box.width());
  QTextOption option(align | Qt::AlignAbsolute | Qt::AlignVCenter);
  option.setTextDirection(Qt::RightToLeft);
  option.setWrapMode(QTextOption::NoWrap);
  painter.drawText(box, shown, option);
}

// A top-level part of the document: a paragraph or a table.
struct Part {
  QTextBlock block;             // a paragraph; invalid for a table
  QTextFrame* frame = nullptr;  // a table
  QRectF rect;                  // in the document, pages one under the other
};

std::vector<Part> Parts(QTextDocument& document) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  std::vector<Part> parts;
  for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (QTextFrame* frame = it.currentFrame()) {
      parts.push_back({QTextBlock(), frame, layout->frameBoundingRect(frame)});
    } else {
      parts.push_back({it.currentBlock(), nullptr, layout->blockBoundingRect(it.currentBlock())});
    }
  }
  return parts;
}

// Marks a heading's page break as KeepTogether's, which a later layout may
// make needless, where a break the text asks for stays.
constexpr int kKeptWithNext = QTextFormat::UserProperty + 1;

void BreakBefore(QTextDocument& document, const QTextBlock& block) {
  QTextBlockFormat format = block.blockFormat();
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  format.setProperty(kKeptWithNext, true);
  QTextCursor(block).setBlockFormat(format);
  // The whole text again: a block laid out anew alone leaves the pages after
  // it where they were.
  document.markContentsDirty(0, document.characterCount());
}

// A drawing that follows its heading: when it does not fit under it, but
// more than a third of the page is left there, it is drawn smaller to fill
// that room rather than leave it empty: `height` is the drawing's height,
// which this lowers through `resize`.
void FitDrawing(QTextDocument& document, int position, double height,
                const std::function<void(double)>& resize, double pageHeight) {
  const QTextBlock drawing = document.findBlock(position);
  if (position < 0 || !drawing.isValid() || !drawing.previous().isValid()) return;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  const QRectF heading = layout->blockBoundingRect(drawing.previous());
  const QRectF drawn = layout->blockBoundingRect(drawing);
  const int page = PageOf(heading.top(), pageHeight);
  if (PageOf(drawn.bottom() - 1, pageHeight) == page) return;
  // The drawing's paragraph starts where the layout put it on the heading's
  // page; what its line adds to the drawing (the font's descent) stays.
  const double top = PageOf(drawn.top(), pageHeight) == page ? drawn.top() : heading.bottom();
  const double around = 3 * QFontMetricsF(document.defaultFont(), layout->paintDevice()).descent();
  const double room = (page + 1) * pageHeight - top - around - pageHeight / 100;
  if (room < pageHeight / 3 || room >= height) return;
  height = room;
  resize(height);
  // The whole text again: a block laid out anew alone leaves the pages after
  // it where they were. Then less by what the line still reaches over.
  for (int pass = 0; pass < 3; ++pass) {
    document.markContentsDirty(0, document.characterCount());
    const QRectF now = layout->blockBoundingRect(drawing);
    const double over = now.bottom() - (page + 1) * pageHeight;
    if (PageOf(now.top(), pageHeight) == page && over <= 0) return;
    height -= std::max(over, 0.0) + pageHeight / 100;
    resize(height);
  }
}

// A drawing's heading that an earlier pass sent to a new page with its
// drawing, where the page before has more than a third of its height left
// after its text: the break is dropped, so that FitDrawing draws the
// drawing smaller in that room rather than leave the page mostly empty.
void UnbreakBeforeDrawing(QTextDocument& document, int position, double pageHeight) {
  const QTextBlock drawing = document.findBlock(position);
  if (position < 0 || !drawing.isValid() || !drawing.previous().isValid()) return;
  const QTextBlock heading = drawing.previous();
  if (heading.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore) return;
  const std::vector<Part> parts = Parts(document);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (!parts[i].block.isValid() || parts[i].block != heading) continue;
    const double end = parts[i - 1].rect.bottom();
    const double room = (PageOf(end, pageHeight) + 1) * pageHeight - end - parts[i].rect.height();
    if (room < pageHeight / 3) return;
    QTextBlockFormat format = heading.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    QTextCursor(heading).setBlockFormat(format);
    document.markContentsDirty(0, document.characterCount());
    return;
  }
}

// A heading stays with what it heads, and the sign-off (the last table)
// stays whole: each that a page would part goes to the next page.
void KeepTogether(QTextDocument& document, double pageHeight) {
  const double line =
      QFontMetricsF(document.defaultFont(), document.documentLayout()->paintDevice()).height();
  for (int pass = 0; pass < 8; ++pass) {
    const std::vector<Part> parts = Parts(document);
    bool moved = false;
    for (std::size_t i = 0; i + 1 < parts.size() && !moved; ++i) {
      const Part& part = parts[i];
      if (!part.block.isValid() || part.block.blockFormat().headingLevel() == 0) continue;
      const Part& next = parts[i + 1];
      const bool last = next.frame && i + 2 >= parts.size() - 1;
      // The sign-off and a drawing (a paragraph of one line) whole; anything
      // else its first lines.
      const bool whole = last || (next.block.isValid() && next.block.layout() &&
                                  next.block.layout()->lineCount() == 1);
      const double kept = whole ? next.rect.height() - 1 : std::min(next.rect.height(), 3 * line);
      if (PageOf(part.rect.top(), pageHeight) != PageOf(next.rect.top() + kept, pageHeight) &&
          part.block.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore) {
        BreakBefore(document, part.block);
        moved = true;
      }
    }
    if (!moved) return;
  }
}

// Drops the breaks KeepTogether put before headings from `position` in the
// document on, for it to put anew where the layout now needs them.
void ReleaseKeptHeadings(QTextDocument& document, int position) {
  for (QTextBlock block = document.findBlock(position); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    if (!format.boolProperty(kKeptWithNext)) continue;
    format.clearProperty(kKeptWithNext);
    if (format.pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore)
      format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    QTextCursor(block).setBlockFormat(format);
  }
  document.markContentsDirty(0, document.characterCount());
}

// A heading sent to a new page by a break that the layout since has made
// stale: the part before it now ends only a sliver into a page (a table's
// bottom border a point past the page before), so the break would leave that
// page empty. Without the break the heading starts that page all the same.
void DropBreaksAfterSlivers(QTextDocument& document, double pageHeight) {
  const double line =
      QFontMetricsF(document.defaultFont(), document.documentLayout()->paintDevice()).height();
  const std::vector<Part> parts = Parts(document);
  bool dropped = false;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const Part& part = parts[i];
    if (!part.block.isValid() ||
        part.block.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore)
      continue;
    const QRectF& before = parts[i - 1].rect;
    const int page = PageOf(before.bottom(), pageHeight);
    if (PageOf(before.top(), pageHeight) == page || before.bottom() - page * pageHeight >= line)
      continue;
    QTextBlockFormat format = part.block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    QTextCursor(part.block).setBlockFormat(format);
    dropped = true;
  }
  if (dropped) document.markContentsDirty(0, document.characterCount());
}

// The sign-off closes the last page, never alone on it: when it would stand
// on a page of its own, the last drawing before it (the detailed section, or
// the wall checked to current practice) is drawn smaller by what it needs,
// if it keeps most of its size.
void FitSignOff(QTextDocument& document, ReportObjects& objects, double pageHeight) {
  const std::vector<Part> parts = Parts(document);
  const bool detailed = objects.DetailedSectionHeight() > 0;
  const double last = detailed ? objects.DetailedSectionHeight() : objects.PracticeWallHeight();
  if (parts.size() < 4 || !(last > 0)) return;
  // The last parts: the sign-off's heading, its table, the closing paragraph.
  const std::size_t heading = parts.size() - 3;
  const Part& before = parts[heading - 1];
  const int page = PageOf(parts[heading].rect.top(), pageHeight);
  if (PageOf(before.rect.bottom() - 1, pageHeight) == page) return;
  const double needed = parts[heading + 1].rect.bottom() - parts[heading].rect.top();
  const double left = page * pageHeight - before.rect.bottom();
  const double smaller = last - (needed - left) - pageHeight / 50;
  if (smaller < last * 0.6) return;
  if (detailed) {
    objects.SetDetailedSectionHeight(smaller);
  } else {
    objects.SetPracticeWallHeight(smaller);
  }
  QTextBlockFormat format = parts[heading].block.blockFormat();
  format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
  QTextCursor(parts[heading].block).setBlockFormat(format);
  document.markContentsDirty(0, document.characterCount());
  KeepTogether(document, pageHeight);
}

}  // namespace

void RepeatHeaderRows(QTextDocument& document) {
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    // The leading rows of header cells: the headings, and under the
    // checks' headings the one across the table that heads their formulas.
    int headers = 0;
    for (; headers + 1 < table->rows(); ++headers) {
      bool header = true;
      for (int c = 0; c < table->columns(); ++c)
        header = header && table->cellAt(headers, c).format().fontWeight() >= QFont::Bold;
      if (!header) break;
    }
    if (headers == 0) continue;
    QTextTableFormat format = table->format();
    format.setHeaderRowCount(headers);
    table->setFormat(format);
  }
}

bool PaintReport(QPagedPaintDevice& device, const CalculationReport& report) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QSizeF page(device.width(), device.height());  // the paintable area, device pixels

  // Every page: the header line and a rule under it, the text, a rule and
  // the footer "page N of M".
  const double line =
      QFontMetricsF(MakeFont({kRunningPoints, false, Script::Persian}), &device).height();
  const double running = line * 1.8;
  const QSizeF content(page.width(), page.height() - 2 * running);

  ReportObjects objects(report, painter, content);
  ReportDocument text(device, ReportHtml(report), page.width());
  objects.PlaceIn(text.document);
  // Qt's own pagination: a line, a table row or a drawing that does not fit
  // in what is left of a page goes to the next.
  text.document.setPageSize(content);
  // The drawings fill what their pages leave, then the headings go with what
  // they head; twice, as a heading moved moves the room after it.
  for (int pass = 0; pass < 2; ++pass) {
    FitDrawing(
        text.document, objects.WallPosition(), objects.WallHeight(),
        [&objects](double height) { objects.SetWallHeight(height); }, content.height());
    UnbreakBeforeDrawing(text.document, objects.PracticeWallPosition(), content.height());
    FitDrawing(
        text.document, objects.PracticeWallPosition(), objects.PracticeWallHeight(),
        [&objects](double height) { objects.SetPracticeWallHeight(height); }, content.height());
    FitDrawing(
        text.document, objects.DetailedSectionPosition(), objects.DetailedSectionHeight(),
        [&objects](double height) { objects.SetDetailedSectionHeight(height); }, content.height());
    // A row sent on sends on what follows it: the headings are kept with
    // what they head anew.
    const int moved = KeepRowsWhole(text.document, content.height());
    if (moved >= 0) ReleaseKeptHeadings(text.document, moved);
    KeepTogether(text.document, content.height());
  }
  DropBreaksAfterSlivers(text.document, content.height());
  FitSignOff(text.document, objects, content.height());
  // Each table's rows whole on their pages. A row sent on sends on what
  // follows it, so the headings are kept with what they head anew, which
  // may part other rows: a few rounds, the rows' last.
  for (int pass = 0; pass < 4; ++pass) {
    const int moved = KeepRowsWhole(text.document, content.height());
    if (moved < 0 || pass == 3) break;
    ReleaseKeptHeadings(text.document, moved);
    KeepTogether(text.document, content.height());
  }
  const int pages = std::max(1, text.document.pageCount());
  const QString header = PageHeaderText(report);
  const double rule = std::max(1.0, device.logicalDpiY() / 300.0);
  for (int i = 0; i < pages; ++i) {
    if (i > 0) device.newPage();
    PaintRunningLine(painter, QRectF(0, 0, page.width(), line), header, Qt::AlignRight);
    painter.fillRect(QRectF(0, line * 1.3, page.width(), rule), Qt::black);
    painter.save();
    painter.translate(0, running - i * content.height());
    QAbstractTextDocumentLayout::PaintContext context;
    // Only what stands on this page: a heading that opens the next page
    // grazes this one by its top margin, and drawn here (clipped away) its
    // text would be in this page's text too. Half a line in from each edge.
    const double graze = line / 2;
    context.clip =
        QRectF(0, i * content.height() + graze, content.width(), content.height() - 2 * graze);
    // The layout paints every table cell that reaches into the clip, whole:
    // without a clip of the painter's own, the lines of a row broken across
    // two pages would be drawn again in the next page's margin.
    painter.setClipRect(QRectF(0, i * content.height(), content.width(), content.height()));
    context.palette.setColor(QPalette::Text, Qt::black);
    text.document.documentLayout()->draw(&painter, context);
    painter.restore();
    painter.fillRect(QRectF(0, page.height() - running + line * 0.4, page.width(), rule),
                     Qt::black);
    PaintRunningLine(painter, QRectF(0, page.height() - line, page.width(), line),
                     PageFooterText(i + 1, pages), Qt::AlignHCenter);
  }
  return painter.end();
}

namespace {

bool PaintPdf(QIODevice& device, const CalculationReport& report) {
  QPdfWriter pdf(&device);
  pdf.setResolution(600);
  pdf.setCreator(QString("%1 %2").arg(kProgramName, kProgramVersion));
  pdf.setTitle(QStringLiteral("گزارش محاسبات دیوار حایل"));
  return PaintReport(pdf, report);
}

}  // namespace

QString WriteReportPdf(const QString& path, const CalculationReport& report) {
  return WriteWholeFile(path, QStringLiteral("گزارش"),
                        [&](QIODevice& device) { return PaintPdf(device, report); });
}

bool PrintReport(QPrinter& printer, const CalculationReport& report) {
  return PaintReport(printer, report);
}
