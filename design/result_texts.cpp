#include "design/result_texts.h"

#include <cmath>
#include <string>

#include "design/box_names.h"
#include "design/messages.h"

namespace {

// A label of the drawing: the single-precision value, "m ", then its words.
std::string MetreLabel(float metres, std::string_view words, const NumberFormat& format) {
  return SingleText(metres, format).append(wall_text::kMetreSuffix).append(words);
}

}  // namespace

void WriteResultTexts(Boxes& boxes, const DesignRecord& r, const NumberFormat& format) {
  const double B = r.pressure.B;
  const double t = r.pressure.t;
  for (const FixedSteel& steel : kFixedSteels)
    boxes.SetText(steel.box, AreaText(steel.area, format));
  boxes.SetText(box::kFootingWidth, CmText(LengthCm(B), format));
  boxes.SetText(box::kFootingThickness, CmText(ThicknessCm(t), format));
  boxes.SetText(box::kHeelLength, CmText(LengthCm(r.stability.x3), format));
  boxes.SetText(box::kToeLength, CmText(LengthCm(r.toeLength), format));
  boxes.SetText(box::kHeelSteel,
                AreaText(r.sections[static_cast<int>(SectionId::Heel)].flexure.As, format));
  boxes.SetText(box::kToeSteel,
                AreaText(r.sections[static_cast<int>(SectionId::Toe)].flexure.As, format));
  boxes.SetText(box::kHeightLabel, MetreLabel(r.inputs.H, wall_text::kBackfillHeightWords, format));
  boxes.SetText(box::kFootingLabel, wall_text::kFootingLabel);
  boxes.SetText(box::kWallLabel, wall_text::kWallLabel);
  boxes.SetText(box::kBackfillLabel, wall_text::kBackfillLabel);
  boxes.SetText(box::kFrostDepthLabel,
                MetreLabel(r.inputs.Df, wall_text::kFrostDepthWords, format));
}
