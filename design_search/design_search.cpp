#include "design_search/design_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "design/design_record.h"
#include "design/earth_pressure.h"
#include "design/number_text.h"
#include "design_search/bearing_bound.h"
#include "design_search/design_grid.h"
#include "design_search/resultant_bound.h"
#include "design_search/wall_cost.h"
#include "practice_check/check_data_reading.h"
#include "practice_check/practice_check.h"
#include "practice_check/sliding_resistance.h"

namespace {

using D = DesignDimension;

std::size_t Index(DesignDimension dimension) { return static_cast<std::size_t>(dimension); }

constexpr std::string_view kNoWallNotice =
    "هیچ دیواری از شبکه ابعاد همه کنترل‌ها را برآورده نمی‌کند؛ کنترل‌هایی که هیچ دیواری برآورده "
    "نمی‌کند: ";
constexpr std::string_view kPassiveHint =
    "؛ بی مقاومت مقاوم جلوی زبانه لغزش به حد خود نمی‌رسد: مقاومت مقاوم جلوی زبانه را به حساب "
    "آورید یا ابعاد ثابت را آزاد کنید";
constexpr std::string_view kFreeHint =
    "؛ ابعاد ثابت را آزاد کنید یا داده‌ها را بازبینی کنید";

// A wall tried, and what the check made of it.
struct Tried {
  GridWall wall{};
  bool passed = false;
  bool stable = false;  // every check of the wall as a rigid body passed (static and seismic)
  double concrete = 0;
  double steel = 0;
  double cost = 0;
};

// The order of preference: the cost, then the concrete, then B, t, stem
// base, stem top, toe, key depth and key width, each the smaller.
auto PreferenceKey(const Tried& tried) {
  const GridWall& w = tried.wall;
  return std::make_tuple(tried.cost, tried.concrete, w[Index(D::B)], w[Index(D::t)],
                         w[Index(D::stemBase)], w[Index(D::stemTop)], w[Index(D::toe)],
                         w[Index(D::keyDepth)], w[Index(D::keyWidth)]);
}

// A wall's stability as a rigid body.
struct Standing {
  bool stable = false;  // every check of stability passed (static and seismic)
  // Every check that more heel never makes fail passed (MayFailInAWiderWall):
  // overturning (static) and sliding (seismic sliding where it grows with weight),
  // the backfill in the earthquake. The resultant's place and the soil's
  // pressure may fail: a long heel draws the resultant back, and under it
  // the pressure nears the backfill's weight.
  bool holds = false;
  bool slides = false;            // the static sliding fails
  double sumV = kNotReached;      // t/m, the static case's, without the surcharge's weight
  double eWithout = kNotReached;  // m, its resultant's from the centre, towards the toe positive
};

// Whether a wider wall (more heel, the rest held) may fail a check of
// stability that this one passes: the resultant's place and the soil's
// pressure may; seismic overturning may in a narrow wall, where the heel's
// soil adds to the overturning (kh W at its height) more than to the
// resisting moment ((1 - kv) W at B); seismic sliding may where
// `seismicSlidingGrows` is false (SeismicSlidingGrowsWithWeight).
bool MayFailInAWiderWall(PracticeCheckId id, bool seismicSlidingGrows) {
  return id == PracticeCheckId::MiddleThird || id == PracticeCheckId::Bearing ||
         id == PracticeCheckId::SeismicMiddleThird || id == PracticeCheckId::SeismicBearing ||
         id == PracticeCheckId::SeismicOverturning ||
         (id == PracticeCheckId::SeismicSliding && !seismicSlidingGrows);
}

// Whether the seismic factor against sliding, (a W + c1) / (kh W + c2) in
// the weight W that a wider wall or a larger key adds (a its friction per
// weight, times 1 - kv; c1 and c2 the rest), never falls below its least in
// a heavier wall: it tends to a / kh from either side, so where the least
// is no more than a / kh, a factor that passes passes heavier. Water's
// uplift takes friction from a wider wall without its inertia: not so.
bool SeismicSlidingGrowsWithWeight(const CheckSoil& soil) {
  if (!(soil.kh > 0)) return true;
  if (soil.hw > 0) return false;
  const SlidingResistance resistance = SlidingResistanceOf(soil, 1);
  const double friction = (resistance.onSoil ? resistance.tanDelta : resistance.mu) * (1 - soil.kv);
  return soil.fsSlidingSeismicMin <= friction / soil.kh;
}

// A whole check's rows of stability as a screen gives them: the check runs
// them first, with the same verdicts. A check refused has none.
StabilityScreen ScreenOf(const PracticeCheck& check) {
  StabilityScreen screen;
  if (check.outcome != CheckOutcome::Complete && check.outcome != CheckOutcome::Failed)
    return screen;
  for (const PracticeCheckRow& row : check.rows) {
    const std::size_t id = static_cast<std::size_t>(row.id);
    if (id < screen.verdicts.size()) screen.verdicts[id] = row.verdict;
  }
  screen.sumV = check.stability.sumV;
  screen.eWithout = check.stability.eWithout;
  return screen;
}

Standing StandingOf(const StabilityScreen& screen, bool seismicSlidingGrows) {
  const auto verdict = [&](PracticeCheckId id) {
    return screen.verdicts[static_cast<std::size_t>(id)];
  };
  Standing standing;
  standing.stable = screen.Stands();
  standing.holds = verdict(PracticeCheckId::Dimensions) == PracticeVerdict::Passed;
  for (std::size_t i = 0; i < screen.verdicts.size(); ++i) {
    const PracticeCheckId id = static_cast<PracticeCheckId>(i);
    if (screen.verdicts[i] == PracticeVerdict::Failed &&
        !MayFailInAWiderWall(id, seismicSlidingGrows))
      standing.holds = false;
  }
  standing.slides = verdict(PracticeCheckId::Sliding) == PracticeVerdict::Failed;
  standing.sumV = screen.sumV;
  standing.eWithout = screen.eWithout;
  return standing;
}

bool AnySurfaceLoad(const SurfaceLoads& loads) {
  for (const StripLoad& strip : loads.strips) {
    if (strip.q > 0) return true;
  }
  for (const LineLoad& line : loads.lines) {
    if (line.Q > 0) return true;
  }
  return false;
}

// What one stem (t, stem top, stem base) gives every wall that has it (with
// no strip or line load behind it): its
// checks take neither B, nor the toe, nor the key; its bars, the stem's
// horizontal bars and the footing's longitudinal ones neither; the heel's
// and the toe's steel is no less than their minimum (a figure of t alone).
struct StemFacts {
  bool passes = true;
  double fixedSteel = 0;   // cm2/m x m: stem bars over Htot, horizontal bars over Htot - t
  double perWidth = 0;     // cm2/m: steel over B (longitudinal bars provided, the toe's minimum)
  double heelMinimum = 0;  // cm2/m over B - toe
};

class Search {
 public:
  // `data`: the check's data, read once from input.texts for every wall.
  Search(const DesignSearchInput& input, const DesignSearchControl& control,
         const DesignRecord& record, const DesignGrid& grid, const CheckDataReading& data)
      : input_(input),
        control_(control),
        record_(record),
        grid_(grid),
        data_(data),
        soil_(data.soil),
        seismicSlidingGrows_(SeismicSlidingGrowsWithWeight(data.soil)) {}

