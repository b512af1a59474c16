#include "practice_check/seismic_coefficient.h"

namespace {

constexpr std::string_view kOfferNote =
    "kh = A/2، نصف شتاب مبنای طرح پهنه، برای دیواری که می‌تواند 25 تا 50 میلی‌متر "
    "جابه‌جا شود (AASHTO LRFD 11.6.5.2.2)؛ برای دیواری که نمی‌تواند جابه‌جا شود، یا روی "
    "زمین نرم، kh بزرگ‌تری وارد کنید";

}  // namespace

double SuggestedKh(SeismicZone zone) {
  for (const SeismicZoneFacts& facts : kSeismicZones) {
    if (facts.zone == zone) return kYieldingWallShare * facts.A;
  }
  return 0;
}

std::string_view SuggestedKhNote() { return kOfferNote; }
