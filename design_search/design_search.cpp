#include "design_search/design_search.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "design/design_record.h"
#include "design/earth_pressure.h"
#include "design_search/design_grid.h"
#include "design_search/wall_cost.h"
#include "practice_check/check_data_reading.h"
#include "practice_check/practice_check.h"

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

class Search {
 public:
  Search(const DesignSearchInput& input, const DesignSearchControl& control,
         const DesignRecord& record, const DesignGrid& grid, const CheckSoil& soil)
      : input_(input), control_(control), record_(record), grid_(grid), soil_(soil) {}

  // The check of a wall of the grid (cm); fixed dimensions go as typed.
  PracticeCheck Check(const GridWall& wall) {
    ++checked_;
    SetDimensions set;
    double SetDimensions::*members[kDesignDimensionCount] = {
        &SetDimensions::B,       &SetDimensions::t,        &SetDimensions::toe,
        &SetDimensions::stemTop, &SetDimensions::stemBase, &SetDimensions::keyDepth,
        &SetDimensions::keyWidth};
    for (std::size_t i = 0; i < kDesignDimensionCount; ++i) {
      if (grid_.Free(static_cast<D>(i))) set.*members[i] = wall[i] / kCentimetresPerMetre;
    }
    PracticeCheck check =
        CheckToCurrentPractice(record_, input_.texts, set, input_.format, CheckFormulas::Omitted);
    for (const PracticeCheckRow& row : check.rows) {
      const std::size_t id = static_cast<std::size_t>(row.id);
      if (row.verdict == PracticeVerdict::Passed) met_[id] = true;
      if (row.verdict == PracticeVerdict::Failed && !seen_[id]) {
        seen_[id] = true;
        words_[id] = row.word;
        names_[id] = row.name;
      }
    }
    return check;
  }

  Tried Try(const GridWall& wall) {
    Tried tried;
    tried.wall = wall;
    const PracticeCheck check = Check(wall);
    tried.passed = check.outcome == CheckOutcome::Complete;
    const WallQuantities q = QuantitiesOf(check);
    tried.concrete = q.concrete;
    tried.steel = q.steel;
    tried.cost = CostOf(q, soil_.priceConcrete, soil_.priceSteel);
    RememberStem(wall, check);
    return tried;
  }

  bool Cancelled() const {
    return control_.cancel != nullptr && control_.cancel->load(std::memory_order_relaxed);
  }

  void Report(double fraction) {
    if (control_.progress) control_.progress(fraction);
  }

  // False when a stem of these t, stem top and stem base is known to fail:
  // its checks take neither B, nor the toe, nor the key.
  bool StemMayPass(const GridWall& wall) const {
    const auto found = stems_.find(StemOf(wall));
    return found == stems_.end() || found->second;
  }

  long Checked() const { return checked_; }
  bool Met(std::size_t id) const { return met_[id]; }
  bool Seen(std::size_t id) const { return seen_[id]; }
  std::string_view Word(std::size_t id) const { return words_[id]; }
  std::string_view Name(std::size_t id) const { return names_[id]; }

 private:
  static std::array<double, 3> StemOf(const GridWall& wall) {
    return {wall[Index(D::t)], wall[Index(D::stemTop)], wall[Index(D::stemBase)]};
  }

  void RememberStem(const GridWall& wall, const PracticeCheck& check) {
    bool stemRows = false;
    bool stemPasses = true;
    for (const PracticeCheckRow& row : check.rows) {
      if (row.id != PracticeCheckId::StemFlexure && row.id != PracticeCheckId::StemShear) continue;
      stemRows = true;
      if (row.verdict == PracticeVerdict::Failed) stemPasses = false;
    }
    // A stem without figures (the resultant leaving the base) says nothing of the stem.
    bool figures = false;
    for (const SteelRow& steel : check.steel) {
      if (steel.id == SteelId::Stem && std::isfinite(steel.AsUsed)) figures = true;
    }
    if (stemRows && figures) stems_[StemOf(wall)] = stemPasses;
  }

