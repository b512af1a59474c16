/*
 * Turns the steel rows of a checked wall into marked sets of bars with legs, counts and axis
 * lines. DetailWall turns away a check that is not complete; otherwise Detailer::Detail works
 * through stem, footing and key, each step appending to one shared result. Order matters: the
 * front vertical bars must be chosen before the horizontal ones, which sit behind them. A hook
 * without room sets the refusal and ends the run, so sets appended earlier can remain beside it.
 * Work is in mm, while the wall comes in m and the rows' spacing, ld and lap in cm.
 */
#include "detailing/wall_detailing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "design/notices.h"
#include "detailing/standard_hook.h"
#include "practice_check/aci_section.h"
#include "practice_check/check_data_reading.h"
#include "practice_check/development_length.h"

namespace {

constexpr double kMmPerM = 1000;
constexpr double kMmPerCm = 10;
// The wall's length, m: a length that holds a bar at each end, up to a long wall.
constexpr double kShortestWall = 0.2;
constexpr double kLongestWall = 1000;
// 11.6.1: the least ratio of vertical steel, bars of 16 mm and smaller, and larger.
constexpr double kVerticalRatioSmall = 0.0012;
constexpr double kVerticalRatioLarge = 0.0015;
constexpr double kVerticalSmallBarLargest = 16;  // mm
constexpr double kStripWidthCm = 100;            // cm: a metre of wall

constexpr std::string_view kNotCheckedNotice =
    "آرماتور دیواری جزئیات داده می‌شود که همه کنترل‌های ضوابط روز را گذرانده باشد؛ لطفاً نخست دیوار را در صفحه «ضوابط روز» اصلاح کنید";
constexpr std::string_view kWallLengthWords = "طول دیوار";

// Persian names of the sets.
constexpr std::string_view kStemContinuing = "میلگرد اصلی پشت دیوار (ممتد)";
constexpr std::string_view kStemCut = "میلگرد اصلی پشت دیوار (قطع شده)";
constexpr std::string_view kDowels = "میلگرد انتظار";
constexpr std::string_view kFrontVertical = "میلگرد قائم جلوی دیوار";
constexpr std::string_view kFrontHorizontal = "میلگرد افقی جلوی دیوار";
constexpr std::string_view kBackHorizontal = "میلگرد افقی پشت دیوار";
constexpr std::string_view kHeelTop = "میلگرد بالای پاشنه";
constexpr std::string_view kToeBottom = "میلگرد پایین پنجه";
constexpr std::string_view kLongitudinalTop = "میلگرد طولی بالای پی";
constexpr std::string_view kLongitudinalBottom = "میلگرد طولی پایین پی";
constexpr std::string_view kKeyBars = "میلگرد زبانه برشی";

// Goes up to the next multiple of the step: 1510 with a step of 50 gives 1550, and 1500 stays
// 1500.
double RoundUp(double value, double step) {
  // A length a rounding error above a whole step is that step.
  return std::ceil(value / step - 1e-9) * step;
}

// The needed length is rounded up and the room down, so the figures shown always differ the right
// way: 250.4 against 250.1 reads 251 > 250.
std::string HookDoesNotFit(std::string_view bars, double ldh, double available) {
  return "قلاب استاندارد " + std::string(bars) +
         " جا نمی‌شود (ldh = " + std::to_string(static_cast<long>(std::ceil(ldh))) +
         " mm > " + std::to_string(static_cast<long>(std::floor(available))) +
         " mm، ACI 318-19 25.4.3.1)؛ لطفاً پی را ضخیم‌تر یا قطر میلگرد را کمتر کنید";
}

std::string LegDoesNotFit(std::string_view bars) {
  return "پایه قلاب " + std::string(bars) +
         " در ضخامت پی جا نمی‌شود (ACI 318-19 جدول 25.3.1)؛ لطفاً پی را ضخیم‌تر کنید";
}

// A bar across the footing from `start` to `end` (mm from the toe) at the
// height `y` of its axis, an end hooked or straight; a hook's leg turns to
// `hookY`, its axis db/2 inside the bar's end.
struct BarAcross {
  std::vector<SectionPoint> line;
  std::vector<double> legs;  // mm, out to out
  BarShape shape = BarShape::Straight;
};

// Points and legs run from the start to the end, hooks included, so both lists keep the same
// order. The points follow the bar's axis but the legs are out to out: from 50 to 2950 with db 20
// and both ends hooked, the axis runs from 60 to 2940 while the leg is 2900. A straight end is not
// drawn in by db/2.
BarAcross BarAcrossFooting(double start, double end, double y, double hookY, bool hookAtStart,
                           bool hookAtEnd, double hookLeg, double db) {
  BarAcross bar;
  if (hookAtStart) {
    bar.line.push_back({start + db / 2, hookY});
    bar.legs.push_back(hookLeg);
  }
  bar.line.push_back({hookAtStart ? start + db / 2 : start, y});
  bar.line.push_back({hookAtEnd ? end - db / 2 : end, y});
  bar.legs.push_back(end - start);
  if (hookAtEnd) {
    bar.line.push_back({end - db / 2, hookY});
    bar.legs.push_back(hookLeg);
  }
  bar.shape = hookAtStart && hookAtEnd   ? BarShape::U
              : hookAtStart || hookAtEnd ? BarShape::L
                                         : BarShape::Straight;
  return bar;
}

// One set of bars as the schedule and the drawing take it.
DetailedBar Set(std::string mark, std::string_view name, double db, double spacing, BarShape shape,
                std::vector<double> legs, BarLie lie, std::vector<SectionPoint> line, int count) {
  DetailedBar bar;
  bar.mark = std::move(mark);
  bar.name = name;
  bar.diameter = db;
  bar.spacing = spacing;
  bar.shape = shape;
  // The cut length is added from legs already rounded, so it agrees with the legs printed in the
  // schedule. The axis line keeps its exact geometry and may differ from them slightly.
  for (double& leg : legs) leg = RoundUp(leg, kLegStep);
  bar.cutLength = RoundUp(std::accumulate(legs.begin(), legs.end(), 0.0), kCutLengthStep);
  bar.legs = std::move(legs);
  bar.lie = lie;
  bar.line = std::move(line);
  bar.count = count;
  return bar;
}

// The section in mm and the covers.
struct Section {
  double B, t, toe, stemTop, stemBase, hs, Htot, keyDepth, keyWidth;
  double ce, cf;  // covers, mm: against earth, formed

