// The named quantities of a run as a table for the views, made on demand.
#include <string_view>

#include "design/design_record.h"
#include "design/wall_constants.h"

namespace {

template <typename Stage>
struct Row {
  std::string_view symbol;
  std::string_view meaning;
  std::string_view unit;
  double (*value)(const Stage&);
};

#define WALL_VALUE(Stage, member) [](const Stage& s) { return static_cast<double>(s.member); }

const Row<EarthPressure> kEarthPressureRows[] = {
    {"phiRad", "زاویه اصطکاک داخلی به رادیان (3.14 به جای پی)", "rad",
     WALL_VALUE(EarthPressure, phiRad)},
    {"Ka", "ضریب فشار فعال خاک", "-", WALL_VALUE(EarthPressure, Ka)},
    {"gammaKg", "وزن مخصوص خاکریز", "kg/m3", WALL_VALUE(EarthPressure, gammaKg)},
    {"Kg", "فشار معادل سیال خاکریز، دست‌کم 480", "kg/m3",
     WALL_VALUE(EarthPressure, Kg)},
    {"Htot", "ارتفاع کل دیوار H + Df", "m", WALL_VALUE(EarthPressure, Htot)},
    {"t", "ضخامت پایه و پای دیوار", "m", WALL_VALUE(EarthPressure, t)},
    {"qKg", "سربار روی خاکریز", "kg/m2", WALL_VALUE(EarthPressure, qKg)},
    {"hs", "ارتفاع خاکریز هم‌ارز سربار", "m",
     WALL_VALUE(EarthPressure, hs)},
    {"ps", "فشار جانبی سربار", "kg/m2", WALL_VALUE(EarthPressure, ps)},
    {"pa", "فشار جانبی خاک در زیر پایه", "kg/m2", WALL_VALUE(EarthPressure, pa)},
    {"c10", "چسبندگی خاکریز", "t/m2", WALL_VALUE(EarthPressure, c10)},
    {"cT", "جمله چسبندگی", "kg/m2", WALL_VALUE(EarthPressure, cT)},
    {"Ps", "رانش سربار", "kg/m", WALL_VALUE(EarthPressure, Ps)},
    {"Pa", "رانش خاک", "kg/m", WALL_VALUE(EarthPressure, Pa)},
    {"MO", "لنگر واژگونی حول زیر پایه", "kg.m/m", WALL_VALUE(EarthPressure, MO)},
    {"L0", "برآورد عرض پایه", "m", WALL_VALUE(EarthPressure, L0)},
    {"Bt", "عرض پایه از برآورد، به متر درست", "m", WALL_VALUE(EarthPressure, Bt)},
    {"Bmin", "کمترین عرض پایه", "m", WALL_VALUE(EarthPressure, Bmin)},
    {"B", "عرض پایه", "m", WALL_VALUE(EarthPressure, B)},
};

const Row<Stability> kStabilityRows[] = {
    {"W1", "وزن خاکریز و سربار روی پاشنه", "kg/m", WALL_VALUE(Stability, W1)},
    {"W2", "وزن بخش شیب‌دار دیوار منهای خاک جابه‌جاشده",
     "kg/m", WALL_VALUE(Stability, W2)},
    {"W3", "وزن پایه", "kg/m", WALL_VALUE(Stability, W3)},
    {"W4", "وزن بخش قائم 0.3 متری دیوار", "kg/m", WALL_VALUE(Stability, W4)},
    {"sumW", "مجموع بارهای قائم", "kg/m", WALL_VALUE(Stability, sumW)},
    {"x1", "بازوی W1 از لبه پاشنه", "m", WALL_VALUE(Stability, x1)},
    {"x2", "بازوی W2 از لبه پاشنه", "m", WALL_VALUE(Stability, x2)},
    {"x3", "بازوی W3 از لبه پاشنه", "m", WALL_VALUE(Stability, x3)},
    {"x4", "بازوی W4 از لبه پاشنه", "m", WALL_VALUE(Stability, x4)},
    {"sumWx", "لنگر بارهای قائم حول لبه پاشنه", "kg.m/m", WALL_VALUE(Stability, sumWx)},
    {"xbar", "محل برآیند بارهای قائم", "m", WALL_VALUE(Stability, xbar)},
    {"MR", "لنگر مقاوم حول لبه پنجه", "kg.m/m", WALL_VALUE(Stability, MR)},
    {"FSo", "ضریب اطمینان واژگونی MR/MO", "-", WALL_VALUE(Stability, FSo)},
    {"xR", "محل برآیند با رانش‌ها", "m", WALL_VALUE(Stability, xR)},
    {"e", "خروج از مرکز برآیند، مثبت به سوی پنجه", "m", WALL_VALUE(Stability, e)},
    {"B/6", "مرز یک‌سوم میانی", "m", WALL_VALUE(Stability, eLimit)},
    {"qmax", "فشار خاک زیر لبه پنجه", "kg/m2", WALL_VALUE(Stability, qmax)},
    {"qmin", "فشار خاک زیر لبه پاشنه", "kg/m2", WALL_VALUE(Stability, qmin)},
    {"max(qmax, qmin)/10000", "بیشترین فشار خاک زیر پایه", "kg/cm2",
     WALL_VALUE(Stability, qBearing)},
};

const Row<FootingFigures> kFootingRows[] = {
    {"wuHeel", "بار ضریب‌دار رو به پایین روی پاشنه", "kg/m2",
     WALL_VALUE(FootingFigures, wuHeel)},
    {"qMid", "فشار خاک در میانه عرض پایه", "kg/m2", WALL_VALUE(FootingFigures, qMid)},
    {"dM", "عمق مؤثر پنجه", "m", WALL_VALUE(FootingFigures, dM)},
    {"qFace", "فشار خاک زیر پنجه در بر دیوار", "kg/m2", WALL_VALUE(FootingFigures, qFace)},
    {"qD", "فشار خاک زیر پنجه به فاصله dM از بر دیوار", "kg/m2", WALL_VALUE(FootingFigures, qD)},
};

const Row<StemFigures> kStemRows[] = {
    {"hStem", "ارتفاع دیوار بالای پایه Htot - t", "m", WALL_VALUE(StemFigures, hStem)},
    {"psU", "فشار ضریب‌دار سربار", "kg/m2", WALL_VALUE(StemFigures, psU)},
    {"paU", "فشار ضریب‌دار خاک در پای دیوار", "kg/m2",
     WALL_VALUE(StemFigures, paU)},
    {"y (0.5)", "عمق مقطع نیمه ارتفاع از بالای دیوار", "m", WALL_VALUE(StemFigures, y[0])},
    {"tStem (0.5)", "ضخامت دیوار در نیمه ارتفاع", "cm", WALL_VALUE(StemFigures, tStem[0])},
    {"y (0.8)", "عمق مقطع 0.8 ارتفاع از بالای دیوار", "m", WALL_VALUE(StemFigures, y[1])},
    {"tStem (0.8)", "ضخامت دیوار در 0.8 ارتفاع", "cm", WALL_VALUE(StemFigures, tStem[1])},
    {"y (1)", "عمق پای دیوار از بالای آن", "m", WALL_VALUE(StemFigures, y[2])},
    {"tStem (1)", "ضخامت پای دیوار", "cm", WALL_VALUE(StemFigures, tStem[2])},
    {"tMean", "ضخامت میانگین دیوار", "cm", WALL_VALUE(StemFigures, tMean)},
    {"AsT", "میلگرد افقی دیوار", "cm2/m", WALL_VALUE(StemFigures, AsT)},
};

const Row<Sliding> kSlidingRows[] = {
    {"Fr", "نیروی اصطکاک زیر پایه", "kg/m", WALL_VALUE(Sliding, Fr)},
    {"FSs", "ضریب اطمینان لغزش Fr/(Ps + Pa)", "-", WALL_VALUE(Sliding, FSs)},
    {"hKey", "عمق زبانه برشی", "cm", WALL_VALUE(Sliding, hKey)},
};

#undef WALL_VALUE

double SectionMu(const SectionFigures& s) { return s.loads.Mu; }
double SectionD(const SectionFigures& s) { return s.loads.d; }
double SectionVu(const SectionFigures& s) { return s.shear.vu; }
double SectionVc(const SectionFigures& s) { return s.shear.vc; }
double SectionRho(const SectionFigures& s) { return s.flexure.rho; }
double SectionRhoMin(const SectionFigures& s) { return s.flexure.rhoMin; }
double SectionRhoMax(const SectionFigures& s) { return s.flexure.rhoMax; }
double SectionAs(const SectionFigures& s) { return s.flexure.As; }

template <typename Stage, std::size_t N>
void Append(std::vector<NamedQuantity>& list, QuantityGroup group, const Row<Stage> (&rows)[N],
            const Stage& stage) {
  for (const Row<Stage>& row : rows) {
    list.push_back({group, row.symbol, row.meaning, row.unit, row.value(stage)});
  }
}

}  // namespace

