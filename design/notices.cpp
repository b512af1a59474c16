#include "design/notices.h"

namespace notice {

std::string NotANumber(std::string_view inputName) {
  return "مقدار «" + std::string(inputName) + "» عدد نیست؛ لطفاً یک عدد در آن وارد کنید";
}

std::string OutOfRange(std::string_view inputName) {
  return "مقدار «" + std::string(inputName) +
         "» بیش از اندازه بزرگ است؛ لطفاً عدد کوچک‌تری "
         "وارد "
         "کنید";
}

const std::string_view kEarthPressure =
    "با این داده‌ها فشار خاک و ابعاد پایه را نمی‌توان با این "
    "روش "
    "محاسبه "
    "کرد؛ "
    "لطفاً وزن مخصوص خاکریز، زاویه اصطکاک داخلی و سربار را بازبینی کنید";
const std::string_view kNegativeOverturning =
    "چسبندگی خاکریز آن‌قدر زیاد است که لنگر واژگونی منفی می‌شود و این روش عرض پایه را "
    "به "
    "دست "
    "نمی‌دهد؛ "
    "لطفاً مقاومت چسبندگی خاکریز را کمتر کنید";
const std::string_view kStability =
    "با این داده‌ها پایداری دیوار را نمی‌توان با این "
    "روش "
    "محاسبه "
    "کرد؛ "
    "لطفاً ارتفاع خاکریز، عمق یخبندان و ضریب افزایش ضخامت و طول پایه را بازبینی کنید";
const std::string_view kThinSection =
    "ضخامت مقطع از پوشش ۶٫۵ سانتی‌متری میلگرد کمتر است و این روش آن "
    "را "
    "طراحی "
    "نمی‌کند؛ "
    "لطفاً ضریب افزایش ضخامت و طول پایه را بیشتر کنید";
const std::string_view kSection =
    "با این داده‌ها مقطع را نمی‌توان با این روش طراحی "
    "کرد؛ "
    "لطفاً مقاومت بتن و تنش تسلیم میلگرد را بازبینی کنید";
const std::string_view kSliding =
    "نیروی رانش خاک صفر است و ضریب اطمینان لغزش را "
    "نمی‌توان "
    "محاسبه "
    "کرد؛ "
    "لطفاً چسبندگی خاکریز و سربار را بازبینی کنید";

const std::string_view kNoDiameter = "لطفاً قطر میلگرد را از فهرست انتخاب کنید";
const std::string_view kZeroArea = "سطح مقطع لازم میلگرد As نباید صفر باشد";
const std::string_view kConcreteStrengthNotPositive = "مقاومت بتن F'c باید بیشتر از صفر باشد";
const std::string_view kBarOutOfRange =
    "با این داده‌ها فاصله یا طول مهاری را نمی‌توان محاسبه کرد؛ لطفاً داده‌ها "
    "را "
    "بازبینی "
    "کنید";
const std::string_view kRequiredAreaName = "سطح مقطع لازم میلگرد As";

}  // namespace notice