  // The check of a wall of the grid (cm); fixed dimensions go as typed.
  PracticeCheck Check(const GridWall& wall) {
    ++checked_;
    PracticeCheck check = CheckToCurrentPractice(record_, input_.texts, data_, SetOf(wall),
                                                 input_.format, CheckFormulas::Omitted);
    Note(check);
    return check;
  }

  // Whether the wall stands, and slides, from its stability alone when its
  // whole check is not known: a wall that does not stand never passes.
  Standing Screen(const GridWall& wall) {
    ++screenedCount_;
    const StabilityScreen screen = ScreenStability(record_, input_.texts, data_, SetOf(wall));
    Note(wall, screen);
    return StandingOf(screen, seismicSlidingGrows_);
  }

  // A screen's verdicts; the words and names of a check seen failing for the
  // first time come from the rows of that wall's stability.
  void Note(const GridWall& wall, const StabilityScreen& screen) {
    bool unnamed = false;
    for (std::size_t id = 0; id < screen.verdicts.size(); ++id) {
      if (screen.verdicts[id] == PracticeVerdict::Passed) met_[id] = true;
      if (screen.verdicts[id] == PracticeVerdict::Failed && !seen_[id]) unnamed = true;
    }
    if (unnamed) {
      Note(CheckStabilityToCurrentPractice(record_, input_.texts, SetOf(wall), input_.format));
    }
  }

  // The rows' verdicts, for the checks no wall meets.
  void Note(const PracticeCheck& check) {
    for (const PracticeCheckRow& row : check.rows) {
      const std::size_t id = static_cast<std::size_t>(row.id);
      if (row.verdict == PracticeVerdict::Passed) met_[id] = true;
      if (row.verdict == PracticeVerdict::Failed && !seen_[id]) {
        seen_[id] = true;
        words_[id] = row.word;
        names_[id] = row.name;
      }
    }
  }