  // The stem's back face at height y mm.
  double BackFace(double y) const { return toe + stemBase - (stemBase - stemTop) * (y - t) / hs; }
};

// The braces fill Section by position, so this order must follow its members. Wall dimensions are
// converted from m; the covers are already in mm.
Section SectionOf(const PracticeCheck& check) {
  const CheckWall& w = check.wall;
  return {w.B * kMmPerM,        w.t * kMmPerM,          w.toe * kMmPerM,       w.stemTop * kMmPerM,
          w.stemBase * kMmPerM, w.stemHeight * kMmPerM, w.Htot * kMmPerM,      w.keyDepth * kMmPerM,
          w.keyWidth * kMmPerM, check.soil.coverEarth,  check.soil.coverFormed};
}

// AnchoredBar takes the diameter in mm but cover and spacing in cm: a cover of 50 mm and a spacing
// of 200 mm go in as 5 and 20. The side cover is taken equal to the cover.
AnchoredBar BarFor(double db, double coverMm, double spacingMm) {
  AnchoredBar bar;
  bar.db = db;
  bar.cover = coverMm / kMmPerCm;
  bar.spacing = spacingMm / kMmPerCm;
  bar.sideCover = bar.cover;
  return bar;
}

// Dots along a line from `from` to `to` (mm) at `spacing`, the first at `from`.
std::vector<SectionPoint> Dots(SectionPoint from, SectionPoint to, double spacing) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  // A remainder shorter than one spacing is left at the `to` end: 1000 mm at 300 gives four dots,
  // at 0, 300, 600 and 900. The small term keeps a last dot that rounding would otherwise drop.
  const int count = static_cast<int>(std::floor(length / spacing + 1e-9)) + 1;
  std::vector<SectionPoint> dots;
  dots.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // When both ends coincide there is one dot, and the guard avoids dividing zero by zero.
    const double f = length > 0 ? i * spacing / length : 0;
    dots.push_back({from.x + f * (to.x - from.x), from.y + f * (to.y - from.y)});
  }
  return dots;
}

