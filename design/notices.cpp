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

std::string ThousandsSeparator(std::string_view inputName, const NumberFormat& format) {
  std::string marks;
  for (const std::string_view mark : DecimalMarks(format)) {
    if (mark.empty()) continue;
    if (!marks.empty()) marks += " یا ";
    marks += "«" + std::string(mark) + "»";
  }
  return "در «" + std::string(inputName) +
         "» جداکننده هزارگان به کار نمی‌رود؛ لطفاً رقم‌ها را بدون جداکننده بنویسید و برای ممیز یکی از نشانه‌های " +
         marks + " را به کار ببرید";
}

std::string NotPositive(std::string_view inputName) {
  return "مقدار «" + std::string(inputName) +
         "» باید بیشتر از صفر باشد؛ لطفاً عددی بزرگ‌تر از صفر وارد کنید";
}

std::string Negative(std::string_view inputName) {
  return "مقدار «" + std::string(inputName) +
         "» نباید منفی باشد؛ لطفاً صفر یا عددی بزرگ‌تر از صفر وارد کنید";
}

std::string AngleOutOfRange(std::string_view inputName) {
  return "مقدار «" + std::string(inputName) +
         "» باید برابر یا بیشتر از صفر و کمتر از ۹۰ درجه باشد؛ لطفاً زاویه‌ای در این بازه وارد کنید";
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
const std::string_view kSpacingBelowDiameter =
    "برای این سطح مقطع، فاصله میلگردها بیشتر از قطر آن‌ها نمی‌شود و میان آن‌ها جایی برای بتن نمی‌ماند؛ لطفاً قطر بزرگ‌تری از فهرست انتخاب کنید";
const std::string_view kSpacingBelowLargestDiameter =
    "برای این سطح مقطع، حتی با میلگرد ۴۰ میلی‌متری فاصله میلگردها بیشتر از قطر آن‌ها نمی‌شود؛ لطفاً میلگردها را در دو لایه بچینید و سطح مقطع هر لایه را جداگانه وارد کنید";
const std::string_view kBarOutOfRange =
    "با این داده‌ها فاصله یا طول مهاری را نمی‌توان محاسبه کرد؛ لطفاً داده‌ها "
    "را "
    "بازبینی "
    "کنید";
const std::string_view kRequiredAreaName = "سطح مقطع لازم میلگرد As";

}  // namespace notice