  // The wall's dimensions for the check: the free ones, m; the fixed ones go as typed.
  SetDimensions SetOf(const GridWall& wall) const {
    SetDimensions set;
    double SetDimensions::*members[kDesignDimensionCount] = {
        &SetDimensions::B,       &SetDimensions::t,        &SetDimensions::toe,
        &SetDimensions::stemTop, &SetDimensions::stemBase, &SetDimensions::keyDepth,
        &SetDimensions::keyWidth};
    for (std::size_t i = 0; i < kDesignDimensionCount; ++i) {
      if (grid_.Free(static_cast<D>(i))) set.*members[i] = wall[i] / kCentimetresPerMetre;
    }
    return set;
  }

  // The wall's check, once for each wall.
  const Tried& Try(const GridWall& wall) {
    const auto known = tried_.find(wall);
    if (known != tried_.end()) return known->second;
    Tried tried;
    tried.wall = wall;
    const PracticeCheck check = Check(wall);
    tried.passed = check.outcome == CheckOutcome::Complete;
    const Standing standing = StandingOf(ScreenOf(check), seismicSlidingGrows_);
    tried.stable = standing.stable;
    const WallQuantities q = QuantitiesOf(check);
    tried.concrete = q.concrete;
    tried.steel = q.steel;
    tried.cost = CostOf(q, soil_.priceConcrete, soil_.priceSteel);
    RememberStem(wall, check);
    if (tried.passed && (!found_ || PreferenceKey(tried) < PreferenceKey(best_))) {
      best_ = tried;
      found_ = true;
    }
    return tried_.emplace(wall, tried).first->second;
  }

  bool Found() const { return found_; }
  const Tried& Best() const { return best_; }

  // No wall of these dimensions (B and toe aside) can cost less than this.
  double LowerBound(const GridWall& w) const {
    const double m = 1 / kCentimetresPerMetre;
    const double B = w[Index(D::B)] * m, t = w[Index(D::t)] * m, toe = w[Index(D::toe)] * m;
    const double depth = w[Index(D::keyDepth)] * m, width = w[Index(D::keyWidth)] * m;
    const double concrete = ConcreteOf(record_.pressure.Htot, B, t, w[Index(D::stemTop)] * m,
                                       w[Index(D::stemBase)] * m, depth, width);
    double steel = 0;  // cm2/m x m
    if (const StemFacts* stem = FactsOf(w)) {
      steel = stem->fixedSteel + stem->perWidth * B + stem->heelMinimum * (B - toe);
    }
    if (width > 0) {
      const auto key = keyMinimum_.find(w[Index(D::keyWidth)]);
      if (key != keyMinimum_.end()) steel += key->second * (depth + t);
    }
    return soil_.priceConcrete * concrete +
           soil_.priceSteel * (kSteelDensity * kSquareMetresPerCm2 * steel);
  }

  // Whether no wall of this stem, key and toe as wide as the narrower of
  // two or wider meets the allowable pressure (bearing_bound.h).
  bool NoWiderWallBears(double B0cm, double V0, double B1cm, double V1) const {
    return NoWiderWallMeetsTheAllowable(soil_, B0cm / kCentimetresPerMetre, V0,
                                        B1cm / kCentimetresPerMetre, V1);
  }

  bool SeismicSlidingGrows() const { return seismicSlidingGrows_; }

  // No water behind the wall: its uplift grows with B, and not at the heel's end.
  bool NoWater() const { return !(soil_.hw > 0); }

  // A backfill with no slope above the wall.
  bool LevelBackfill() const { return soil_.beta == 0; }

  // Whether a wall of this lower bound may still beat the best.
  bool MayBeat(double lowerBound) const { return !found_ || lowerBound <= best_.cost; }

  bool Cancelled() const {
    return control_.cancel != nullptr && control_.cancel->load(std::memory_order_relaxed);
  }

  void Report(double fraction) {
    if (control_.progress) control_.progress(fraction);
  }

  // Whether a whole check of a wall of this stem is known.
  bool StemKnown(const GridWall& wall) const { return FactsOf(wall) != nullptr; }

  // False when a stem of these t, stem top and stem base is known to fail.
  bool StemMayPass(const GridWall& wall) const {
    const StemFacts* facts = FactsOf(wall);
    return facts == nullptr || facts->passes;
  }

  // A check no wall of the grid meets.
  void Unmet(PracticeCheckId id, std::string_view word, std::string_view name) {
    const std::size_t i = static_cast<std::size_t>(id);
    unmet_[i] = true;
    words_[i] = word;
    names_[i] = name;
  }
  bool AnyUnmet() const { return std::find(unmet_.begin(), unmet_.end(), true) != unmet_.end(); }
  bool KnownUnmet(std::size_t id) const { return unmet_[id]; }