// Holds the state of one run: the section and wall length in mm, the materials and the result
// being built. Detail moves that result out, so an object serves a single run. The check is held
// by reference and must outlive the object.
class Detailer {
 public:
  Detailer(const PracticeCheck& check, double wallLength)
      : check_(check),
        s_(SectionOf(check)),
        materials_{check.soil.fc, check.soil.fy},
        length_(wallLength * kMmPerM) {}

  WallDetailing Detail();

 private:
  int Count(double spacing) const { return CountAlong(length_, spacing); }
  // The steps that return bool give false only after writing a refusal; Detail then stops and
  // hands the result back as it stands.
  bool StemBars(const SteelRow& stem, const SteelRow& toe, double bottomBar);
  void FrontVertical(double bottomBar);
  void Horizontal(const SteelRow& front, const SteelRow& back, double frontBar, double backBar);
  bool HeelTop(const SteelRow& heel);
  bool ToeBottom(const SteelRow& toe);
  void Longitudinal(const SteelRow& top, const SteelRow& bottom, double topBar, double bottomBar);
  bool Key(double topBar);

  const PracticeCheck& check_;
  Section s_;
  AciMaterials materials_;
  double length_;  // mm
  WallDetailing out_;
  // Stays 0 when FrontVertical finds no bar, and H1 then lies directly at the cover.
  double frontBar_ = 0;  // mm, F1's diameter
};

WallDetailing Detailer::Detail() {
  out_.wallLength = length_ / kMmPerM;
  out_.continuousStemBars = check_.soil.continuousStemBars;
  const SteelRow* stem = check_.SteelOf(SteelId::Stem);
  const SteelRow* heel = check_.SteelOf(SteelId::Heel);
  const SteelRow* toe = check_.SteelOf(SteelId::Toe);
  const SteelRow* front = check_.SteelOf(SteelId::StemHorizontalFront);
  const SteelRow* back = check_.SteelOf(SteelId::StemHorizontalBack);
  const SteelRow* top = check_.SteelOf(SteelId::FootingLongitudinalTop);
  const SteelRow* bottom = check_.SteelOf(SteelId::FootingLongitudinalBottom);
  // All seven rows are tested before any bar is set, because the steps below dereference them and
  // compute with their diameters. The key's row is not among them, since Key can choose its own
  // steel.
  for (const SteelRow* row : {stem, heel, toe, front, back, top, bottom}) {
    if (row == nullptr || !std::isfinite(row->diameter)) {
      out_.refusal = kNotCheckedNotice;
      // A member is not moved implicitly on return, so without std::move the whole result would be
      // copied.
      return std::move(out_);
    }
  }
  const WallLoads loads = ComputeWallLoads(check_.wall, check_.soil);
  out_.cutoff = StemCutoffOf(check_, loads);
  // The cutoff has to be known by now, as StemBars reads its verdict and height. The toe's
  // diameter goes along because the stem's hooks rest on the toe bars.
  if (!StemBars(*stem, *toe, toe->diameter)) return std::move(out_);
  FrontVertical(toe->diameter);
  Horizontal(*front, *back, frontBar_, stem->diameter);
  if (!HeelTop(*heel)) return std::move(out_);
  if (!ToeBottom(*toe)) return std::move(out_);
  // The heel bars are the top layer and the toe bars the bottom one; their diameters set how far
  // inside the longitudinal bars lie.
  Longitudinal(*top, *bottom, heel->diameter, toe->diameter);
  if (check_.wall.HasKey() && !Key(heel->diameter)) return std::move(out_);
  return std::move(out_);
}

