#include "report/report_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

#include "program_version.h"
#include "report/calculation_report.h"
#include "report/report_text.h"
#include "report/wall_with_results.h"
#include "ui/desktop/ui_fonts.h"

namespace {

constexpr double kMarginMm = 15;
constexpr double kTextPoints = 9;

// A part of the report's text, laid out for the device's page width.
struct TextPart {
  explicit TextPart(QPagedPaintDevice& device, const QString& html, double width) {
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(MakeFont({kTextPoints, false, Script::Persian}));
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    document.setDefaultTextOption(option);
    document.setDocumentMargin(0);
    document.setHtml(html);
    document.setTextWidth(width);
  }
  QTextDocument document;
};

// Paints the part from `top` of the current page, with as many new pages as
// it takes; the text is broken between lines or table rows, never through
// one. Returns the height used on the last page.
double PaintText(QPainter& painter, QPagedPaintDevice& device, QTextDocument& document,
                 const QSizeF& page, double top) {
  // Pagination of the document's own: a page as tall as the room left on
  // the first page would be would break lines wrongly on later pages, so a
  // part that does not fit under `top` starts on a new page.
  if (top > 0 && document.size().height() > page.height() - top) {
    device.newPage();
    top = 0;
  }
  document.setPageSize(QSizeF(page.width(), page.height()));
  const double height = document.size().height();
  const int pages = std::max(1, static_cast<int>(std::ceil(height / page.height())));
  for (int i = 0; i < pages; ++i) {
    if (i > 0) {
      device.newPage();
      top = 0;
    }
    painter.save();
    painter.translate(0, top - i * page.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, i * page.height(), page.width(), page.height());
    // The layout paints every table cell that reaches into the clip, whole:
    // without a clip of the painter's own, the lines of a row broken across
    // two pages would be drawn again in the next page's margin.
    painter.setClipRect(context.clip);
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
  }
  return top + (height - (pages - 1) * page.height());
}

}  // namespace

bool PaintReport(QPagedPaintDevice& device, const CalculationReport& report) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QSizeF page(device.width(), device.height());  // the paintable area, device pixels

  TextPart before(device, ReportTextBeforeDrawing(report), page.width());
  PaintText(painter, device, before.document, page, 0);

  // The wall on a page of its own, with its title.
  device.newPage();
  TextPart title(
      device, "<html><body dir=\"rtl\"><h3 dir=\"rtl\">" + DrawingTitle() + "</h3></body></html>",
      page.width());
  const double titleHeight = PaintText(painter, device, title.document, page, 0);
  // Four fifths of the width leave the rest of the text room under it.
  const double wallWidth = page.width() * 0.8;
  const double wallHeight = WallHeightForWidth(wallWidth);
  PaintWallWithResults(painter,
                       QRectF((page.width() - wallWidth) / 2, titleHeight, wallWidth, wallHeight),
                       report.boxes);

  TextPart after(device, ReportTextAfterDrawing(report), page.width());
  const double gap = page.height() / 60;
  PaintText(painter, device, after.document, page, titleHeight + wallHeight + gap);
  return painter.end();
}

namespace {

bool PaintPdf(QIODevice& device, const CalculationReport& report) {
  QPdfWriter pdf(&device);
  pdf.setResolution(600);
  pdf.setCreator(QString("%1 %2").arg(kProgramName, kProgramVersion));
  pdf.setTitle(QStringLiteral("گزارش محاسبات دیوار حائل"));
  return PaintReport(pdf, report);
}

}  // namespace

QString WriteReportPdf(const QString& path, const CalculationReport& report) {
  const QString name = QFileInfo(path).fileName();
  // A device or a pipe (/dev/stdout, a FIFO) is written straight: a new
  // file renamed over it would put a plain file in its place.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isFile()) {
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly) || !PaintPdf(device, report) || !device.flush())
      return QString("گزارش «%1» نوشته نشد: %2").arg(name, device.errorString());
    return {};
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return QString("گزارش «%1» نوشته نشد: %2").arg(name, file.errorString());
  }
  if (!PaintPdf(file, report)) {
    file.cancelWriting();
    return QString("گزارش «%1» نوشته نشد").arg(name);
  }
  // Flushed before the commit: Qt's commit does not see a write cut short
  // in its last buffer (a full disk, a limit on file sizes), and would put
  // the shortened PDF in the earlier one's place.
  if (!file.flush()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return QString("گزارش «%1» نوشته نشد: %2").arg(name, reason);
  }
  if (!file.commit()) return QString("گزارش «%1» نوشته نشد: %2").arg(name, file.errorString());
  return {};
}

bool PrintReport(QPrinter& printer, const CalculationReport& report) {
  return PaintReport(printer, report);
}