  // Whole checks and checks of stability alone.
  long Checked() const { return checked_ + screenedCount_; }
  bool Met(std::size_t id) const { return met_[id]; }
  bool Seen(std::size_t id) const { return seen_[id]; }
  std::string_view Word(std::size_t id) const { return words_[id]; }
  std::string_view Name(std::size_t id) const { return names_[id]; }

 private:
  static std::array<double, 3> StemOf(const GridWall& wall) {
    return {wall[Index(D::t)], wall[Index(D::stemTop)], wall[Index(D::stemBase)]};
  }

  // The facts of the wall's stem, nullptr when none is known. The search
  // asks for one stem's many times running: the last answer is kept.
  const StemFacts* FactsOf(const GridWall& wall) const {
    const std::array<double, 3> stem = StemOf(wall);
    if (lastStemKnown_ && stem == lastStem_) return lastFacts_;
    const auto found = stems_.find(stem);
    lastStem_ = stem;
    lastFacts_ = found == stems_.end() ? nullptr : &found->second;
    lastStemKnown_ = true;
    return lastFacts_;
  }

  void RememberStem(const GridWall& wall, const PracticeCheck& check) {
    // Strip and line loads bear on the stem from a + the heel's length
    // behind it: its checks and bars then take B and the toe.
    if (AnySurfaceLoad(soil_.surfaceLoads)) return;
    bool stemRows = false;
    bool stemPasses = true;
    for (const PracticeCheckRow& row : check.rows) {
      // The stem's bars, their shear and their anchorage in a footing t thick.
      if (row.id != PracticeCheckId::StemFlexure && row.id != PracticeCheckId::StemShear &&
          row.id != PracticeCheckId::StemAnchorage)
        continue;
      stemRows = true;
      if (row.verdict == PracticeVerdict::Failed) stemPasses = false;
    }
    const double Htot = check.wall.Htot, t = check.wall.t;
    StemFacts facts;
    facts.passes = stemPasses;
    bool figures = false;  // a stem without figures (the resultant leaving) says nothing
    bool minimums = true;
    for (const SteelRow& steel : check.steel) {
      switch (steel.id) {
        case SteelId::Stem:
          figures = std::isfinite(steel.Mu);  // a section too thin has Mu, and fails
          if (std::isfinite(steel.AsProvided)) facts.fixedSteel += steel.AsProvided * Htot;
          break;
        case SteelId::StemHorizontalFront:
        case SteelId::StemHorizontalBack:
          facts.fixedSteel += steel.AsProvided * (Htot - t);
          break;
        case SteelId::FootingLongitudinalTop:
        case SteelId::FootingLongitudinalBottom:
          facts.perWidth += steel.AsProvided;
          break;
        case SteelId::Toe:
          if (std::isfinite(steel.AsMin)) facts.perWidth += steel.AsMin;
          minimums = minimums && std::isfinite(steel.AsMin);
          break;
        case SteelId::Heel:
          if (std::isfinite(steel.AsMin)) facts.heelMinimum = steel.AsMin;
          minimums = minimums && std::isfinite(steel.AsMin);
          break;
        case SteelId::Key:
          if (std::isfinite(steel.AsMin)) keyMinimum_[wall[Index(D::keyWidth)]] = steel.AsMin;
          break;
      }
    }
    if (!stemRows || !figures) return;
    if (!stemPasses || !std::isfinite(facts.fixedSteel) || !minimums) {
      facts = StemFacts{};  // no bound learnt, beyond the stem's verdict
      facts.passes = stemPasses;
    }
    stems_.emplace(StemOf(wall), facts);
    lastStemKnown_ = false;
  }

  static constexpr std::size_t kIds = static_cast<std::size_t>(PracticeCheckId::KeyShear) + 1;

