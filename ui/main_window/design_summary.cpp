#include "ui/main_window/design_summary.h"

#include <QStringList>
#include <string_view>

#include "bars/bar_diameters.h"
#include "design/box_names.h"
#include "design/boxes.h"
#include "design/design_data.h"
#include "design/messages.h"
#include "design/notices.h"
#include "design/result_names.h"
#include "ui/controls/core_text.h"

namespace {

QString Label(const DesignDatum& input) {
  const QString label = CoreText(input.words);
  return *input.unit ? label + " (" + QString::fromUtf8(input.unit) + ")" : label;
}

// A box's text on one line without tabs, so it stays one cell.
QString Value(const Boxes& boxes, const char* box) {
  return QString::fromStdString(boxes.Text(box)).simplified();
}

}  // namespace

QString DesignSummary(const Boxes& boxes, const std::function<bool(const char* box)>& earlier,
                      const std::function<QString(const char* box)>& note) {
  QStringList lines;
  for (const DesignDatum& input : kDesignData)
    lines << Label(input) + '\t' + Value(boxes, input.box);
  lines << Label(kRequiredAreaDatum) + '\t' + Value(boxes, kRequiredAreaDatum.box);
  const std::optional<short> diameter = DiameterAt(boxes.SelectedIndex());
  lines << "قطر میلگرد (mm)\t" + (diameter ? QString::number(*diameter) : QString());
  for (const ResultName& result : kResultNames) {
    const QString value = Value(boxes, result.box);
    if (value.isEmpty() || (earlier && earlier(result.box))) continue;
    const QString governs = note ? note(result.box).simplified() : QString();
    lines << CoreText(result.name) + '\t' + value + (governs.isEmpty() ? "" : " (" + governs + ")");
  }
  return lines.join('\n') + '\n';
}
