#include "design/notices.h"

#include <initializer_list>

#include "design/messages.h"

namespace notice {

std::string NotANumber(std::string_view inputName) {
  return "مقدار «" + std::string(inputName) + "» عدد نیست؛ لطفاً یک عدد در آن وارد کنید";
}

std::string OutOfRange(std::string_view inputName) {
  return "مقدار «" + std::string(inputName) +
         "» بیش از اندازه بزرگ است؛ لطفاً عدد کوچک‌تری وارد کنید";
}

namespace {

// «.» یا «٫» یا «/»: the decimal marks the format takes.
std::string MarksOf(const NumberFormat& format) {
  std::string marks;
  for (const std::string_view mark : DecimalMarks(format)) {
    if (mark.empty()) continue;
    if (!marks.empty()) marks += " یا ";
    marks += "«" + std::string(mark) + "»";
  }
  return marks;
}

}  // namespace

std::string ThousandsSeparator(std::string_view inputName, const NumberFormat& format) {
  return "در «" + std::string(inputName) +
         "» جداکننده هزارگان به کار نمی‌رود؛ لطفاً رقم‌ها را بدون جداکننده بنویسید و برای ممیز یکی از نشانه‌های " +
         MarksOf(format) + " را به کار ببرید";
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
         "» باید برابر یا بیشتر از صفر و کمتر از 90 درجه باشد؛ لطفاً زاویه‌ای در این بازه وارد کنید";
}

namespace {

using namespace wall_text;

// «first»، «second» و «last»: the inputs a notice asks to look at.
std::string Inputs(std::initializer_list<std::string_view> names) {
  std::string list;
  std::size_t i = 0;
  for (const std::string_view name : names) {
    if (i > 0) list += i + 1 == names.size() ? " و " : "، ";
    list += "«" + std::string(name) + "»";
    ++i;
  }
  return list;
}

std::string Review(std::string_view what, std::initializer_list<std::string_view> names) {
  return std::string(what) + "؛ لطفاً " + Inputs(names) + " را بازبینی کنید";
}

}  // namespace

std::string MethodLimitNotice(MethodLimit limit) {
  switch (limit) {
    case MethodLimit::None:
      break;
    case MethodLimit::TotalHeight:
      return Review(
          "ارتفاع کل دیوار برای این روش بیش از اندازه بزرگ است و رانش خاک را نمی‌توان محاسبه کرد",
          {kHeightName, kFrostDepthName});
    case MethodLimit::UnitWeight:
      return Review(
          "با این وزن مخصوص، فشار خاک و عرض پایه را نمی‌توان با این روش محاسبه کرد",
          {kUnitWeightName});
    case MethodLimit::FrictionAngle:
      return Review(
          "با این زاویه اصطکاک، ضریب فشار فعال خاک را نمی‌توان محاسبه کرد",
          {kFrictionAngleName});
    case MethodLimit::Surcharge:
      return Review(
          "سربار آن‌قدر بزرگ است که رانش آن را نمی‌توان با این روش محاسبه کرد",
          {kSurchargeName, kUnitWeightName});
    case MethodLimit::Cohesion:
      return Review(
          "چسبندگی آن‌قدر بزرگ است که با این روش محاسبه نمی‌شود",
          {kCohesionName});
    case MethodLimit::NegativeOverturning:
      return "چسبندگی خاکریز آن‌قدر زیاد است که لنگر واژگونی منفی می‌شود و این روش عرض پایه را به دست نمی‌دهد؛ لطفاً " +
             Inputs({kCohesionName}) + " را کمتر کنید";
    case MethodLimit::Loads:
      return Review(
          "بارهای دیوار آن‌قدر بزرگ است که لنگرها و عرض پایه را نمی‌توان با این روش محاسبه کرد",
          {kHeightName, kFrostDepthName, kUnitWeightName, kSurchargeName});
    case MethodLimit::NoThrust:
      return Review(
          "چسبندگی خاکریز رانش خاک را به صفر می‌رساند و ضریب اطمینان را نمی‌توان محاسبه کرد",
          {kCohesionName, kSurchargeName});
    case MethodLimit::ToeOfNoLength:
      return "ضخامت پایه به نصف عرض آن می‌رسد و پنجه پایه طولی ندارد؛ لطفاً " +
             Inputs({kSizeFactorName}) + " را کمتر کنید";
    case MethodLimit::Proportions:
      return Review(
          "با این ابعاد، پایداری دیوار را نمی‌توان با این روش محاسبه کرد",
          {kHeightName, kFrostDepthName, kSizeFactorName});
    case MethodLimit::ThinSection:
      return "ضخامت مقطع از پوشش 6.5 سانتی‌متری میلگرد کمتر است و این روش آن را طراحی نمی‌کند؛ لطفاً " +
             Inputs({kSizeFactorName}) + " را بیشتر کنید";
    case MethodLimit::SectionMaterials:
      return Review(
          "با این مقاومت بتن و تنش تسلیم، مقطع را نمی‌توان با این روش طراحی کرد",
          {kConcreteStrengthName, kYieldStressName});
    case MethodLimit::SectionLoads:
      return Review(
          "نیروهای مقطع آن‌قدر بزرگ است که با این روش طراحی نمی‌شود",
          {kHeightName, kUnitWeightName, kSurchargeName});
  }
  return Review(
      "با این داده‌ها دیوار را نمی‌توان با این روش طراحی کرد",
      {kHeightName});
}

const std::string_view kNoDiameter = "لطفاً قطر میلگرد را از فهرست انتخاب کنید";
const std::string_view kSpacingBelowDiameter =
    "فاصله میلگردها از قطرشان بیشتر نمی‌شود؛ لطفاً قطر بزرگ‌تری انتخاب کنید";
const std::string_view kSpacingBelowLargestDiameter =
    "با میلگرد 40 هم فاصله بیشتر از قطر نمی‌شود؛ میلگردها را در دو لایه بچینید";
const std::string_view kBarOutOfRange =
    "فاصله یا طول مهاری محاسبه نمی‌شود؛ لطفاً داده‌ها را بازبینی کنید";

std::string BarThousandsSeparator(std::string_view symbol, const NumberFormat& format) {
  return "در «" + std::string(symbol) +
         "» جداکننده هزارگان به کار نمی‌رود؛ ممیز " +
         MarksOf(format) + " است";
}

const std::string_view kRequiredAreaSymbol = "As";
const std::string_view kConcreteStrengthSymbol = "F'c";
const std::string_view kYieldStressSymbol = "Fy";

}  // namespace notice