  static constexpr std::size_t kIds = static_cast<std::size_t>(PracticeCheckId::KeyShear) + 1;

  const DesignSearchInput& input_;
  const DesignSearchControl& control_;
  const DesignRecord& record_;
  const DesignGrid& grid_;
  const CheckSoil& soil_;
  long checked_ = 0;
  std::map<std::array<double, 3>, bool> stems_;
  std::array<bool, kIds> met_{};
  std::array<bool, kIds> seen_{};
  std::array<std::string_view, kIds> words_{};
  std::array<std::string_view, kIds> names_{};
};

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
  const CheckDataReading data = ReadCheckData(record, input.texts, input.format);
  if (!data.refusal.empty()) return Refused(DesignOutcome::Data, data.refusal);

  const SetDimensions& set = data.set;
  const GridWall fixed{set.B * kCentimetresPerMetre,        set.t * kCentimetresPerMetre,
                       set.toe * kCentimetresPerMetre,      set.stemTop * kCentimetresPerMetre,
                       set.stemBase * kCentimetresPerMetre, set.keyDepth * kCentimetresPerMetre,
                       set.keyWidth * kCentimetresPerMetre};
  const DesignGrid grid(record.pressure.Htot, input.stepCm, fixed);
  Search search(input, control, record, grid, data.soil);
  const double Htot = record.pressure.Htot;
  const double pc = data.soil.priceConcrete;

  Tried best;
  bool found = false;
  GridWall w{};
  const std::vector<double> ts = grid.Values(D::t, w);
  std::size_t done = 0;
  for (const double t : ts) {
    w[Index(D::t)] = t;
    const std::vector<double> bases = grid.Values(D::stemBase, w);
    for (std::size_t b = 0; b < bases.size(); ++b) {
      w[Index(D::stemBase)] = bases[b];
      search.Report(
          (static_cast<double>(done) + static_cast<double>(b) / static_cast<double>(bases.size())) /
          static_cast<double>(ts.size()));
      for (const double top : grid.Values(D::stemTop, w)) {
        w[Index(D::stemTop)] = top;
        for (const double depth : grid.Values(D::keyDepth, w)) {
          w[Index(D::keyDepth)] = depth;
          for (const double width : grid.Values(D::keyWidth, w)) {
            w[Index(D::keyWidth)] = width;
            for (const double toe : grid.Values(D::toe, w)) {
              w[Index(D::toe)] = toe;
              if (!search.StemMayPass(w)) break;
              for (const double B : grid.Values(D::B, w)) {
                w[Index(D::B)] = B;
                // Steel costs nothing less than nothing: past the best cost
                // in concrete alone, a wider wall only costs more.
                const double concrete =
                    ConcreteOf(Htot, B / kCentimetresPerMetre, t / kCentimetresPerMetre,
                               top / kCentimetresPerMetre, bases[b] / kCentimetresPerMetre,
                               depth / kCentimetresPerMetre, width / kCentimetresPerMetre);
                if (found && pc * concrete > best.cost) break;
                if (search.Cancelled()) return Refused(DesignOutcome::Cancelled, {});
                const Tried tried = search.Try(w);
                if (!search.StemMayPass(w)) break;
                if (tried.passed && (!found || PreferenceKey(tried) < PreferenceKey(best))) {
                  best = tried;
                  found = true;
                }
              }
            }
          }
        }
      }
    }
    ++done;
  }
  search.Report(1);

  DesignResult result;
  if (!found) {
    result.outcome = DesignOutcome::None;
    std::string names;
    bool sliding = false;
    for (std::size_t id = 0; id <= static_cast<std::size_t>(PracticeCheckId::KeyShear); ++id) {
      if (!search.Seen(id) || search.Met(id)) continue;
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