// Sets S1, S2 when half the bars are cut, and D1 when the bars are not continuous. Continuous bars
// carry their own hooks down into the footing; otherwise the stem bars start straight at the
// footing's top and D1 supplies the hooks and the lap. Returns false when the hook's development
// length exceeds the depth below the footing's top.
bool Detailer::StemBars(const SteelRow& stem, const SteelRow& toe, double bottomBar) {
  (void)toe;
  const double db = stem.diameter;
  const double s = stem.spacing * kMmPerCm;
  const double top = s_.Htot - s_.cf;
  const double bar = s_.cf + db / 2;  // the centre in from the back face
  const double xTop = s_.BackFace(top) - bar;
  const double xBase = s_.BackFace(s_.t) - bar;
  // The hooks rest on the footing's bottom bars.
  const double hookOut = s_.ce + bottomBar;  // mm above the underside: the hook's outside
  const double yHook = hookOut + db / 2;
  const double hookLeg = HookLeg(db);
  // For a 500 mm footing, an earth cover of 75 and bottom bars of 16, the hook's outside is at 91
  // and 409 mm are available; a 20 mm bar has its hook's axis at 101.
  const double available = s_.t - hookOut;
  const double ldh = HookDevelopmentLength(BarFor(db, s_.cf, s), materials_).ldh * kMmPerCm;
  if (ldh > available) {
    out_.refusal =
        HookDoesNotFit(check_.soil.continuousStemBars ? kStemContinuing : kDowels, ldh, available);
    return false;
  }
  // When cut, S1 and S2 share the steel: bars at 150 mm become two sets at 300, each counted on
  // its own. Any other verdict leaves every bar running to the top at the original spacing.
  const bool cut = out_.cutoff.verdict == CutoffVerdict::Cut;
  const double spacing = cut ? 2 * s : s;
  const double above = std::hypot(xTop - xBase, top - s_.t);  // the sloping part, mm
  // The leg is measured from the bar's outer face, so its axis is db/2 shorter: a 20 mm bar has a
  // leg of 240 + 60 + 20 = 320 and an axis of 310, running toward the toe.
  const SectionPoint hookEnd{xBase - (hookLeg - db / 2), yHook};
  const double lap = stem.lap * kMmPerCm;
  if (check_.soil.continuousStemBars) {
    out_.bars.push_back(Set("S1", kStemContinuing, db, spacing, BarShape::L,
                            {above + (s_.t - hookOut), hookLeg}, BarLie::Across,
                            {{xTop, top}, {xBase, s_.t}, {xBase, yHook}, hookEnd}, Count(spacing)));
  } else {
    out_.bars.push_back(Set("S1", kStemContinuing, db, spacing, BarShape::Straight, {above},
                            BarLie::Across, {{xBase, s_.t}, {xTop, top}}, Count(spacing)));
  }
  if (cut) {
    double height = out_.cutoff.cutHeight * kMmPerM;  // above the footing's top
    // Bars standing on the footing must at least cover the dowels' lap: a cut at 700 mm with a lap
    // of 900 is raised to 900.
    if (!check_.soil.continuousStemBars) height = std::max(height, lap);
    const double yCut = s_.t + height;
    const double xCut = s_.BackFace(yCut) - bar;
    const double length = std::hypot(xCut - xBase, height);
    if (check_.soil.continuousStemBars) {
      out_.bars.push_back(Set(
          "S2", kStemCut, db, spacing, BarShape::L, {length + (s_.t - hookOut), hookLeg},
          BarLie::Across, {{xCut, yCut}, {xBase, s_.t}, {xBase, yHook}, hookEnd}, Count(spacing)));
    } else {
      out_.bars.push_back(Set("S2", kStemCut, db, spacing, BarShape::Straight, {length},
                              BarLie::Across, {{xBase, s_.t}, {xCut, yCut}}, Count(spacing)));
    }
  }
  if (!check_.soil.continuousStemBars) {
    // Dowels at the stem bars' spacing, hooked on the bottom bars, a Class B
    // lap above the footing (Table 25.5.2.1).
    out_.lap = lap / kMmPerM;
    // The upright leg runs from the hook's outside to the lap's end: a 500 mm footing, a lap of
    // 900 and a hook outside at 91 give 1309. The dowels keep the undoubled spacing even when S1
    // and S2 are each at twice it.
    out_.bars.push_back(Set("D1", kDowels, db, s, BarShape::L, {s_.t + lap - hookOut, hookLeg},
                            BarLie::Across, {{xBase, s_.t + lap}, {xBase, yHook}, hookEnd},
                            Count(s)));
  }
  return true;
}

