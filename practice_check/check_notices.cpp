#include "practice_check/check_notices.h"

namespace check_notice {

namespace {

std::string Named(const CheckDatum& datum) { return "«" + std::string(datum.words) + "»"; }

const CheckDatum& Datum(std::string_view key) { return kCheckData[CheckDatumIndex(key)]; }

}  // namespace

std::string UnknownOption(const CheckDatum& datum) {
  return "مقدار " + Named(datum) + " یکی از گزینه‌های «" +
         std::string(datum.options[0]) + "» یا «" + std::string(datum.options[1]) +
         "» نیست؛ لطفاً یکی از این دو را بنویسید یا آن را خالی بگذارید";
}

std::string SlopeOutOfRange(const CheckDatum& datum) {
  return "مقدار " + Named(datum) +
         " باید صفر یا بیشتر از صفر و کمتر از زاویه اصطکاک داخلی خاکریز باشد؛ لطفاً شیب کمتری وارد کنید";
}

std::string TensionCrackNeedsLevelBackfill(const CheckDatum& datum) {
  return "ترک کششی در " + Named(datum) +
         " فقط برای خاکریز افقی به کار می‌رود؛ لطفاً شیب سطح خاکریز را صفر کنید یا چسبندگی را نادیده بگیرید";
}

std::string BelowOne(const CheckDatum& datum) {
  return "مقدار " + Named(datum) +
         " باید ۱ یا بیشتر باشد؛ لطفاً عدد بزرگ‌تری وارد کنید";
}

std::string OutsideInterval(const CheckDatum& datum, std::string_view low, std::string_view high) {
  return "مقدار " + Named(datum) + " باید از " + std::string(low) + " تا " + std::string(high) +
         " باشد؛ لطفاً عددی در این بازه وارد کنید";
}

std::string Negative(const CheckDatum& datum) {
  return "مقدار " + Named(datum) +
         " نباید منفی باشد؛ لطفاً صفر یا عددی بزرگ‌تر از صفر وارد کنید";
}

std::string OutsideFraction(const CheckDatum& datum) {
  return "مقدار " + Named(datum) +
         " باید بیشتر از صفر و حداکثر ۱ باشد؛ لطفاً عددی در این بازه وارد کنید (داس: ۱/۲ تا ۲/۳)";
}

std::string TensionCrackNeedsActive(const CheckDatum& datum) {
  return "ترک کششی رانکین تنها با فشار محرک گرفته می‌شود: " +
         Named(datum) + " را «neglected» کنید یا فشار خاک را «active»";
}

std::string WaterAboveWall(const CheckDatum& datum) {
  return "مقدار " + Named(datum) +
         " باید صفر یا بیشتر و حداکثر برابر ارتفاع کل دیوار از زیر پی باشد؛ لطفاً ارتفاع کمتری وارد کنید";
}

std::string SaturatedBelowWater(const CheckDatum& datum) {
  return "با آب پشت دیوار " + Named(datum) +
         " باید دست‌کم ۱ t/m3 باشد؛ لطفاً وزن مخصوص اشباع را بازبینی کنید";
}

std::string DimensionNotPositive(const CheckDatum& datum) {
  return "دیوار با این ابعاد ساخته نمی‌شود: " + Named(datum) +
         " باید بیشتر از صفر باشد؛ لطفاً آن را به سانتی‌متر وارد کنید";
}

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

std::string KeyHalfGiven(const CheckDatum& missing) {
  return "دیوار با این ابعاد ساخته نمی‌شود: زبانه برشی هر دو بعد را لازم دارد؛ لطفاً " +
         Named(missing) + " را هم وارد کنید یا هر دو را صفر کنید";
}

std::string KeyTooWide() {
  return "دیوار با این ابعاد ساخته نمی‌شود: " +
         Named(Datum("key_width_cm")) +
         " نباید از مجموع طول پنجه و ضخامت پای دیوار بیشتر باشد؛ لطفاً زبانه باریک‌تری وارد کنید";
}

std::string FiguresBeyondReach(const std::vector<const CheckDatum*>& dimensionsSet) {
  std::string text =
      "بارها و لنگرهای دیوار با این ابعاد و داده‌ها عدد قابل نگهداری ندارند؛ لطفاً ";
  if (dimensionsSet.empty())
    return text + "داده‌های طراحی را بازبینی کنید";
  for (std::size_t i = 0; i < dimensionsSet.size(); ++i) {
    if (i > 0) text += i + 1 == dimensionsSet.size() ? " و " : "، ";
    text += Named(*dimensionsSet[i]);
  }
  return text + " را بازبینی کنید";
}

}  // namespace check_notice
