#include "design/design_run.h"

#include <string>

#include "design/box_names.h"
#include "design/design_inputs.h"
#include "design/earth_pressure.h"
#include "design/footing_design.h"
#include "design/message_line.h"
#include "design/messages.h"
#include "design/result_texts.h"
#include "design/section_design.h"
#include "design/stability.h"
#include "design/stem_design.h"

namespace {

using box::kMessageLine;
// The boxes of the vertical steel at the three stem sections.
constexpr const char* kStemSteelBoxes[3] = {box::kStemSteelHalf, box::kStemSteel08,
                                            box::kStemSteelBase};

// One section through the section procedure; a section that passes shows
// MsgComplete in the message line.
StageResult<double> RunSection(Boxes& boxes, const SectionLoads& loads,
                               const Materials& materials) {
  StageResult<double> section = DesignSection(loads, materials);
  if (!section.Stopped()) ShowMessage(boxes, kMessageLine, wall_text::MsgComplete);
  return section;
}

// The whole run; returns the text that ends it early, if any.
std::optional<std::string> Design(Boxes& boxes, const NumberFormat& format) {
  const StageResult<DesignInputs> read = ReadDesignInputs(boxes, format);
  if (read.Stopped()) return read.stop;
  const DesignInputs& inputs = read.quantities;
  if (inputs.k > kLargestSizeFactor) return std::string(wall_text::MsgSizeFactor);

  const StageResult<double> surcharge = ReadSurcharge(inputs, format);
  if (surcharge.Stopped()) return surcharge.stop;
  const StageResult<EarthPressure> pressure = ComputeEarthPressure(inputs, surcharge.quantities);
  if (pressure.Stopped()) return pressure.stop;
  const StageResult<Stability> stability = CheckStability(inputs, pressure.quantities);
  if (stability.Stopped()) return stability.stop;

  const Materials materials{inputs.fc, inputs.fy};
  const StageResult<double> heel =
      RunSection(boxes, HeelLoads(pressure.quantities, stability.quantities), materials);
  if (heel.Stopped()) return heel.stop;
  const StageResult<double> toe =
      RunSection(boxes, ToeLoads(pressure.quantities, stability.quantities), materials);
  if (toe.Stopped()) return toe.stop;

  for (int i = 0; i < 3; ++i) {
    const StageResult<double> stem =
        RunSection(boxes, StemSectionLoads(pressure.quantities, kStemSectionFactors[i]), materials);
    if (stem.Stopped()) return stem.stop;
    boxes.SetText(kStemSteelBoxes[i], AreaText(stem.quantities, format));
  }
  // Two thirds of the horizontal steel at the front face, one third at the back.
  const double AsT = StemHorizontalSteel(pressure.quantities);
  boxes.SetText(box::kHorizontalFront, AreaText((2.0 / 3) * AsT, format));
  boxes.SetText(box::kHorizontalBack, AreaText((1.0 / 3) * AsT, format));

  WriteResultTexts(boxes, inputs, pressure.quantities, stability.quantities, heel.quantities,
                   toe.quantities, format);
  const StageResult<bool> sliding =
      CheckSliding(boxes, format, inputs, pressure.quantities, stability.quantities);
  return sliding.stop;
}

}  // namespace

void RunDesign(Boxes& boxes, const NumberFormat& format) {
  if (const std::optional<std::string> stop = Design(boxes, format)) {
    ShowMessage(boxes, kMessageLine, *stop);
  }
}