  const DesignSearchInput& input_;
  const DesignSearchControl& control_;
  const DesignRecord& record_;
  const DesignGrid& grid_;
  const CheckDataReading& data_;
  const CheckSoil& soil_;
  const bool seismicSlidingGrows_;
  long checked_ = 0;
  long screenedCount_ = 0;
  bool found_ = false;
  Tried best_;
  // Dimensions in cm: their bits, mixed (std::hash<double> hashes the bytes, slowly).
  struct WallHash {
    template <std::size_t N>
    std::size_t operator()(const std::array<double, N>& cms) const {
      std::uint64_t hash = 0;
      for (const double cm : cms) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &cm, sizeof bits);
        hash = (hash ^ bits) * 0x9E3779B97F4A7C15u;
        hash ^= hash >> 29;
      }
      return static_cast<std::size_t>(hash);
    }
  };
  std::unordered_map<GridWall, Tried, WallHash> tried_;
  std::unordered_map<GridWall, Standing, WallHash> screened_;  // walls whose whole check is not run
  std::unordered_map<std::array<double, 3>, StemFacts, WallHash> stems_;
  std::map<double, double> keyMinimum_;  // key width cm -> its least steel, cm2/m
  // The last stem FactsOf was asked for (its node outlives any rehash).
  mutable bool lastStemKnown_ = false;
  mutable std::array<double, 3> lastStem_{};
  mutable const StemFacts* lastFacts_ = nullptr;
  std::array<bool, kIds> met_{};
  std::array<bool, kIds> unmet_{};
  std::array<bool, kIds> seen_{};
  std::array<std::string_view, kIds> words_{};
  std::array<std::string_view, kIds> names_{};
};

std::string TooTallNotice(double Htot, const NumberFormat& format) {
  return "ارتفاع کل دیوار از زیر پی (" + SignificantText(Htot, 4, format) + " m) بیش از " +
         SignificantText(kTallestDesignedWall, 4, format) +
         " m است: دیوار طره‌ای با پای دیوار تا " +
         SignificantText(kLargestStemBase, 4, format) +
         " cm چنین ارتفاعی را تحمل نمی‌کند؛ لطفاً ارتفاع یا عمق یخبندان را کمتر کنید یا دیوار "
         "پشت‌بنددار را بررسی کنید";
}

DesignResult Refused(DesignOutcome outcome, std::string notice) {
  DesignResult result;
  result.outcome = outcome;
  result.notice = std::move(notice);
  return result;
}

// What keeps the found wall's `dimension` from one step less.
std::string_view Governing(Search& search, const DesignGrid& grid, const GridWall& found,
                           DesignDimension dimension) {
  GridWall smaller = found;
  smaller[Index(dimension)] -= grid.Step();
  if (!grid.Contains(smaller)) return kGovernedByRange;
  const PracticeCheck check = search.Check(smaller);
  if (check.outcome == CheckOutcome::Complete) return kGovernedByCost;
  return check.outcomeWord;
}