// Sets F1 by the least vertical ratio and records its diameter for Horizontal. Finding no bar is
// no refusal: F1 is then left out.
void Detailer::FrontVertical(double bottomBar) {
  // 11.6.1 on the stem's mean thickness, cm.
  const double h = (s_.stemTop + s_.stemBase) / 2 / kMmPerCm;
  // The ratio depends on the bar size that it helps to choose, hence two tries. A mean thickness
  // of 40 cm asks for 4.8 cm2/m first; if that needs a bar above 16 mm, the choice is made again
  // for 6.0.
  BarChoice bars =
      ChooseBars(kVerticalRatioSmall * kStripWidthCm * h, h, BarUse::Flexural, NumberFormat{});
  if (std::isfinite(bars.diameter) && bars.diameter > kVerticalSmallBarLargest) {
    bars = ChooseBars(kVerticalRatioLarge * kStripWidthCm * h, h, BarUse::Flexural, NumberFormat{});
  }
  if (!std::isfinite(bars.diameter)) return;
  const double db = bars.diameter;
  const double s = bars.spacing * kMmPerCm;
  frontBar_ = db;
  const double x = s_.toe + s_.cf + db / 2;
  const double top = s_.Htot - s_.cf;
  const double hookOut = s_.ce + bottomBar;
  const double yHook = hookOut + db / 2;
  const double hookLeg = HookLeg(db);
  out_.bars.push_back(Set("F1", kFrontVertical, db, s, BarShape::L, {top - hookOut, hookLeg},
                          BarLie::Across, {{x, top}, {x, yHook}, {x - (hookLeg - db / 2), yHook}},
                          Count(s)));
}

// Both sets lie inside the vertical bars, so each offset is the cover, the vertical bar and half
// the bar itself: 50 + 12 + 5 = 67 mm from the front face for a 10 mm H1 behind a 12 mm F1.
void Detailer::Horizontal(const SteelRow& front, const SteelRow& back, double frontBar,
                          double backBar) {
  const double along = length_ - 2 * s_.cf;  // both ends formed
  const double first = s_.t + kEndClearance / 2;
  const double last = s_.Htot - kEndClearance / 2;
  {
    const double db = front.diameter;
    const double x = s_.toe + s_.cf + frontBar + db / 2;
    std::vector<SectionPoint> dots = Dots({x, first}, {x, last}, front.spacing * kMmPerCm);
    // Counted in a statement of its own because the dots are moved in the call below, and the
    // order in which arguments are evaluated is not fixed.
    const int count = static_cast<int>(dots.size());
    out_.bars.push_back(Set("H1", kFrontHorizontal, db, front.spacing * kMmPerCm,
                            BarShape::Straight, {along}, BarLie::Along, std::move(dots), count));
  }
  {
    const double db = back.diameter;
    const double inset = s_.cf + backBar + db / 2;
    // These dots follow the sloping back face, so their spacing is measured along the slope and
    // not vertically.
    std::vector<SectionPoint> dots =
        Dots({s_.BackFace(first) - inset, first}, {s_.BackFace(last) - inset, last},
             back.spacing * kMmPerCm);
    const int count = static_cast<int>(dots.size());
    out_.bars.push_back(Set("H2", kBackHorizontal, db, back.spacing * kMmPerCm, BarShape::Straight,
                            {along}, BarLie::Along, std::move(dots), count));
  }
}

// T1 must be anchored on both sides of the stem's back face. It always runs to the heel's end
// cover, while on the toe side it stops ld past the face. An end without room for ld gets a hook
// turned down, and the wall is refused if the hook's leg is too long for the footing.
bool Detailer::HeelTop(const SteelRow& heel) {
  const double db = heel.diameter;
  const double s = heel.spacing * kMmPerCm;
  const double y = s_.t - s_.cf - db / 2;
  const double face = s_.toe + s_.stemBase;  // the stem's back face at the base
  const double ld = heel.ld * kMmPerCm;
  const double hookLeg = HookLeg(db);
  const double legRoom = s_.t - s_.cf - s_.ce;  // from the top bars' outside to the bottom cover
  const double heelEnd = s_.B - s_.ce;
  const double toeEnd = s_.ce;
  // At the heel's end the bars have heel - cover beyond the face.
  const bool hookAtHeel = heelEnd - face < ld;
  const bool hookAtToe = face - ld < toeEnd;
  if (hookAtHeel || hookAtToe) {
    if (hookLeg > legRoom) {
      out_.refusal = LegDoesNotFit(kHeelTop);
      return false;
    }
  }
  if (hookAtHeel) {
    AnchoredBar bar = BarFor(db, s_.cf, s);
    // The concrete under the bar, in cm up to its underside: a 500 mm footing with a cover of 50
    // and a 20 mm bar gives 45 - 2 = 43.
    bar.concreteBelow = (s_.t - s_.cf) / kMmPerCm - db / kMmPerCm;
    const double ldh = HookDevelopmentLength(bar, materials_).ldh * kMmPerCm;
    if (ldh > heelEnd - face) {
      out_.refusal = HookDoesNotFit(kHeelTop, ldh, heelEnd - face);
      return false;
    }
  }
  const double start = hookAtToe ? toeEnd : face - ld;
  BarAcross bar = BarAcrossFooting(start, heelEnd, y, y - (hookLeg - db / 2), hookAtToe, hookAtHeel,
                                   hookLeg, db);
  out_.bars.push_back(Set("T1", kHeelTop, db, s, bar.shape, std::move(bar.legs), BarLie::Across,
                          std::move(bar.line), Count(s)));
  return true;
}

