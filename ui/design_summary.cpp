#include "ui/design_summary.h"

#include <QStringList>
#include <string_view>

#include "bars/bar_diameters.h"
#include "design/box_names.h"
#include "design/boxes.h"
#include "design/messages.h"
#include "design/notices.h"
#include "design/result_names.h"

namespace {

struct SummaryRow {
  const char* box;
  std::string_view label;
  const char* unit;  // of an input, "" for none
};

const SummaryRow kInputRows[] = {
    {box::kHeight, wall_text::kHeightName, "m"},
    {box::kUnitWeight, wall_text::kUnitWeightName, "t/m3"},
    {box::kConcreteStrength, wall_text::kConcreteStrengthName, "kg/cm2"},
    {box::kYieldStress, wall_text::kYieldStressName, "kg/cm2"},
    {box::kAllowablePressure, wall_text::kAllowablePressureName, "kg/cm2"},
    {box::kSurcharge, wall_text::kSurchargeName, "t/m2"},
    {box::kFrostDepth, wall_text::kFrostDepthName, "m"},
    {box::kFrictionAngle, wall_text::kFrictionAngleName, "درجه"},
    {box::kBaseFriction, wall_text::kBaseFrictionName, ""},
    {box::kSizeFactor, wall_text::kSizeFactorName, ""},
    {box::kCohesion, wall_text::kCohesionName, "kg/cm2"},
    {box::kRequiredArea, notice::kRequiredAreaName, "cm2/m"},
};

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Label(const SummaryRow& row) {
  const QString label = Utf8(row.label);
  return *row.unit ? label + " (" + QString::fromUtf8(row.unit) + ")" : label;
}

// A box's text on one line without tabs, so it stays one cell.
QString Value(const Boxes& boxes, const char* box) {
  return QString::fromStdString(boxes.Text(box)).simplified();
}

}  // namespace

QString DesignSummary(const Boxes& boxes, const std::function<bool(const char* box)>& earlier) {
  QStringList lines;
  for (const SummaryRow& row : kInputRows) lines << Label(row) + '\t' + Value(boxes, row.box);
  const int index = boxes.SelectedIndex();
  const bool chosen = index >= 0 && index < static_cast<int>(kBarDiameters.size());
  lines << "قطر میلگرد (mm)\t" +
               (chosen ? QString::number(kBarDiameters[static_cast<std::size_t>(index)])
                       : QString());
  for (const ResultName& result : kResultNames) {
    const QString value = Value(boxes, result.box);
    if (!value.isEmpty() && !(earlier && earlier(result.box)))
      lines << Utf8(result.name) + '\t' + value;
  }
  return lines.join('\n') + '\n';
}
