// The method stated for the engineer who checks the sheet: its loads,
// factors and constants, each printed from the constant the arithmetic
// uses, and the program's two departures from it.
#include "report/report_method.h"

#include <QStringList>

#include "bars/bar_calculator.h"
#include "design/check_rows.h"
#include "design/earth_pressure.h"
#include "design/result_names.h"
#include "design/result_texts.h"
#include "design/section_design.h"
#include "design/stability.h"
#include "design/stem_design.h"
#include "design/wall_constants.h"
#include "report/left_to_right.h"
#include "ui/controls/core_text.h"

namespace {

// A constant as the formulas print it.
QString C(double value) { return CoreText(ConstantText(value)); }

// A formula read left to right inside the Persian sentence.
QString F(const QString& formula) { return InlineFormula(formula.toHtmlEscaped()); }

QString Point(const QString& text) { return "<p dir=\"rtl\">• " + text + "</p>"; }

}  // namespace

QString MethodSection() {
  QString html = "<h3 dir=\"rtl\">روش محاسبه و فرض‌های آن</h3>";
  QStringList points;
  points
      << "دیوار به ازای یک متر طول آن طراحی می‌شود. پایداری (واژگونی، یک‌سوم میانی، "
         "فشار خاک و لغزش) با بارهای بهره‌برداری سنجیده می‌شود و ضریب اطمینان واژگونی و "
         "لغزش دست‌کم " +
             F(C(kLeastSafetyFactor)) + " است.";
  points
      << "فشار خاک به روش رانکین: " + F("Ka = (1 - sin phi)/(1 + sin phi)") + "، و عدد پی " +
             F(C(kMethodPi)) + " گرفته می‌شود. فشار معادل سیال " +
             F("Kg = gammaKg*Ka") + " هرگز کمتر از " + F(C(kMinimumFluidPressure)) +
             " کیلوگرم بر متر مکعب گرفته نمی‌شود. سربار به صورت ارتفاع خاک هم‌ارز " +
             F("hs = q/gamma") + " به فشار افزوده می‌شود.";
  points
      << "چسبندگی خاکریز با جمله " + F("cT = 2*c*sqrt(Ka)") +
             " (چسبندگی به کیلوگرم بر متر مربع) وارد می‌شود: این جمله، بی ضریب ارتفاع، "
             "یک بار از رانش سربار و یک بار از رانش خاک کم می‌شود، و رانش سربار کمتر از صفر "
             "گرفته نمی‌شود.";
  points << "ابعاد آزمایشی: " + F("t = " + C(kThicknessShare) + "*Htot*k") + " و " +
                F("B = max(Int(" + C(kWidthEstimateFactor) + "*L0*k), " + C(kLeastWidthShare) +
                  "*Htot)") +
                "؛ دیوار در بالا " + F(C(kStemTop) + " m") + " و در پای خود به ضخامت " + F("t") +
                " است، و پاشنه نیمی از عرض پایه.";
  points
      << "وزن مخصوص بتن " + F(C(kConcreteUnitWeight)) +
             " کیلوگرم بر متر مکعب؛ وزن بخش شیب‌دار دیوار با پهنای ثابت " +
             F(C(kSlopedStemWidth) + " m") + " گرفته می‌شود.";
  points
      << "مقاطع با روش مقاومت نهایی طراحی می‌شوند: وزن دال پایه و خاک روی پاشنه با ضریب " +
             F(C(kDeadLoadFactor)) + "، فشار خاک و سربار با ضریب " + F(C(kEarthLoadFactor)) +
             "، و فشار رو به بالای خاک زیر پاشنه و وزن دال پنجه، که از بار مقطع می‌کاهند، با "
             "ضریب " +
             F(C(kRelievingLoadFactor)) + ".";
  points << "ضریب کاهش مقاومت در خمش " + F(C(kFlexurePhi)) + " و در برش " + F(C(kShearPhi)) +
                "؛ تنش برشی " + F("vu = Vu/(" + C(kShearStrip) + "*d)") + " (نوار " +
                F(C(kStripWidth) + " cm") + ") با " +
                F("vc = " + C(kShearStressFactor) + "*sqrt(fc)") + " سنجیده می‌شود.";
  points << "میلگرد " + F(C(kCover) + " cm") + " درون رویه بتن است: " + F("d = h - " + C(kCover)) +
                ".";
  points << "کمترین نسبت میلگرد " + F("rhoMin = " + C(kMinimumSteelNumerator) + "/fy") + "، یا " +
                F(C(kAnalysisSteelFactor) + "*rho") + " اگر کمتر باشد؛ بیشترین نسبت " +
                F("rhoMax = " + C(kBalancedShare) + "*" + C(kStressBlockFactor) + "*" + C(kBeta1) +
                  "*fc/fy*" + C(kBalancedStrainStress) + "/(fy + " + C(kBalancedStrainStress) +
                  ")") +
                " با " + F("beta1 = " + C(kBeta1)) + " ثابت، هر چه بتن باشد.";
  points << "میلگرد افقی دیوار " + F(C(kHorizontalSteelRatio)) +
                " برابر مقطع در ضخامت میانگین است: دو سوم در رویه جلو و یک سوم در رویه پشت.";
  QStringList fixed;
  for (const FixedSteel& steel : kFixedSteels) {
    fixed << CoreText(ResultNameOf(steel.box)).toHtmlEscaped() + " " + F(C(steel.area) + " cm2/m");
  }
  points << "میلگردهای ثابت، که به دیوار بستگی ندارند: " + fixed.join("، ") + ".";
  points
      << "عرض پایه و نیمه‌های آن در نقشه با افزودن " +
             F(C(kLengthRoundUp) + " cm") +
             " و سپس بریدن به سانتی‌متر درست نوشته می‌شوند و ضخامت با گرد کردن؛ پس جمع پاشنه، "
             "ضخامت و پنجه ممکن است یک سانتی‌متر از عرض پایه بیشتر شود.";
  points << "محاسبه قطر و فاصله میلگرد: " + F("Ab = " + C(kMethodPi) + "*db^2/400") +
                "؛ طول مهاری میلگرد بالای مقطع " +
                F("Ld = " + C(kDevelopmentFactor) + "*" + C(kTopBarFactor) + "*Ab*fy/sqrt(fc)") +
                " و پایین مقطع " + F("Ld/" + C(kTopBarFactor)) + "، هرگز کمتر از " +
                F("(" + C(kLeastDevelopmentFactor) + "/10)*fy") + ".";
  for (const QString& point : points) html += Point(point);

  html += "<h3 dir=\"rtl\">انحراف‌های این برنامه از روش</h3>";
  html += Point(
      "انحراف از روش: یک‌سوم میانی در هر دو سوی مرکز پایه کنترل می‌شود " +
      F("|e| <= B/6") +
      ". روش تنها سوی پنجه را می‌سنجد؛ برآیندی که در سوی پاشنه از یک‌سوم میانی بیرون "
      "رود، لبه پنجه را از خاک جدا می‌کند، همان‌گونه که در سوی دیگر لبه پاشنه را.");
  html += Point(
      "انحراف از روش: فشار مجاز خاک با بزرگ‌تر از دو فشار لبه‌ها سنجیده می‌شود " +
      F("max(qmax, qmin)/" + C(kKgPerM2InKgPerCm2) + " <= qa") +
      ". روش تنها فشار زیر لبه پنجه را می‌سنجد، حتی وقتی برآیند در سوی پاشنه است و فشار زیر "
      "لبه پاشنه بیشتر؛ دیواری که زیر پاشنه از فشار مجاز بیشتر دارد در روش می‌گذرد و اینجا "
      "نمی‌گذرد.");
  return html;
}
