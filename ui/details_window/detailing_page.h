#pragma once

#include <QString>
#include <QWidget>

#include "detailing/detailed_section.h"

class DesignExtras;
class LatestDesign;
class QLabel;
class QPushButton;
class QTableWidget;
class SectionView;

// The details window's page of the reinforcement detailed to ACI 318-19:
// the bar schedule (each mark, the masses by diameter, the total, the
// concrete, the formwork and the steel per cubic metre) above the section
// with every bar at its cover, and a button that writes the section as a
// DXF. The wall is the check to current practice's, with its data and the
// wall's length of the project fields; it is detailed again after every
// run and every change of those, when the page is in view. A wall that is
// not detailed shows the notice of why in place of the figures.
class DetailingPage : public QWidget {
  Q_OBJECT

 public:
  DetailingPage(LatestDesign& latest, DesignExtras& extras, QWidget* parent);

  const DetailedSection& Shown() const { return shown_; }
  // The design file's path ("" unsaved): an export never writes over it.
  void SetDesignPath(const QString& path) { designPath_ = path; }
  // Writes the section's DXF to `path`: "" when written, else the notice.
  QString ExportDxfTo(const QString& path) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Refresh();
  void DetailAgain();
  void ExportDxf();

  LatestDesign& latest_;
  DesignExtras& extras_;
  DetailedSection shown_;
  bool stale_ = true;
  QString designPath_;
  QLabel* notice_ = nullptr;
  QWidget* figures_ = nullptr;
  QTableWidget* schedule_ = nullptr;
  QLabel* quantities_ = nullptr;
  SectionView* drawing_ = nullptr;
  QPushButton* dxf_ = nullptr;
};