// The counterpart of HeelTop, measured from the stem's front face: B1 always reaches the toe's end
// cover, stops ld past the face on the heel side, and turns its hooks up.
bool Detailer::ToeBottom(const SteelRow& toe) {
  const double db = toe.diameter;
  const double s = toe.spacing * kMmPerCm;
  const double y = s_.ce + db / 2;
  const double face = s_.toe;  // the stem's front face
  const double ld = toe.ld * kMmPerCm;
  const double hookLeg = HookLeg(db);
  const double legRoom = s_.t - s_.ce - s_.cf;
  const double toeEnd = s_.ce;
  const double heelEnd = s_.B - s_.ce;
  const bool hookAtToe = face - toeEnd < ld;
  const bool hookAtHeel = face + ld > heelEnd;
  if ((hookAtToe || hookAtHeel) && hookLeg > legRoom) {
    out_.refusal = LegDoesNotFit(kToeBottom);
    return false;
  }
  if (hookAtToe) {
    const double ldh = HookDevelopmentLength(BarFor(db, s_.ce, s), materials_).ldh * kMmPerCm;
    // The hook must develop between the stem's front face and the toe's cover: a toe of 800 mm
    // with a cover of 75 leaves 725.
    if (ldh > face - toeEnd) {
      out_.refusal = HookDoesNotFit(kToeBottom, ldh, face - toeEnd);
      return false;
    }
  }
  const double end = hookAtHeel ? heelEnd : face + ld;
  BarAcross bar =
      BarAcrossFooting(toeEnd, end, y, y + (hookLeg - db / 2), hookAtToe, hookAtHeel, hookLeg, db);
  out_.bars.push_back(Set("B1", kToeBottom, db, s, bar.shape, std::move(bar.legs), BarLie::Across,
                          std::move(bar.line), Count(s)));
  return true;
}

// L1 lies under the heel bars and L2 on the toe bars, each axis being half its own diameter beyond
// that layer: a cover of 75, a toe bar of 16 and an L2 of 12 put L2 at 97 mm.
void Detailer::Longitudinal(const SteelRow& top, const SteelRow& bottom, double topBar,
                            double bottomBar) {
  const double along = length_ - 2 * s_.ce;  // the footing's ends cast against earth
  const struct {
    const char* mark;
    std::string_view name;
    const SteelRow& row;
    double y;
  } sets[] = {{"L1", kLongitudinalTop, top, s_.t - s_.cf - topBar - top.diameter / 2},
              {"L2", kLongitudinalBottom, bottom, s_.ce + bottomBar + bottom.diameter / 2}};
  for (const auto& set : sets) {
    const double db = set.row.diameter;
    std::vector<SectionPoint> dots =
        Dots({s_.ce + db / 2, set.y}, {s_.B - s_.ce - db / 2, set.y}, set.row.spacing * kMmPerCm);
    const int count = static_cast<int>(dots.size());
    out_.bars.push_back(Set(set.mark, set.name, db, set.row.spacing * kMmPerCm, BarShape::Straight,
                            {along}, BarLie::Along, std::move(dots), count));
  }
}

