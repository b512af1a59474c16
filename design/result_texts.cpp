#include "design/result_texts.h"

#include <cmath>
#include <string>

#include "design/messages.h"

namespace {

// A label of the drawing: the single-precision value, "m ", then its words.
std::string MetreLabel(float metres, std::string_view words, const NumberFormat& format) {
  return SingleText(metres, format).append(wall_text::kMetreSuffix).append(words);
}

}  // namespace

void WriteResultTexts(Boxes& boxes, const DesignInputs& in, const EarthPressure& p,
                      const Stability& s, double AsHeel, double AsToe, const NumberFormat& format) {
  const double B = p.B;
  const double t = p.t;
  // The fixed steel of the front face, the footing ends and the distribution
  // bars, cm2/m, the same for every wall.
  boxes.SetText("Text31", AreaText(2.25, format));
  boxes.SetText("Text32", AreaText(3.75, format));
  boxes.SetText("Text33", AreaText(6.25, format));
  boxes.SetText("Text34", AreaText(2.5, format));
  boxes.SetText("Text35", AreaText(6.25, format));
  // The footing width and its halves add a whole centimetre before
  // truncating; the thickness rounds half up.
  boxes.SetText("Text18", CmText(std::floor(B * 100 + 1), format));
  boxes.SetText("Text19", CmText(std::floor(t * 100 + 0.5), format));
  boxes.SetText("Text20", CmText(std::floor(s.x3 * 100 + 1), format));
  boxes.SetText("Text21", CmText(std::floor((s.x3 - t) * 100 + 1), format));
  boxes.SetText("Text22", AreaText(AsHeel, format));
  boxes.SetText("Text12", AreaText(AsToe, format));
  boxes.SetText("Text30", MetreLabel(in.H, wall_text::kBackfillHeightWords, format));
  boxes.SetText("Text15", wall_text::kFootingLabel);
  boxes.SetText("Text16", wall_text::kWallLabel);
  boxes.SetText("Text41", wall_text::kBackfillLabel);
  boxes.SetText("Text40", MetreLabel(in.Df, wall_text::kFrostDepthWords, format));
}