// The walls of one t, stem and key over every toe and B. For each toe the
// least B whose wall holds (static overturning and sliding, which more heel
// never makes fail) is found from the last toe's; from it B grows to the first
// wall that stands (its resultant and soil pressure too), then while a wall
// may still cost less than the best. False when cancelled.
// `stood`: whether any wall of it that may cost less than the best stands.
bool SearchToesAndWidths(Search& search, const DesignGrid& grid, GridWall w, bool& stood) {
  stood = false;
  const auto bound = [&](const GridWall& wall) { return search.LowerBound(wall); };
  double hint = kNotReached;  // the last toe's least B that holds
  // With a level backfill the thrust bears on a plane Htot high whatever
  // the toe, and a longer toe (B held) leaves less soil on the heel, a
  // narrower wall (the toe held) less footing and soil: a wall that slides
  // (static sliding) makes every wall of its stem and key with a toe no
  // shorter and a B no wider slide too. `slid`: the widest B seen sliding at
  // a toe up to this one.
  const bool frontier = search.LevelBackfill();
  double slid = -std::numeric_limits<double>::infinity();
  // Per width of a toe: whether screened (cleared a byte a width for each
  // toe: clearing the standings themselves costs a third of the search).
  std::vector<signed char> screened;
  std::vector<Standing> standings;
  for (const double toe : grid.Values(D::toe, w)) {
    w[Index(D::toe)] = toe;
    const GridValues widths = grid.Values(D::B, w);
    if (widths.empty()) break;
    w[Index(D::B)] = widths.front();
    if (!search.MayBeat(bound(w))) break;  // a longer toe needs a wider wall
    screened.assign(widths.size(), 0);
    standings.resize(widths.size());
    const auto screen = [&](std::size_t i) -> const Standing& {
      if (!screened[i]) {
        screened[i] = 1;
        Standing& standing = standings[i];
        if (frontier && widths[i] <= slid) {
          standing = Standing{};
          standing.slides = true;
        } else {
          w[Index(D::B)] = widths[i];
          standing = search.Screen(w);
          if (frontier && standing.slides) slid = std::max(slid, widths[i]);
        }
      }
      return standings[i];
    };
    const auto holds = [&](std::size_t i) { return screen(i).holds; };
    const auto stands = [&](std::size_t i) {
      if (!screen(i).stable) return false;
      // The first wall of a stem that stands has its whole check: its bars
      // bound the cost of the stem's other walls.
      w[Index(D::B)] = widths[i];
      return search.StemKnown(w) || search.Try(w).stable;
    };
    // The widest wall that may still cost less than the best: where it does
    // not hold, none narrower does.
    std::size_t last = widths.size() - 1;
    bool lastHolds = false;
    if (search.Found()) {
      std::size_t low = 0, high = widths.size();  // LowerBound(low) <= best < LowerBound(high)
      while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        w[Index(D::B)] = widths[middle];
        (search.MayBeat(bound(w)) ? low : high) = middle;
      }
      last = low;
      if (search.Cancelled()) return false;
      if (!holds(last)) continue;
      lastHolds = true;
    }
    // The least B that holds, up to the last: from the hint down, or up by
    // doubling steps (the last the furthest) and back by halves.
    std::size_t j = 0;
    if (!std::isnan(hint)) {
      while (j < last && widths[j] < hint) ++j;
    }
    if (search.Cancelled()) return false;
    if (holds(j)) {
      while (j > 0 && holds(j - 1)) --j;
    } else {
      std::size_t low = j;      // does not hold
      std::size_t high = last;  // holds, if any does
      bool found = false;
      for (std::size_t step = 1; low < last; step *= 2) {
        const std::size_t probe = std::min(low + step, last);
        if ((probe == last && lastHolds) || holds(probe)) {
          high = probe;
          found = true;
          break;
        }
        low = probe;
      }
      if (!found) continue;  // no B holds that could cost less
      while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        (holds(middle) ? high : low) = middle;
      }
      j = high;
    }
    hint = widths[j];
    // The first that stands, one by one: its resultant and pressure are no
    // surer in a wider wall.
    std::size_t first = j;
    while (first <= last && !stands(first)) {
      if (search.Cancelled()) return false;
      if (first > j) {
        const Standing& narrower = screen(first - 1);
        const Standing& wall = screen(first);
        if (search.NoWiderWallBears(widths[first - 1], narrower.sumV, widths[first], wall.sumV)) {
          first = last + 1;
          break;
        }
        if (search.LevelBackfill() && search.NoWater()) {
          const double m = 1 / kCentimetresPerMetre;
          first += WallsBehindTheMiddleThird(widths[first - 1] * m, narrower.sumV,
                                             widths[first] * m, wall.sumV, wall.eWithout);
        }
      }
      ++first;
    }
    if (first > last) continue;
    stood = true;
    for (std::size_t i = first; i < widths.size(); ++i) {
      w[Index(D::B)] = widths[i];
      if (!search.MayBeat(bound(w))) break;
      if (search.Cancelled()) return false;
      const Tried& tried = search.Try(w);
      if (!search.StemMayPass(w)) return true;
      // A wider wall of this toe has more concrete and longer footing bars:
      // past the first that passes, none costs less. (A heel that fails may
      // pass longer: the soil's pressure under it grows faster than the
      // weight over it as the resultant draws back.)
      if (tried.passed) break;
    }
  }
  return true;
}

}  // namespace

std::string_view DesignOutcomeWord(DesignOutcome outcome) {
  switch (outcome) {
    case DesignOutcome::Complete:
      return "complete";
    case DesignOutcome::None:
      return "none";
    case DesignOutcome::Data:
      return "data";
    case DesignOutcome::Cancelled:
      return "cancelled";
  }
  return "data";
}