std::vector<NamedQuantity> Quantities(const DesignRecord& r) {
  std::vector<NamedQuantity> list;
  list.reserve(60);
  Append(list, QuantityGroup::EarthPressure, kEarthPressureRows, r.pressure);
  list.push_back(
      {QuantityGroup::EarthPressure, "B*0.5 - t", "طول پنجه پایه از پای دیوار", "m", r.toeLength});
  Append(list, QuantityGroup::Stability, kStabilityRows, r.stability);
  Append(list, QuantityGroup::Footing, kFootingRows, r.footing);
  Append(list, QuantityGroup::Stem, kStemRows, r.stem);
  Append(list, QuantityGroup::Sliding, kSlidingRows, r.sliding);
  return list;
}

std::string_view SectionName(SectionId section) {
  switch (section) {
    case SectionId::Heel:
      return "پاشنه";
    case SectionId::Toe:
      return "پنجه";
    case SectionId::StemHalf:
      return "دیوار در نیمه ارتفاع";
    case SectionId::Stem08:
      return "دیوار در 0.8 ارتفاع";
    case SectionId::StemBase:
      return "پای دیوار";
  }
  return "";
}

const std::vector<SectionColumn>& SectionColumns() {
  static const std::vector<SectionColumn> kColumns = {
      {"Mu", "kg.m/m", &SectionMu},    {"d", "cm", &SectionD},      {"vu", "kg/cm2", &SectionVu},
      {"vc", "kg/cm2", &SectionVc},    {"rho", "-", &SectionRho},   {"rhoMin", "-", &SectionRhoMin},
      {"rhoMax", "-", &SectionRhoMax}, {"As", "cm2/m", &SectionAs},
  };
  return kColumns;
}

std::string SectionColumnHeading(const SectionColumn& column) {
  std::string heading(column.symbol);
  if (column.unit != "-") heading += " (" + std::string(column.unit) + ")";
  return heading;
}

double SectionColumnValue(const SectionColumn& column, const SectionFigures& section) {
  return section.reached ? column.value(section) : kNotReached;
}

ConcreteVolumes ConcreteVolumesOf(const DesignRecord& r) {
  const double t = r.pressure.t;
  const double hStem = r.pressure.Htot - t;
  ConcreteVolumes volumes;
  // The stem tapers from 0.3 m at its top to t at its base; the footing is
  // B wide and t thick. Per metre of wall.
  volumes.stem = (kStemTop + t) / 2 * hStem;
  volumes.footing = r.pressure.B * t;
  return volumes;
}
