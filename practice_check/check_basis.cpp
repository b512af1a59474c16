#include "practice_check/check_basis.h"

#include <cmath>

#include "practice_check/aci_section.h"
#include "practice_check/factored_loads.h"
#include "practice_check/figure_text.h"
#include "practice_check/seismic_coefficient.h"
#include "practice_check/wall_loads.h"

namespace {

using n = FormulaText::Figure;
using k = FormulaText::Constant;

// The stem's increment of the earthquake: a trapezoid from 4/5 to 1/5 of
// 2 dPAE/hs, its resultant at 0.6 hs (wall_loads.cpp builds it so).
constexpr double kIncrementTop = 1.6;
constexpr double kIncrementBase = 0.4;

}  // namespace

std::vector<DerivationLine> CheckBasis(const PracticeCheck& check, const NumberFormat& format) {
  std::vector<DerivationLine> lines;
  const auto add = [&lines](std::string label, std::string formula, std::string clause = {}) {
    lines.push_back({std::move(label), std::move(formula), std::move(clause)});
  };
  add("آیین‌نامه‌ها",
      "ACI 318-19 (reinforced concrete), IBC 2021 (stability, soil pressure), AASHTO LRFD "
      "(kh and the point of dPAE)",
      "");
  {
    FormulaText text(format);
    text << "FS = MR/MO, (mu V + Pp)/H; |e| <= B/6 (B/3 in an earthquake); qmax <= qa ("
         << n{check.soil.qaSeismicFactor} << " qa in an earthquake)";
    add("پایداری با بارهای بهره‌برداری، هر کدام با و بدون وزن سربار، بدتر حاکم",
        text.Take(), "IBC 2021 §1807.2.3, §1806.1");
  }
  add("ترکیب بار مقاطع بدون زلزله", "U = " + CombinationText(kStaticCombination, format),
      "ACI 318-19 5.3.1, 5.3.8");
  add("ترکیب‌های بار مقاطع با زلزله (kv رو به بالا وزن را کم می‌کند)",
      "U = " + CombinationText(SeismicWithSurcharge(check.soil.kv), format) +
          " | U = " + CombinationText(SeismicWithoutSurcharge(check.soil.kv), format),
      "ACI 318-19 5.3.1");
  {
    FormulaText text(format);
    text << "cover = " << n{check.soil.coverEarth} << " mm (cast against earth), "
         << n{check.soil.coverFormed} << " mm (formed); d = h - cover - "
         << k{kAssumedHalfBar * 1000} << " mm";
    add("پوشش بتن و عمق مؤثر (نیم قطر میلگرد 16 میلیمتری فرض شد)", text.Take(),
        "ACI 318-19 20.5.1.3.1");
  }
  {
    FormulaText text(format);
    text << "gamma_c = " << k{kConcreteWeight} << " t/m3, gamma_w = " << k{kWaterWeight}
         << " t/m3, Es = " << k{kSteelModulus} << " MPa, eps_cu = " << k{kConcreteStrainLimit}
         << ", beta1 = " << n{Beta1(check.soil.fc)} << ", phi = " << k{kPhiFlexure}
         << " (flexure), " << k{kPhiShear} << " (shear)";
    add("ثابت‌های مصالح و ضریب‌های کاهش مقاومت", text.Take(),
        "ACI 318-19 20.2.2.2, 22.2.2.4.3, 21.2.1");
  }
  add("فشار خاک: رنکین بر صفحه قائم گذرنده از انتهای پاشنه، با شیب خاکریز و delta = b",
      "Ka = cos(b) (cos(b) - sqrt(cos(b)^2 - cos(phi)^2))/(cos(b) + sqrt(cos(b)^2 - cos(phi)^2))",
      "");
  add("ترک کششی (به انتخاب): فشار از عمق z0 آغاز می‌شود؛ با آب پشت دیوار چسبندگی نادیده گرفته "
      "می‌شود",
      "z0 = max(0, (2 c/sqrt(Ka) - q)/gamma), sigma(z) = Ka (gamma z + q) - 2 c sqrt(Ka)", "");
  add("سربار بار زنده L است: رانش آن همیشه اثر دارد، وزن آن هرگز مقاومت نمی‌کند",
      "Ps = Ka q H'", "");
  {
    FormulaText text(format);
    text << "sigma'v = gamma (H' - hw) + (gamma_sat - gamma_w) (z - H' + hw), u = gamma_w z_w; "
            "uplift U = gamma_w hw B/2 at the triangle's centroid";
    add("آب: تنش مؤثر، فشار هیدرواستاتیک پشت دیوار و برکنش مثلثی زیر پی (پنجه زهکشی شده)",
        text.Take(), "ACI 318-19 5.3.8");
  }
  {
    FormulaText text(format);
    text << "kh = " << k{kYieldingWallShare} << " A; psi = atan(kh/(1 - kv)); dPAE = gamma H'^2/2 "
         << "((1 - kv) KAE - Ka) at " << k{kIncrementHeight} << " H'; on the stem "
         << k{kIncrementTop} << " dP/hs at the top to " << k{kIncrementBase}
         << " dP/hs at the base; inertia kh W of the wall and of the soil over the heel at their "
            "centroids";
    add("زلزله: مونونوبه-اوکابه با delta = b، افزایش رانش ذوزنقه‌ای (Seed و Whitman)",
        text.Take(), "AASHTO LRFD 11.6.5.2.2, A11.3");
  }
  add("مقاومت مقاوم جلوی زبانه (به انتخاب): رنکین در خاک زیر پی؛ در زلزله همان مقدار ایستا",
      "Kp = tan(45 + phi/2)^2", "");
  add("چسبندگی خاکریز فقط با گزینه ترک کششی در رانش می‌آید و بی آن نادیده گرفته می‌شود (به سوی "
      "اطمینان)",
      "", "");
  return lines;
}