DesignResult DesignToCurrentPractice(const DesignSearchInput& input,
                                     const DesignSearchControl& control) {
  const StageResult<double> surcharge = ReadSurcharge(input.inputs, input.format);
  if (surcharge.Stopped()) return Refused(DesignOutcome::Data, *surcharge.stop);

  // The check needs no run of the method: its wall is wholly the search's.
  DesignRecord record;
  record.inputs = input.inputs;
  record.q = surcharge.quantities;
  record.pressure.Htot = TotalHeight(input.inputs);
  record.pressure.B = 0;  // never used: every dimension is given
  record.pressure.t = 0;
  if (!(std::isfinite(record.pressure.Htot) && record.pressure.Htot > 0)) {
    return Refused(DesignOutcome::Data, notice::MethodLimitNotice(MethodLimit::TotalHeight));
  }
  if (record.pressure.Htot > kTallestDesignedWall) {
    return Refused(DesignOutcome::Data, TooTallNotice(record.pressure.Htot, input.format));
  }
  const CheckDataReading data = ReadCheckData(record, input.texts, input.format);
  if (!data.refusal.empty()) return Refused(DesignOutcome::Data, data.refusal);

  const SetDimensions& set = data.set;
  const GridWall fixed{set.B * kCentimetresPerMetre,        set.t * kCentimetresPerMetre,
                       set.toe * kCentimetresPerMetre,      set.stemTop * kCentimetresPerMetre,
                       set.stemBase * kCentimetresPerMetre, set.keyDepth * kCentimetresPerMetre,
                       set.keyWidth * kCentimetresPerMetre};
  const DesignGrid grid(record.pressure.Htot, input.stepCm, fixed);
  Search search(input, control, record, grid, data);
  const double Htot = record.pressure.Htot;
  const double pc = data.soil.priceConcrete;

  // Sliding holds best in the heaviest wall, the widest with the shortest
  // toe and the largest key: where it fails there, it fails everywhere.
  // (Under a level backfill: under a slope a wider wall draws more thrust.)
  if (search.LevelBackfill()) {
    GridWall heaviest{};
    bool complete = true;
    for (const D dimension :
         {D::t, D::stemBase, D::stemTop, D::keyDepth, D::keyWidth, D::toe, D::B}) {
      const GridValues values = grid.Values(dimension, heaviest);
      if (values.empty()) {
        complete = false;
        break;
      }
      heaviest[Index(dimension)] = dimension == D::toe ? values.front() : values.back();
    }
    if (complete) {
      const PracticeCheck check = search.Check(heaviest);
      for (const PracticeCheckRow& row : check.rows) {
        const bool sliding =
            row.id == PracticeCheckId::Sliding ||
            (row.id == PracticeCheckId::SeismicSliding && search.SeismicSlidingGrows());
        if (sliding && row.verdict == PracticeVerdict::Failed) {
          search.Unmet(row.id, row.word, row.name);
        }
      }
    }
  }

  // The walls of a grid, each stem in order of its least concrete, with its
  // keys, the least first. False when cancelled.
  const auto searchGrid = [&](const DesignGrid& g, double from, double to) {
    // The stems in order of their least concrete; each with its keys, the least first.
    struct Frame {
      double concrete;
      GridWall wall;
    };
    std::vector<Frame> stems;
    GridWall w{};
    for (const double t : g.Values(D::t, w)) {
      w[Index(D::t)] = t;
      for (const double base : g.Values(D::stemBase, w)) {
        w[Index(D::stemBase)] = base;
        for (const double top : g.Values(D::stemTop, w)) {
          w[Index(D::stemTop)] = top;
          w[Index(D::keyDepth)] = 0;
          w[Index(D::keyWidth)] = 0;
          w[Index(D::toe)] = g.Values(D::toe, w).empty() ? 0 : g.Values(D::toe, w).front();
          const GridValues widths = g.Values(D::B, w);
          w[Index(D::B)] = widths.empty() ? 0 : widths.front();
          const double m = 1 / kCentimetresPerMetre;
          stems.push_back(
              {ConcreteOf(Htot, w[Index(D::B)] * m, t * m, top * m, base * m, 0, 0), w});
        }
      }
    }
    std::stable_sort(stems.begin(), stems.end(),
                     [](const Frame& a, const Frame& b) { return a.concrete < b.concrete; });

    std::map<double, std::vector<std::pair<double, double>>> keysByBase;
    for (int pass = 0; pass < 2 && !search.AnyUnmet(); ++pass) {
      for (std::size_t i = 0; i < stems.size(); ++i) {
        search.Report(from +
                      (to - from) *
                          (pass + static_cast<double>(i) / static_cast<double>(stems.size())) / 2);
        GridWall frame = stems[i].wall;
        if (search.Found() && pc * stems[i].concrete > search.Best().cost) break;
        if (!search.StemMayPass(frame)) continue;
        // The keys a stem base allows (their width is no more than it), the
        // least first by their area as the concrete sums it: no key leads.
        std::vector<std::pair<double, double>>& keys = keysByBase[frame[Index(D::stemBase)]];
        if (keys.empty()) {
          for (const double depth : g.Values(D::keyDepth, frame)) {
            frame[Index(D::keyDepth)] = depth;
            for (const double width : g.Values(D::keyWidth, frame)) keys.emplace_back(depth, width);
          }
          const auto area = [](const std::pair<double, double>& key) {
            const double m = 1 / kCentimetresPerMetre;
            return key.first * m * (key.second * m);
          };
          std::stable_sort(keys.begin(), keys.end(),
                           [&](const auto& a, const auto& b) { return area(a) < area(b); });
        }
        // The walls without a key first, for every stem: their best bounds the keys'.
        const auto keyed =
            std::find_if(keys.begin(), keys.end(), [](const auto& key) { return key.first > 0; });
        const auto first = pass == 0 ? keys.begin() : keyed;
        const auto last = pass == 0 ? keyed : keys.end();
        std::vector<std::pair<double, double>> fallen;  // keys under which nothing stood
        for (auto it = first; it != last; ++it) {
          const auto [depth, width] = *it;
          frame[Index(D::keyDepth)] = depth;
          frame[Index(D::keyWidth)] = width;
          // Its concrete at the least toe and B grows with the key's area, as the keys do.
          const double m = 1 / kCentimetresPerMetre;
          const double concrete = ConcreteOf(Htot, frame[Index(D::B)] * m, frame[Index(D::t)] * m,
                                             frame[Index(D::stemTop)] * m,
                                             frame[Index(D::stemBase)] * m, depth * m, width * m);
          if (search.Found() && pc * concrete > search.Best().cost) break;
          if (!search.MayBeat(search.LowerBound(frame))) continue;  // its least toe and B
          // Without passive resistance a key only adds its weight, less than
          // the heel its concrete would buy under a level backfill: a key at
          // least as deep and as wide as one under which nothing stood stands
          // nowhere either. (Under a slope a longer heel draws more thrust.)
          const auto dominated = [&](const std::pair<double, double>& key) {
            return depth >= key.first && width >= key.second;
          };
          if (depth > 0 && !data.soil.passiveCounted && search.LevelBackfill() &&
              std::any_of(fallen.begin(), fallen.end(), dominated)) {
            continue;
          }
          bool stood = false;
          if (!SearchToesAndWidths(search, g, frame, stood)) {
            return false;
          }
          if (depth > 0 && !stood) fallen.emplace_back(depth, width);
          if (!search.StemMayPass(frame)) break;
        }
      }
    }
    return true;
  };
  // A coarser grid first, its walls among the finer one's: its best bounds
  // the finer search's cost from the start, and its stems are known.
  const double coarse[] = {4 * input.stepCm, 2 * input.stepCm};
  double from = 0;
  for (const double step : coarse) {
    if (!searchGrid(DesignGrid(record.pressure.Htot, step, fixed), from, from + 0.1)) {
      return Refused(DesignOutcome::Cancelled, {});
    }
    from += 0.1;
  }
  if (!searchGrid(grid, from, 1)) return Refused(DesignOutcome::Cancelled, {});
  search.Report(1);
  const bool found = search.Found();
  const Tried best = search.Best();

  DesignResult result;
  if (!found) {
    result.outcome = DesignOutcome::None;
    std::string names;
    bool sliding = false;
    for (std::size_t id = 0; id <= static_cast<std::size_t>(PracticeCheckId::KeyShear); ++id) {
      // Known for the grid, or failing in every wall tried.
      const bool unmet =
          search.AnyUnmet() ? search.KnownUnmet(id) : search.Seen(id) && !search.Met(id);
      if (!unmet) continue;
      if (!result.unmetChecks.empty() && result.unmetChecks.back() == search.Word(id)) continue;
      result.unmetChecks.push_back(search.Word(id));
      result.unmetNames.push_back(search.Name(id));
      if (!names.empty()) names += "، ";
      names += search.Name(id);
      if (id == static_cast<std::size_t>(PracticeCheckId::Sliding)) sliding = true;
    }
    result.notice = std::string(kNoWallNotice) + names;
    result.notice += sliding && !data.soil.passiveCounted ? kPassiveHint : kFreeHint;
    result.wallsChecked = search.Checked();
    return result;
  }

  result.outcome = DesignOutcome::Complete;
  for (std::size_t i = 0; i < kDesignDimensionCount; ++i) {
    const D dimension = static_cast<D>(i);
    result.free[i] = grid.Free(dimension);
    result.dimensions[i] = best.wall[i] / kCentimetresPerMetre;
  }
  // The fixed dimensions as read, not as their cm give them back.
  const double SetDimensions::*members[kDesignDimensionCount] = {
      &SetDimensions::B,       &SetDimensions::t,        &SetDimensions::toe,
      &SetDimensions::stemTop, &SetDimensions::stemBase, &SetDimensions::keyDepth,
      &SetDimensions::keyWidth};
  for (std::size_t i = 0; i < kDesignDimensionCount; ++i) {
    if (!result.free[i]) result.dimensions[i] = set.*members[i];
  }
  result.concrete = best.concrete;
  result.steel = best.steel;
  result.cost = best.cost;
  for (const D dimension : {D::B, D::t, D::toe, D::stemTop, D::stemBase}) {
    if (grid.Free(dimension))
      result.governing[Index(dimension)] = Governing(search, grid, best.wall, dimension);
  }
  result.wallsChecked = search.Checked();
  return result;
}
