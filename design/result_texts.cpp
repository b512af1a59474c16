#include "design/result_texts.h"

#include <cmath>

#include "design/messages.h"

BoxTexts ResultTexts(const DesignInputs& in, const EarthPressure& p, const Stability& s,
                     double AsHeel, double AsToe, const NumberFormat& format) {
  const double B = p.B;
  const double t = p.t;
  const auto label = [&](float metres, std::string_view words) {
    return SingleText(metres, format) + std::string(wall_text::kMetreSuffix) + std::string(words);
  };
  // The fixed steel of the front face, the footing ends and the distribution
  // bars, cm2/m, the same for every wall. The footing width and its halves
  // add a whole centimetre before truncating; the thickness rounds half up.
  return {
      {"Text31", AreaText(2.25, format)},
      {"Text32", AreaText(3.75, format)},
      {"Text33", AreaText(6.25, format)},
      {"Text34", AreaText(2.5, format)},
      {"Text35", AreaText(6.25, format)},
      {"Text18", CmText(std::floor(B * 100 + 1), format)},
      {"Text19", CmText(std::floor(t * 100 + 0.5), format)},
      {"Text20", CmText(std::floor(s.x3 * 100 + 1), format)},
      {"Text21", CmText(std::floor((s.x3 - t) * 100 + 1), format)},
      {"Text22", AreaText(AsHeel, format)},
      {"Text12", AreaText(AsToe, format)},
      {"Text30", label(in.H, wall_text::kBackfillHeightWords)},
      {"Text15", std::string(wall_text::kFootingLabel)},
      {"Text16", std::string(wall_text::kWallLabel)},
      {"Text41", std::string(wall_text::kBackfillLabel)},
      {"Text40", label(in.Df, wall_text::kFrostDepthWords)},
  };
}