// Returns true on every path: a key with no bar found, or too narrow for two legs, goes without K1
// and the wall is still detailed.
bool Detailer::Key(double topBar) {
  const SteelRow* key = check_.SteelOf(SteelId::Key);
  const double width = s_.keyWidth / kMmPerCm;  // cm
  BarChoice chosen;
  if (key != nullptr && std::isfinite(key->diameter)) {
    chosen.diameter = key->diameter;
    chosen.spacing = key->spacing;
  } else {
    // No passive force counted: the key takes the shrinkage steel of its width.
    chosen = ChooseBars(ShrinkageSteelArea(width), width, BarUse::Shrinkage, NumberFormat{});
  }
  if (!std::isfinite(chosen.diameter)) return true;
  const double db = chosen.diameter;
  const double s = chosen.spacing * kMmPerCm;
  // The footing's underside is y = 0, so ld is also the height the legs should reach. An ld of 600
  // in a 500 mm footing with a cover of 50 and 20 mm top bars is held to 430.
  const double ld = StraightDevelopmentLength(BarFor(db, s_.ce, s), materials_).ld * kMmPerCm;
  // Developed into the footing, below its top bars.
  const double top = std::min(ld, s_.t - s_.cf - topBar);
  // Negative, as the key hangs below y = 0: a depth of 400 with a cover of 75 gives -325, and legs
  // ending at 430 are then 755 long.
  const double bottom = -s_.keyDepth + s_.ce;
  const double front = s_.toe + s_.ce + db / 2;
  const double back = s_.toe + s_.keyWidth - s_.ce - db / 2;
  // The two legs' axes must not meet: with a cover of 75 and 12 mm bars the key has to be wider
  // than 162 mm.
  if (!(back > front)) return true;  // too narrow for two legs: the key keeps its concrete only
  const double y = bottom + db / 2;
  out_.bars.push_back(Set("K1", kKeyBars, db, s, BarShape::U,
                          {top - bottom, s_.keyWidth - 2 * s_.ce, top - bottom}, BarLie::Across,
                          {{front, top}, {front, y}, {back, y}, {back, top}}, Count(s)));
  return true;
}

}  // namespace

// Gives the first set with this mark, or null when it was not set, as with S2 on a wall without a
// cut. The pointer goes into `bars` and is lost when that vector reallocates.
const DetailedBar* WallDetailing::Bar(std::string_view mark) const {
  for (const DetailedBar& bar : bars) {
    if (bar.mark == mark) return &bar;
  }
  return nullptr;
}

// One bar more than the whole spacings that fit in the length less the end clearance: 3050 mm left
// at 200 gives 15 spaces and 16 bars. The small term keeps an exact multiple such as 3000 from
// losing a space to rounding.
int CountAlong(double length, double spacing) {
  return static_cast<int>(std::floor((length - kEndClearance) / spacing + 1e-9)) + 1;
}

// Empty text is no refusal: the reading goes back with its default length. Otherwise either a
// refusal or the length is set. The range test is written as a negation so that a NaN fails it
// too.
WallLengthReading ReadWallLength(const std::string& text, const NumberFormat& format) {
  WallLengthReading reading;
  if (text.empty()) return reading;
  const Parsed<double> parsed = ParseDouble(text, format);
  if (parsed.status == ParseStatus::ThousandsSeparator) {
    reading.refusal = notice::ThousandsSeparator(kWallLengthWords, format);
  } else if (parsed.status != ParseStatus::Ok) {
    reading.refusal = notice::NotANumber(kWallLengthWords);
  } else if (!(parsed.value >= kShortestWall && parsed.value <= kLongestWall)) {
    reading.refusal = "مقدار «" + std::string(kWallLengthWords) + "» باید دست‌کم " +
                      DoubleText(kShortestWall, format) + " m و حداکثر " +
                      DoubleText(kLongestWall, format) + " m باشد؛ لطفاً عددی در این بازه وارد کنید";
  } else {
    reading.length = parsed.value;
  }
  return reading;
}

WallDetailing DetailWall(const PracticeCheck& check, double wallLength) {
  if (check.outcome != CheckOutcome::Complete) {
    WallDetailing refused;
    // A refused datum or dimension is named by the check's own notice: no
    // check ran, so sending the engineer to mend the checks would mislead.
    const bool refusedData = check.outcome != CheckOutcome::Failed && !check.notice.empty();
    refused.refusal = refusedData ? check.notice : std::string(kNotCheckedNotice);
    return refused;
  }
  return Detailer(check, wallLength).Detail();
}
