#include "report/calculation_report.h"

#include <QCryptographicHash>
#include <algorithm>
#include <utility>

#include "bars/bar_calculator.h"
#include "bars/bar_diameters.h"
#include "design/box_names.h"
#include "design_file/decimal_mark.h"

QString DesignHash(const QByteArray& bytes) {
  return QString::fromLatin1(
      QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(12));
}

CalculationReport MakeCalculationReport(const SavedDesign& design, const NumberFormat& format,
                                        const QString& fileName, const QByteArray& savedBytes,
                                        const QDate& date) {
  CalculationReport report;
  report.format = format;
  report.fileName = fileName;
  report.designHash = DesignHash(savedBytes);
  report.date = date;
  report.boxes = MemoryBoxes(DiameterIndex(design.barDiameterMm));
  for (std::size_t i = 0; i < kFileInputs.size(); ++i) {
    report.boxes.SetText(kFileInputs[i].box,
                         FromFileDecimalMark(design.inputs[i], format).toStdString());
  }
  report.slips = UnitSlipWarnings(report.boxes, format);
  report.refused = RefusedInputs(report.boxes, format);
  for (const RefusedInput& input : report.refused) {
    if (report.barsRefused.empty() &&
        (input.box == box::kConcreteStrength || input.box == box::kYieldStress))
      report.barsRefused = input.notice;
  }
  report.project = design.project;
  report.smallest = FindSmallestSizeFactor(report.boxes, format);
  report.sensitivity = ComputeSensitivity(report.boxes, format);
  report.record = DesignWall(report.boxes, format);
  for (std::size_t i = 0; i < report.checkTexts.size(); ++i)
    report.checkTexts[i] = CheckTextFromFile(i, design.check[i], format).toStdString();
  report.practice = CheckToCurrentPractice(report.record, report.checkTexts, format);
  const std::string wallLength = design.project[ProjectFieldIndex("wall_length_m")].toStdString();
  report.detailing = DetailSection(report.practice, wallLength, report.record.inputs.Df, format);
  if (std::find(design.designed.begin(), design.designed.end(), true) != design.designed.end()) {
    ReportDesign designed;
    designed.designed = design.designed;
    CheckDataTexts methods = report.checkTexts;
    for (std::size_t i = 0; i < kWallDimensionKeys.size(); ++i) {
      designed.governing[i] = design.governing[i].toStdString();
      methods[CheckDatumIndex(kWallDimensionKeys[i])].clear();
    }
    designed.methodsCheck = CheckToCurrentPractice(report.record, methods, format);
    report.design = std::move(designed);
  }
  if (report.boxes.SelectedIndex() >= 0) {
    report.barDiameterMm = design.barDiameterMm;
    if (report.barsRefused.empty()) report.bars = CalculateBars(report.boxes, format);
  }
  return report;
}
