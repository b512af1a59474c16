/*
 * Builds the Persian sentences that tell the user why a wall's data or dimensions are refused and,
 * as a rule, what to change. Nothing here tests the data: the caller has already found the
 * condition and picks the function that fits it. The wording of a datum comes from its table
 * entry, either handed in by the caller or looked up by its key, so a sentence follows the table
 * when the wording there changes. Only the range sentence writes its numbers in the user's format.
 */
#include "practice_check/check_notices.h"

namespace check_notice {

namespace {

std::string Named(const CheckDatum& datum) { return "«" + std::string(datum.words) + "»"; }

// The index goes straight into the table, so the key must be one the table holds; the literal keys
// used below have to follow any renaming there.
const CheckDatum& Datum(std::string_view key) { return kCheckData[CheckDatumIndex(key)]; }

// A whole number of millimetres, as the table gives them.
std::string WholeNumber(double value) { return std::to_string(static_cast<long>(value)); }

}  // namespace

// Reads exactly the first two options, so it suits only a datum that has at least two, and a third
// would go unmentioned.
std::string UnknownOption(const CheckDatum& datum) {
  return "مقدار " + Named(datum) + " یکی از گزینه‌های «" +
         std::string(datum.options[0]) + "» یا «" + std::string(datum.options[1]) +
         "» نیست؛ لطفاً یکی از این دو را بنویسید یا آن را خالی بگذارید";
}

std::string TensionCrackNeedsLevelBackfill(const CheckDatum& datum) {
  return "ترک کششی در " + Named(datum) +
         " فقط برای خاکریز افقی به کار می‌رود؛ لطفاً شیب سطح خاکریز را صفر کنید یا چسبندگی را نادیده بگیرید";
}

// One price above zero is enough to rank walls by cost, so the sentence asks for either, not both.
std::string PricesBothZero(const CheckDatum& concrete, const CheckDatum& steel) {
  return Named(concrete) + " و " + Named(steel) +
         " هر دو صفرند و هیچ دیواری از دیگری ارزان‌تر نیست؛ لطفاً دست کم یکی را بیشتر از صفر وارد "
         "کنید";
}

// `datum.range` gives the kind of each bound and whether it is included, `limits` the same bounds
// worked out as numbers. With an included low of 20, an excluded high tied to phi, phi at 30 and
// the unit deg, it reads: at least 20 degrees and less than the backfill's friction angle (30
// degrees).
std::string OutsideRange(const CheckDatum& datum, const RangeLimits& limits,
                         const NumberFormat& format) {
  const std::string_view unit = datum.unit;
  const std::string unitText = unit == "deg"  ? " درجه"
                               : unit.empty() ? ""
                                              : " " + std::string(unit);
  // The bound as a number in the datum's unit; a multiple of Htot is held in
  // single precision, as Htot is.
  const auto number = [&](const DatumBound& bound, double limit) {
    const std::string text = bound.kind == BoundKind::Htot
                                 ? SingleText(static_cast<float>(limit), format)
                                 : DoubleText(limit, format);
    return text + unitText;
  };
  const auto phrase = [&](const DatumBound& bound, double limit, bool least) {
    const std::string word = least ? (bound.included ? "دست‌کم " : "بیشتر از ")
                                   : (bound.included ? "حداکثر " : "کمتر از ");
    switch (bound.kind) {
      case BoundKind::None:
      case BoundKind::Number:
        break;
      case BoundKind::Htot: {
        // `bound.value` is the factor and `limit` the worked length: a factor of 0.5 reads "0.5
        // times the height", while a factor of 1 is left out.
        const std::string times =
            bound.value == 1 ? "" : DoubleText(bound.value, format) + " برابر ";
        return word + times + "ارتفاع کل دیوار از زیر پی (" + number(bound, limit) + ")";
      }
      case BoundKind::Phi:
        return word + "زاویه اصطکاک داخلی خاکریز (" + number(bound, limit) + ")";
    }
    return word + number(bound, limit);
  };
  std::string text = "مقدار " + Named(datum) + " باید ";
  // Without a lower bound its phrase goes together with the joining "and". The upper bound is
  // written untested, so a datum needs one.
  if (datum.range.low.kind != BoundKind::None)
    text += phrase(datum.range.low, limits.low, true) + " و ";
  return text + phrase(datum.range.high, limits.high, false) +
         " باشد؛ لطفاً عددی در این بازه وارد کنید";
}

std::string StripWithoutWidth(const CheckDatum& width) {
  return "سربار نواری بی عرض باری نیست: لطفاً " + Named(width) +
         " را بیشتر از صفر وارد کنید یا q آن را صفر کنید";
}

std::string TensionCrackNeedsActive(const CheckDatum& datum) {
  return "ترک کششی رانکین تنها با فشار محرک گرفته می‌شود: " +
         Named(datum) + " را «neglected» کنید یا فشار خاک را «active»";
}

// Below the weight of water the buoyant weight, saturated less water, would turn negative; exactly
// 1 is accepted.
std::string SaturatedBelowWater(const CheckDatum& datum) {
  return "با آب پشت دیوار " + Named(datum) +
         " باید دست‌کم 1 t/m3 باشد؛ لطفاً وزن مخصوص اشباع را بازبینی کنید";
}

// Expects whole millimetres: a fraction is cut off, not rounded, so 12.7 would read 12.
std::string CoverBelowMinimumForBar(const CheckDatum& datum, double least, double diameter) {
  return "با میلگرد Ø" + WholeNumber(diameter) + " مقدار " + Named(datum) +
         " باید دست‌کم " + WholeNumber(least) +
         " mm باشد (ACI 318-19 جدول 20.5.1.3.1)؛ لطفاً پوشش بیشتری وارد کنید";
}

std::string DimensionNotPositive(const CheckDatum& datum) {
  return "دیوار با این ابعاد ساخته نمی‌شود: " + Named(datum) +
         " باید بیشتر از صفر باشد؛ لطفاً آن را به سانتی‌متر وارد کنید";
}

// Names the three data the heel is worked out from: 300 less 80 less 220 leaves 0, which is
// already refused.
std::string HeelNotPositive() {
  return "دیوار با این ابعاد ساخته نمی‌شود: طول پاشنه (" +
         Named(Datum("B_check_cm")) + " منهای " + Named(Datum("toe_check_cm")) + " و " +
         Named(Datum("stem_base_cm")) +
         ") باید بیشتر از صفر باشد؛ لطفاً عرض پی را بیشتر یا پنجه را کوتاه‌تر کنید";
}

std::string FootingNotBelowTop() {
  return "دیوار با این ابعاد ساخته نمی‌شود: " +
         Named(Datum("t_check_cm")) +
         " باید کمتر از ارتفاع کل دیوار از زیر پی باشد؛ لطفاً پی نازک‌تری وارد کنید";
}

std::string StemThinnerAtBase() {
  return "دیوار با این ابعاد ساخته نمی‌شود: " +
         Named(Datum("stem_base_cm")) + " نباید کمتر از " + Named(Datum("stem_top_cm")) +
         " باشد؛ لطفاً پای دیوار را ضخیم‌تر کنید";
}

std::string BatterNegative(const CheckDatum& datum) {
  return "دیوار با این ابعاد ساخته نمی‌شود: " + Named(datum) +
         " نباید منفی باشد؛ لطفاً صفر (وجه جلوی قائم) یا عددی بزرگ‌تر از صفر وارد کنید";
}

// With a base of 50 and a top of 30 the batter may reach 20, where the back face is vertical; more
// would push the top's back edge past the base's.
std::string BatterBeyondStem() {
  return "دیوار با این ابعاد ساخته نمی‌شود: " +
         Named(Datum("stem_front_batter_cm")) + " نباید از تفاضل " + Named(Datum("stem_base_cm")) +
         " و " + Named(Datum("stem_top_cm")) +
         " بیشتر باشد؛ لطفاً شیب وجه جلو را کمتر یا پای دیوار را ضخیم‌تر کنید";
}

std::string KeyNegative(const CheckDatum& datum) {
  return "دیوار با این ابعاد ساخته نمی‌شود: " + Named(datum) +
         " نباید منفی باشد؛ لطفاً صفر (بدون زبانه) یا عددی بزرگ‌تر از صفر وارد کنید";
}

// `missing` is the dimension still at zero; both at zero means no key and is accepted.
std::string KeyHalfGiven(const CheckDatum& missing) {
  return "دیوار با این ابعاد ساخته نمی‌شود: زبانه برشی هر دو بعد را لازم دارد؛ لطفاً " +
         Named(missing) + " را هم وارد کنید یا هر دو را صفر کنید";
}

std::string KeyTooWide() {
  return "دیوار با این ابعاد ساخته نمی‌شود: " +
         Named(Datum("key_width_cm")) +
         " نباید از مجموع طول پنجه و ضخامت پای دیوار بیشتر باشد؛ لطفاً زبانه باریک‌تری وارد کنید";
}

// The pointers are followed untested, so none may be null. An empty list asks for the design data
// to be looked over instead.
std::string FiguresBeyondReach(const std::vector<const CheckDatum*>& dimensionsSet) {
  std::string text =
      "بارها و لنگرهای دیوار با این ابعاد و داده‌ها عدد قابل نگهداری ندارند؛ لطفاً ";
  if (dimensionsSet.empty())
    return text + "داده‌های طراحی را بازبینی کنید";
  for (std::size_t i = 0; i < dimensionsSet.size(); ++i) {
    // The last name is joined by "and", the earlier ones by the Persian comma: A، B و C.
    if (i > 0) text += i + 1 == dimensionsSet.size() ? " و " : "، ";
    text += Named(*dimensionsSet[i]);
  }
  return text + " را بازبینی کنید";
}

}  // namespace check_notice
