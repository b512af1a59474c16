#include "report/report_objects.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <algorithm>

#include "design/number_text.h"
#include "practice_check/check_scale_drawing.h"
#include "report/calculation_report.h"
#include "report/wall_with_results.h"
#include "section_views/section_painter.h"
#include "ui/desktop/ui_fonts.h"
#include "ui/drawings/scale_drawing_painter.h"

namespace {

constexpr int kObjectType = QTextFormat::UserObject + 15;
constexpr int kWhichProperty = QTextFormat::UserProperty + 1;
constexpr int kWall = -1;             // the wall; 0 up, a tornado chart
constexpr int kPracticeWall = -2;     // the wall checked to current practice
constexpr int kDetailedSection = -3;  // the section with every bar
// The detailed section takes this share of the width and at most this share
// of a page's height.
constexpr double kDetailedWidthShare = 0.9;
constexpr double kDetailedShareOfPage = 0.7;

// The wall checked to current practice, alone, takes this share of the
// width and at most this share of a page's height.
constexpr double kPracticeWidthShare = 0.7;
constexpr double kPracticeShareOfPage = 0.62;

// The figures of the drawing to scale, points.
constexpr double kDrawingPoints = 7;

// The wall takes at most this share of a page's height, so that the text
// around it fills the rest.
constexpr double kWallShareOfPage = 0.6;

// The drawing to scale takes this share of the width, the schematic the
// rest but for a gap.
constexpr double kScaleShare = 0.52;
constexpr double kGapShare = 0.03;

}  // namespace

ReportObjects::ReportObjects(const CalculationReport& report, QPainter& painter, const QSizeF& page)
    : report_(report),
      device_(*painter.device()),
      unit_(device_.logicalDpiX() / 96.0),
      wall_(MethodScaleDrawing(report.record, report.format)),
      practiceWall_(CheckScaleDrawing(report.practice, report.record, report.format)),
      drawingFont_(MakeFont({kDrawingPoints, false, Script::Persian})) {
  const double scaleWidth = page.width() * kScaleShare;
  const double schematicWidth = page.width() * (1 - kScaleShare - kGapShare);
  const double height =
      std::max(ScaleDrawingHeightForWidth(painter, scaleWidth, wall_, drawingFont_),
               WallHeightForWidth(schematicWidth));
  wallSize_ = QSizeF(page.width(), std::min(height, page.height() * kWallShareOfPage));
  const double practiceWidth = page.width() * kPracticeWidthShare;
  practiceSize_ = QSizeF(
      practiceWidth,
      std::min(ScaleDrawingHeightForWidth(painter, practiceWidth, practiceWall_, drawingFont_),
               page.height() * kPracticeShareOfPage));
  if (report.detailing.Detailed()) {
    const SectionDrawing& d = report.detailing.drawing;
    const double width = page.width() * kDetailedWidthShare;
    const double aspect = (d.high.y - d.low.y) / (d.high.x - d.low.x);
    detailedSize_ = QSizeF(width, std::min(width * aspect, page.height() * kDetailedShareOfPage));
  }
  const QFont chartFont = MakeFont({9, false, Script::Persian});
  for (const SafetyFactor factor : kChartedFactors) {
    charts_.push_back(SensitivityChart(report.sensitivity, factor, report.format));
    chartSizes_.emplace_back(page.width() * 0.8,
                             TornadoChartHeight(charts_.back(), chartFont, &device_, unit_));
  }
}

QString ReportObjects::WallMarker() { return QStringLiteral("[[wall]]"); }

QString ReportObjects::PracticeWallMarker() { return QStringLiteral("[[practice wall]]"); }

QString ReportObjects::DetailedSectionMarker() { return QStringLiteral("[[detailed section]]"); }

QString ReportObjects::TornadoMarker(int chart) {
  return QStringLiteral("[[tornado %1]]").arg(chart);
}

void ReportObjects::PlaceIn(QTextDocument& document) {
  document.documentLayout()->registerHandler(kObjectType, this);
  const auto place = [&document](const QString& marker, int which) {
    QTextCursor found = document.find(marker);
    if (found.isNull()) return -1;
    QTextCharFormat format;
    format.setObjectType(kObjectType);
    format.setProperty(kWhichProperty, which);
    found.insertText(QString(QChar::ObjectReplacementCharacter), format);
    return found.position() - 1;
  };
  // In the order they stand in the text, so that a marker put in its
  // object's place moves none placed before it.
  wallPosition_ = place(WallMarker(), kWall);
  for (int i = 0; i < static_cast<int>(charts_.size()); ++i) place(TornadoMarker(i), i);
  practicePosition_ = place(PracticeWallMarker(), kPracticeWall);
  detailedPosition_ = place(DetailedSectionMarker(), kDetailedSection);
}

QSizeF ReportObjects::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  const int which = format.property(kWhichProperty).toInt();
  if (which == kWall) return wallSize_;
  if (which == kPracticeWall) return practiceSize_;
  if (which == kDetailedSection) return detailedSize_;
  return which >= 0 && which < static_cast<int>(chartSizes_.size()) ? chartSizes_[which] : QSizeF();
}

void ReportObjects::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                               const QTextFormat& format) {
  const int which = format.property(kWhichProperty).toInt();
  if (which == kWall) {
    PaintWall(*painter, rect);
    return;
  }
  if (which == kPracticeWall) {
    PaintScaleDrawing(*painter, rect, practiceWall_, drawingFont_);
    return;
  }
  if (which == kDetailedSection) {
    painter->setFont(drawingFont_);
    PaintSection(*painter, rect, report_.detailing.drawing);
    return;
  }
  if (which < 0 || which >= static_cast<int>(charts_.size())) return;
  const NumberFormat numbers = report_.format;
  const TornadoStyle style{
      MakeFont({9, false, Script::Persian}),
      unit_,
      Qt::black,
      Qt::white,
      Qt::RightToLeft,
      [numbers](double v) { return QString::fromStdString(FigureText(v, numbers)); }};
  PaintTornadoChart(*painter, rect, charts_[static_cast<std::size_t>(which)], style);
}

void ReportObjects::PaintWall(QPainter& painter, const QRectF& rect) const {
  // Right to left: the wall to scale first, at the right; the window's
  // schematic with its results at the left.
  const double scaleWidth = rect.width() * kScaleShare;
  const double schematicWidth = rect.width() * (1 - kScaleShare - kGapShare);
  PaintScaleDrawing(painter,
                    QRectF(rect.right() - scaleWidth, rect.top(), scaleWidth, rect.height()), wall_,
                    drawingFont_);
  const double schematicHeight = std::min(rect.height(), WallHeightForWidth(schematicWidth));
  PaintWallWithResults(painter,
                       QRectF(rect.left(), rect.top() + (rect.height() - schematicHeight) / 2,
                              schematicWidth, schematicHeight),
                       report_.boxes);
}
