#pragma once

#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>
#include <vector>

#include "practice_check/scale_drawing.h"
#include "ui/details_window/tornado_chart.h"

class QPaintDevice;
class QPainter;
class QTextDocument;
struct CalculationReport;

// The report's drawn parts, standing in its text as characters of their
// own, so that the text's layout places and pages them like a line: the
// wall (drawn to scale, beside the window's schematic with its results)
// and the sensitivity's tornado charts, and the wall checked to current
// practice drawn to scale. Painted as vectors by the
// window's own painters.
class ReportObjects : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  // Sized for a page `page` wide and tall (the device's pixels) on the
  // device of `painter`, which is active.
  ReportObjects(const CalculationReport& report, QPainter& painter, const QSizeF& page);

  // Puts each object in the place of its marker in `document`'s text
  // (WallMarker(), TornadoMarker(i)) and registers their painter.
  void PlaceIn(QTextDocument& document);

  // The wall's place in the document once placed (-1 before), and its
  // height, which a page with room for a smaller drawing may lower.
  int WallPosition() const { return wallPosition_; }
  int PracticeWallPosition() const { return practicePosition_; }
  double WallHeight() const { return wallSize_.height(); }
  void SetWallHeight(double height) { wallSize_.setHeight(height); }
  // Likewise the wall checked to current practice, which may give the last
  // page's sign-off room beside it (0 when there is none).
  double PracticeWallHeight() const { return practiceSize_.height(); }
  void SetPracticeWallHeight(double height) { practiceSize_.setHeight(height); }

  // Likewise the detailed section, the report's last drawing when the wall
  // is detailed (position -1 and height 0 when it is not).
  int DetailedSectionPosition() const { return detailedPosition_; }
  double DetailedSectionHeight() const { return detailedSize_.height(); }
  void SetDetailedSectionHeight(double height) { detailedSize_.setHeight(height); }

  // The texts that stand for the objects in the report's text.
  static QString WallMarker();
  static QString PracticeWallMarker();
  static QString TornadoMarker(int chart);
  static QString DetailedSectionMarker();

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;

 private:
  void PaintWall(QPainter& painter, const QRectF& rect) const;

  const CalculationReport& report_;
  QPaintDevice& device_;
  double unit_;  // device pixels to a pixel of the window
  ScaleDrawing wall_;
  ScaleDrawing practiceWall_;  // the wall checked to current practice
  QSizeF practiceSize_;
  QFont drawingFont_;
  QSizeF wallSize_;
  std::vector<TornadoChart::Chart> charts_;
  std::vector<QSizeF> chartSizes_;
  int wallPosition_ = -1;
  int practicePosition_ = -1;
  QSizeF detailedSize_;  // the detailed section; empty when the wall is not detailed
  int detailedPosition_ = -1;
};
