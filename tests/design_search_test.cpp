#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "design/box_names.h"
#include "design/earth_pressure.h"
#include "design_search/bearing_bound.h"
#include "design_search/resultant_bound.h"
#include "design_search/wall_cost.h"
#include "tests/design_search_fixture.h"

namespace {

// ---- Every wall of a coarse grid ------------------------------------------------

// One wall, cm, in the order B, t, toe, stem top, stem base, key depth, key width.
using Wall = std::array<double, kDesignDimensionCount>;

struct Candidate {
  Wall wall{};
  double concrete = 0;
};

// Every wall of the grid of `step` cm by its own ranges: stem top 20 to the
// stem base, stem base up to 150, t 30 to 200 and below Htot, toe and heel 5
// or more, B up to 3 Htot (to 5 cm below), no key or 20 to 150 deep and 25
// to min(100, stem base) wide; a fixed dimension (NaN: free) as it is.
std::vector<Candidate> EveryWall(double Htot, double step, const Wall& fixed) {
  const double HtotCm = static_cast<float>(Htot * 100);
  // Htot in single precision: 4.2 m is 419.99998 cm, and 3 Htot is 1260 cm to the grid.
  const double Bmax = std::floor((3 * HtotCm + 0.001) / 5) * 5;
  const auto values = [&](int i, double low, double high) {
    std::vector<double> v;
    if (!std::isnan(fixed[i])) return std::vector<double>{fixed[i]};
    for (double x = std::ceil(low / step) * step; x <= high; x += step) v.push_back(x);
    return v;
  };
  std::vector<Candidate> walls;
  for (double t : values(1, 30, 200)) {
    if (!(t < HtotCm)) continue;
    for (double base : values(4, 20, 150)) {
      for (double top : values(3, 20, base)) {
        if (top > base) continue;
        std::vector<std::pair<double, double>> keys;
        if (std::isnan(fixed[5]) && std::isnan(fixed[6])) keys.emplace_back(0, 0);
        for (double depth : values(5, 20, 150)) {
          for (double width : values(6, 25, std::min(100.0, base))) {
            if ((depth == 0) == (width == 0)) keys.emplace_back(depth, width);
          }
        }
        for (const auto& [depth, width] : keys) {
          for (double toe : values(2, 5, Bmax)) {
            for (double B : values(0, toe + base + 5, Bmax)) {
              if (B - toe - base < 5) continue;
              const Wall w{B, t, toe, top, base, depth, width};
              walls.push_back({w, ConcreteOf(Htot, B / 100, t / 100, top / 100, base / 100,
                                             depth / 100, width / 100)});
            }
          }
        }
      }
    }
  }
  return walls;
}

struct Exhaustive {
  bool found = false;
  Wall wall{};
  double cost = 0;
  double concrete = 0;
};

// The wall of least cost among every wall of the grid, by the same
// preference (cost, concrete, B, t, stem base, stem top, toe, key depth and
// width). Walls are tried by their concrete, the cost's least part: none past
// the best in concrete alone can cost less.
Exhaustive SolveByEveryWall(const DesignSearchInput& input, const Wall& fixed) {
  const double Htot = TotalHeight(input.inputs);
  std::vector<Candidate> walls = EveryWall(Htot, input.stepCm, fixed);
  std::sort(walls.begin(), walls.end(),
            [](const Candidate& a, const Candidate& b) { return a.concrete < b.concrete; });
  DesignRecord record;
  record.inputs = input.inputs;
  record.q = ReadSurcharge(input.inputs, input.format).quantities;
  record.pressure.Htot = TotalHeight(input.inputs);
  record.pressure.B = 0;
  record.pressure.t = 0;
  const CheckSoil soil = ReadCheckData(record, input.texts, input.format).soil;
  Exhaustive best;
  const auto key = [](const Exhaustive& e) {
    const Wall& w = e.wall;
    return std::make_tuple(e.cost, e.concrete, w[0], w[1], w[4], w[3], w[2], w[5], w[6]);
  };
  for (const Candidate& c : walls) {
    if (best.found && soil.priceConcrete * c.concrete > best.cost) break;
    SetDimensions set;
    double SetDimensions::*members[] = {&SetDimensions::B,        &SetDimensions::t,
                                        &SetDimensions::toe,      &SetDimensions::stemTop,
                                        &SetDimensions::stemBase, &SetDimensions::keyDepth,
                                        &SetDimensions::keyWidth};
    for (std::size_t i = 0; i < 7; ++i) {
      if (std::isnan(fixed[i])) set.*members[i] = c.wall[i] / 100;
    }
    const PracticeCheck check =
        CheckToCurrentPractice(record, input.texts, set, input.format, CheckFormulas::Omitted);
    if (check.outcome != CheckOutcome::Complete) continue;
    Exhaustive e;
    e.found = true;
    e.wall = c.wall;
    const WallQuantities q = QuantitiesOf(check);
    e.concrete = q.concrete;
    e.cost = CostOf(q, soil.priceConcrete, soil.priceSteel);
    if (!best.found || key(e) < key(best)) best = e;
  }
  return best;
}

constexpr double kFree = kNotReached;

struct GridCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> boxes;
  std::initializer_list<std::pair<const char*, const char*>> data;
  Wall fixed;  // cm, as the data fix them
};

// A wall 2.8 m high (H 1.6 and Df 1.2) on a grid of 20 cm.
TEST(DesignSearch, FindsTheCheapestWallOfEveryWallOfACoarseGrid) {
  const std::vector<std::pair<std::string, std::string>> low{{box::kHeight, "1.6"}};
  const GridCase cases[] = {
      {"no key",
       low,
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
      {"earthquake",
       low,
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}, {"kh", "0.2"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
      {"water",
       low,
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}, {"hw", "1.5"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
      {"a key with the passive resistance, the stem and the footing's thickness fixed",
       {{box::kHeight, "1.6"}, {box::kBaseFriction, "0.3"}},
       {{"passive", "counted"},
        {"t_check_cm", "40"},
        {"stem_top_cm", "20"},
        {"stem_base_cm", "40"}},
       {kFree, 40, kFree, 20, 40, kFree, kFree}},
      {"a key without the passive resistance, the stem and the footing's thickness fixed",
       {{box::kHeight, "1.6"}, {box::kBaseFriction, "0.45"}},
       {{"t_check_cm", "40"}, {"stem_top_cm", "20"}, {"stem_base_cm", "80"}},
       {kFree, 40, kFree, 20, 80, kFree, kFree}},
      {"earthquake and water, the key free with its passive resistance, the stem fixed",
       {{box::kHeight, "1.6"}, {box::kBaseFriction, "0.35"}},
       {{"kh", "0.15"},
        {"hw", "1"},
        {"passive", "counted"},
        {"stem_top_cm", "20"},
        {"stem_base_cm", "40"}},
       {kFree, kFree, kFree, 20, 40, kFree, kFree}},
      {"fixed off the grid: B and the stem base",
       low,
       {{"key_depth_cm", "0"},
        {"key_width_cm", "0"},
        {"B_check_cm", "233"},
        {"stem_base_cm", "33"}},
       {233, kFree, kFree, kFree, 33, 0, 0}},
      // A taller wall, 5 m (H 3.8 and Df 1.2) with a surcharge: wide footings
      // whose widest affordable walls overturn for many a stem.
      {"5 m with a surcharge",
       {{box::kHeight, "3.8"}, {box::kSurcharge, "1.5"}},
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
      // An earthquake on a weak base under a surcharge: the first toe holds
      // only at a B between the doubling steps' last and the widest
      // affordable wall (8.8 m of a 3 m wall).
      {"an earthquake on a weak base under a surcharge",
       {{box::kHeight, "1.8"},
        {box::kAllowablePressure, "1.5"},
        {box::kBaseFriction, "0.35"},
        {box::kSurcharge, "2"}},
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}, {"kh", "0.2"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
      // Soft ground under a surcharge: the backfill's column presses more
      // than qa, so the wall stands on a long toe and only in a window of B
      // (a longer heel draws the resultant back and raises the pressure).
      {"soft ground under a surcharge",
       {{box::kHeight, "1.8"},
        {box::kAllowablePressure, "0.5"},
        {box::kBaseFriction, "0.35"},
        {box::kSurcharge, "2"}},
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
      {"soft ground, the key free with its passive resistance",
       {{box::kHeight, "1.8"}, {box::kAllowablePressure, "0.5"}},
       {{"passive", "counted"}},
       {kFree, kFree, kFree, kFree, kFree, kFree, kFree}},
      // A sloping backfill: its thrust grows with the heel, so that a longer
      // toe may slide less.
      {"a backfill sloping at 20 degrees",
       low,
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}, {"beta", "20"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
      // A strong earthquake on a weak base, the passive resistance over Df
      // counted: a heavier wall gains less friction than it adds inertia
      // (mu / kh = 0.35 / 0.4 < 1.1), so that the narrower walls slide less.
      {"a strong earthquake, the passive resistance over Df counted",
       {{box::kHeight, "1.2"}, {box::kBaseFriction, "0.35"}},
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}, {"kh", "0.4"}, {"passive_front", "counted"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
      // A heel whose shear fails at one B passes at a wider one: the soil's
      // pressure under it grows faster than the weight over it as the
      // resultant draws back (heel shear 1.10 at B 2.8 m, passing at 3.0 m).
      {"a heel that passes only wider",
       {{box::kHeight, "3.8"},
        {box::kAllowablePressure, "1.5"},
        {box::kBaseFriction, "0.8"},
        {box::kFrictionAngle, "25"}},
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
      // A line load behind the wall bears on the stem from a + the heel: the
      // stem's shear fails at one heel and passes at another.
      {"a line load on the stem",
       {{box::kHeight, "5"}, {box::kBaseFriction, "0.6"}},
       {{"key_depth_cm", "0"},
        {"key_width_cm", "0"},
        {"line1_Q", "10"},
        {"line1_a_m", "0"},
        {"kh", "0.2"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
      // A key without passive resistance under a sloping backfill in an
      // earthquake, with water: a key's weight serves where a longer heel
      // draws more thrust.
      {"a key's weight under a sloping backfill, in an earthquake, with water",
       {{box::kHeight, "1.2"}, {box::kAllowablePressure, "0.6"}, {box::kBaseFriction, "0.35"}},
       {{"kh", "0.15"},
        {"hw", "1"},
        {"beta", "15"},
        {"t_check_cm", "40"},
        {"stem_top_cm", "80"},
        {"stem_base_cm", "80"}},
       {kFree, 40, kFree, 80, 80, kFree, kFree}},
      // Ties of cost: equal concrete goes to the smaller B, t, stem base, ...
      {"concrete alone",
       low,
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}, {"price_steel", "0"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
      // ... and equal steel to the smaller concrete.
      {"steel alone",
       low,
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}, {"price_concrete", "0"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
      {"dearer steel",
       low,
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}, {"price_steel", "0.05"}},
       {kFree, kFree, kFree, kFree, kFree, 0, 0}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignSearchInput input = SearchInputWith(c.boxes, c.data, 20);
    const Exhaustive expected = SolveByEveryWall(input, c.fixed);
    const DesignResult result = DesignToCurrentPractice(input);
    ASSERT_TRUE(expected.found);
    ASSERT_EQ(result.outcome, DesignOutcome::Complete) << result.notice;
    for (std::size_t i = 0; i < kDesignDimensionCount; ++i) {
      EXPECT_NEAR(result.dimensions[i] * 100, expected.wall[i], 1e-9) << kWallDimensionKeys[i];
      EXPECT_EQ(result.free[i], std::isnan(c.fixed[i])) << kWallDimensionKeys[i];
    }
    EXPECT_EQ(result.cost, expected.cost);
    EXPECT_EQ(result.concrete, expected.concrete);
  }
}

// The search screens a wall with its stability alone: those rows are the
// whole check's first rows, figure for figure, and nothing of the members
// follows them; the outcome is the first failing one of them. The lean
// screen, with no row at all, gives each of those rows' verdicts.
TEST(DesignSearch, ScreensAWallWithTheWholeChecksOwnStabilityRows) {
  struct ScreenCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> boxes;
    std::initializer_list<std::pair<const char*, const char*>> data;
    SetDimensions wall;  // m
    const char* outcomeWord;
  };
  const auto wall = [](double B, double t, double toe, double top, double base) {
    SetDimensions set;
    set.B = B;
    set.t = t;
    set.toe = toe;
    set.stemTop = top;
    set.stemBase = base;
    set.keyDepth = 0;
    set.keyWidth = 0;
    return set;
  };
  // 4.2 m high: a footing 1 m wide overturns; one of 3 m stands.
  const ScreenCase cases[] = {
      {"narrow", {}, {}, wall(1.0, 0.4, 0.2, 0.2, 0.3), "overturning"},
      {"wide", {}, {}, wall(3.0, 0.4, 0.6, 0.2, 0.3), "complete"},
      // mu = 0.2: 0.2 x V is far below 1.5 H.
      {"sliding", {{box::kBaseFriction, "0.2"}}, {}, wall(3.0, 0.4, 0.6, 0.2, 0.3), "sliding"},
      // qa = 0.3 kg/cm2 = 3 t/m2 under a wall of some 20 t/m on 3 m.
      {"bearing", {{box::kAllowablePressure, "0.3"}}, {}, wall(3.0, 0.4, 0.6, 0.2, 0.3), "bearing"},
      {"bearing computed", {}, {{"bearing", "computed"}}, wall(3.0, 0.4, 0.6, 0.2, 0.3), nullptr},
      // A toe that leaves no heel.
      {"cannot be built", {}, {}, wall(1.0, 0.4, 0.9, 0.2, 0.3), "dimensions"},
      {"wide in an earthquake", {}, {{"kh", "0.2"}}, wall(3.0, 0.4, 0.6, 0.2, 0.3), nullptr},
      // psi = atan(0.6) = 31 deg > phi - beta = 35 - 10.
      {"backfill unstable in an earthquake",
       {},
       {{"kh", "0.6"}, {"beta", "10"}},
       wall(3.0, 0.4, 0.6, 0.2, 0.3),
       "seismic_unstable"},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignSearchInput input = SearchInputWith(c.boxes, c.data);
    DesignRecord record;
    record.inputs = input.inputs;
    record.q = 0;
    record.pressure.Htot = TotalHeight(input.inputs);
    record.pressure.B = 0;
    record.pressure.t = 0;
    const PracticeCheck whole =
        CheckToCurrentPractice(record, input.texts, c.wall, NumberFormat{}, CheckFormulas::Omitted);
    const PracticeCheck screen =
        CheckStabilityToCurrentPractice(record, input.texts, c.wall, NumberFormat{});
    const CheckDataReading data = ReadCheckData(record, input.texts, NumberFormat{});
    ASSERT_TRUE(data.refusal.empty()) << data.refusal;
    const StabilityScreen lean = ScreenStability(record, input.texts, data, c.wall);
    if (c.outcomeWord != nullptr) {
      EXPECT_EQ(screen.outcomeWord, c.outcomeWord);
    }

    // The lean screen: each row's verdict, nothing beyond them.
    std::vector<PracticeVerdict> expected(lean.verdicts.size(), PracticeVerdict::NotComputed);
    for (const PracticeCheckRow& row : screen.rows) {
      ASSERT_LT(static_cast<std::size_t>(row.id), expected.size()) << row.word;
      expected[static_cast<std::size_t>(row.id)] = row.verdict;
    }
    for (std::size_t id = 0; id < expected.size(); ++id)
      EXPECT_EQ(lean.verdicts[id], expected[id]) << id;
    EXPECT_EQ(lean.Stands(), screen.outcome == CheckOutcome::Complete);

    if (screen.outcome == CheckOutcome::Dimensions) {
      EXPECT_EQ(whole.outcome, CheckOutcome::Dimensions);
      continue;
    }
    ASSERT_GT(screen.rows.size(), 1u);
    ASSERT_LT(screen.rows.size(), whole.rows.size());
    for (std::size_t i = 0; i < screen.rows.size(); ++i) {
      EXPECT_EQ(screen.rows[i].id, whole.rows[i].id) << i;
      EXPECT_EQ(screen.rows[i].verdict, whole.rows[i].verdict) << i;
      const double a = screen.rows[i].ratio, b = whole.rows[i].ratio;
      EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << i << ": " << a << " " << b;
    }
    // The whole check's next row is a member's.
    EXPECT_EQ(whole.rows[screen.rows.size()].word.find("stem"), 0u)
        << whole.rows[screen.rows.size()].word;
    EXPECT_TRUE(screen.steel.empty());
    // In the earthquake the seismic rows are screened too.
    const bool seismic =
        std::any_of(screen.rows.begin(), screen.rows.end(), [](const PracticeCheckRow& row) {
          return row.id == PracticeCheckId::SeismicOverturning ||
                 row.id == PracticeCheckId::SeismicUnstable;
        });
    EXPECT_EQ(seismic, !input.texts[CheckDatumIndex("kh")].empty());
  }
}

// The fixed dimensions stay as typed, also off the grid.
TEST(DesignSearch, KeepsTheFixedDimensionsAsTyped) {
  const DesignResult result = DesignToCurrentPractice(SearchInputWith({{box::kHeight, "1.6"}},
                                                                      {{"key_depth_cm", "0"},
                                                                       {"key_width_cm", "0"},
                                                                       {"toe_check_cm", "52.5"},
                                                                       {"t_check_cm", "41"}},
                                                                      20));
  ASSERT_EQ(result.outcome, DesignOutcome::Complete) << result.notice;
  EXPECT_EQ(result.dimensions[2], 0.525);
  EXPECT_EQ(result.dimensions[1], 0.41);
  EXPECT_FALSE(result.free[2]);
  EXPECT_FALSE(result.free[1]);
  EXPECT_TRUE(result.free[0]);
  EXPECT_TRUE(result.governing[2].empty());
  EXPECT_EQ(std::fmod(result.dimensions[0] * 100, 20), 0);
}

// With mu = 0.05 and no passive resistance in front of a key, sliding asks
// sum V >= 30 sum H: some 30 x 0.5 x 1.7 x 0.271 x 4.2^2 = 122 t, beyond the
// widest wall's weight (some 12.6 x 4.2 x 1.7 = 90 t).
TEST(DesignSearch, NoWallWithTheChecksNoWallMeets) {
  const DesignResult result =
      DesignToCurrentPractice(SearchInputWith({{box::kBaseFriction, "0.05"}}, {}, 20));
  EXPECT_EQ(result.outcome, DesignOutcome::None);
  EXPECT_EQ(DesignOutcomeWord(result.outcome), "none");
  EXPECT_NE(std::find(result.unmetChecks.begin(), result.unmetChecks.end(), "sliding"),
            result.unmetChecks.end());
  EXPECT_NE(result.notice.find("لغزش"), std::string::npos) << result.notice;
  EXPECT_NE(result.notice.find("مقاومت مقاوم جلوی زبانه را به حساب آورید"), std::string::npos)
      << result.notice;
}

TEST(DesignSearch, ARefusedDatumIsData) {
  const DesignResult result =
      DesignToCurrentPractice(SearchInputWith({}, {{"price_concrete", "0"}, {"price_steel", "0"}}));
  EXPECT_EQ(result.outcome, DesignOutcome::Data);
  EXPECT_NE(result.notice.find("بهای بتن"), std::string::npos) << result.notice;
  const DesignResult slope = DesignToCurrentPractice(SearchInputWith({}, {{"beta", "x"}}));
  EXPECT_EQ(slope.outcome, DesignOutcome::Data);
}

// Htot = H + Df: 13.9 + 1.2 = 15.1 m is past the tallest wall designed
// (15 m); a height of 1e9 m is refused at once rather than searched.
TEST(DesignSearch, AWallTallerThanTheGridCarriesIsData) {
  for (const char* H : {"13.9", "1e9"}) {
    SCOPED_TRACE(H);
    const DesignResult result = DesignToCurrentPractice(
        SearchInputWith({{box::kHeight, H}, {box::kFrostDepth, "1.2"}}, {}));
    EXPECT_EQ(result.outcome, DesignOutcome::Data);
    EXPECT_NE(result.notice.find("بیش از 15 m"), std::string::npos) << result.notice;
  }
}

// Each free one of B, t, toe, stem top and stem base names what keeps it
// from one step less: that wall's first failing check, "cost" when it
// passes, "range" when the step leaves the grid.
TEST(DesignSearch, WhatGovernsEachDimension) {
  const DesignSearchInput input =
      SearchInputWith({{box::kHeight, "1.6"}}, {{"key_depth_cm", "0"}, {"key_width_cm", "0"}}, 20);
  const DesignResult result = DesignToCurrentPractice(input);
  ASSERT_EQ(result.outcome, DesignOutcome::Complete) << result.notice;
  Wall found{};
  for (std::size_t k = 0; k < 7; ++k) found[k] = std::round(result.dimensions[k] * 100);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(kWallDimensionKeys[i]);
    Wall smaller = found;
    smaller[i] -= 20;
    const double heel = smaller[0] - smaller[2] - smaller[4];
    const bool outside =
        smaller[1] < 30 || smaller[2] < 5 || smaller[3] < 20 || smaller[4] < smaller[3] || heel < 5;
    std::string_view expected = kGovernedByRange;
    if (!outside) {
      // The wall one step smaller, all else as found, checked on its own.
      DesignSearchInput typed = input;
      for (std::size_t k = 0; k < 7; ++k) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", smaller[k]);
        typed.texts[CheckDatumIndex(kWallDimensionKeys[k])] = text;
      }
      DesignRecord record;
      record.inputs = input.inputs;
      record.q = 0;
      record.pressure.Htot = TotalHeight(input.inputs);
      record.pressure.B = 0;
      record.pressure.t = 0;
      const PracticeCheck check =
          CheckToCurrentPractice(record, typed.texts, NumberFormat{}, CheckFormulas::Omitted);
      expected = check.outcome == CheckOutcome::Complete ? kGovernedByCost : check.outcomeWord;
    }
    EXPECT_EQ(result.governing[i], expected);
  }
  EXPECT_TRUE(result.governing[5].empty());
  EXPECT_TRUE(result.governing[6].empty());
}

// The quantities of one wall by hand: B 2.4, t 0.4, toe 0.6, stem 0.2 to
// 0.3 on Htot 4.2, key 0.3 x 0.3.
TEST(WallCost, QuantitiesAndCostByHand) {
  PracticeCheck check;
  check.wall.Htot = 4.2;
  check.wall.B = 2.4;
  check.wall.t = 0.4;
  check.wall.toe = 0.6;
  check.wall.stemTop = 0.2;
  check.wall.stemBase = 0.3;
  check.wall.keyDepth = 0.3;
  check.wall.keyWidth = 0.3;
  const auto steel = [](SteelId id, double As) {
    SteelRow row;
    row.id = id;
    row.AsProvided = As;
    return row;
  };
  check.steel = {steel(SteelId::Stem, 10),
                 steel(SteelId::Heel, 8),
                 steel(SteelId::Toe, 6),
                 steel(SteelId::Key, 5),
                 steel(SteelId::StemHorizontalFront, 4),
                 steel(SteelId::StemHorizontalBack, 2),
                 steel(SteelId::FootingLongitudinalTop, 3.6),
                 steel(SteelId::FootingLongitudinalBottom, 3.6)};
  // Concrete: 2.4 x 0.4 + (0.2 + 0.3)/2 x 3.8 + 0.3 x 0.3 = 0.96 + 0.95 + 0.09 = 2.0 m3.
  // Steel, cm2/m x m: stem 10 x 4.2 = 42; heel 8 x 1.8 = 14.4; toe 6 x 2.4 =
  // 14.4; key 5 x 0.7 = 3.5; horizontal (4 + 2) x 3.8 = 22.8; longitudinal
  // 7.2 x 2.4 = 17.28; sum 114.38, x 0.785 = 89.7883 kg.
  // Cost at 1 and 0.01: 2.0 + 0.897883 = 2.897883.
  const WallQuantities q = QuantitiesOf(check);
  EXPECT_NEAR(q.concrete, 2.0, 1e-12);
  EXPECT_NEAR(q.steel, 89.7883, 1e-9);
  EXPECT_NEAR(CostOf(q, 1, 0.01), 2.897883, 1e-12);
  EXPECT_NEAR(CostOf(q, 0, 2), 179.5766, 1e-9);
}

TEST(DesignSearch, ReportsProgressAndStopsWhenCancelled) {
  const DesignSearchInput input = SearchInputWith({}, {}, 20);
  std::vector<double> fractions;
  DesignSearchControl control;
  control.progress = [&](double f) { fractions.push_back(f); };
  ASSERT_EQ(DesignToCurrentPractice(input, control).outcome, DesignOutcome::Complete);
  ASSERT_FALSE(fractions.empty());
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
  EXPECT_EQ(fractions.back(), 1);
  std::atomic<bool> cancel{true};
  control.cancel = &cancel;
  EXPECT_EQ(DesignToCurrentPractice(input, control).outcome, DesignOutcome::Cancelled);
}

}  // namespace

// Under an allowable pressure: once two walls' mean pressures V/B and the
// rate of V per B between them pass qa, every wider wall of the stem, key
// and toe fails bearing.
TEST(DesignSearch, NoWiderWallBearsOnceMeanPressureAndItsRatePassTheAllowable) {
  // qa 0.5 kg/cm2 = 5 t/m2.
  CheckSoil soil;
  soil.qa = 0.5;
  EXPECT_FALSE(NoWiderWallMeetsTheAllowable(soil, 2.0, 10.0, 2.05, 10.4));  // 10 / 2 = 5, not past
  EXPECT_TRUE(NoWiderWallMeetsTheAllowable(soil, 2.0, 10.2, 2.05, 10.6));   // 5.1, 5.17, 8
  // 5.1 and 5.09, but V grows by 0.24 / 0.05 = 4.8 t/m2 only: wider means fall towards it.
  EXPECT_FALSE(NoWiderWallMeetsTheAllowable(soil, 2.0, 10.2, 2.05, 10.44));
  soil.bearingComputed = true;
  EXPECT_FALSE(NoWiderWallMeetsTheAllowable(soil, 2.0, 10.2, 2.05, 10.6));

  // Walls walked wider by the check itself, on soft ground (the backfill's
  // column presses some 7 t/m2): level, sloping, with water.
  const std::initializer_list<std::pair<const char*, const char*>> level{};
  struct WalkCase {
    const char* name;
    std::initializer_list<std::pair<const char*, const char*>> data;
  };
  const WalkCase cases[] = {{"level", level},
                            {"sloping at 20 degrees", {{"beta", "20"}}},
                            {"water 1 m deep", {{"hw", "1"}}}};
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignSearchInput input =
        SearchInputWith({{box::kHeight, "3"}, {box::kAllowablePressure, "0.5"}}, c.data);
    DesignRecord record;
    record.inputs = input.inputs;
    record.q = 0;
    record.pressure.Htot = TotalHeight(input.inputs);
    record.pressure.B = 0;
    record.pressure.t = 0;
    const CheckSoil walked = ReadCheckData(record, input.texts, NumberFormat{}).soil;
    std::vector<double> Bs, Vs;
    std::vector<bool> bears;
    for (double B = 1.55; B <= 12.6; B += 0.05) {
      SetDimensions set;
      set.B = B;
      set.t = 0.4;
      set.toe = 1.0;
      set.stemTop = 0.2;
      set.stemBase = 0.4;
      set.keyDepth = 0;
      set.keyWidth = 0;
      const PracticeCheck check =
          CheckStabilityToCurrentPractice(record, input.texts, set, NumberFormat{});
      const PracticeCheckRow* bearing = check.RowOf(PracticeCheckId::Bearing);
      ASSERT_NE(bearing, nullptr);
      Bs.push_back(B);
      Vs.push_back(check.stability.sumV);
      bears.push_back(bearing->verdict == PracticeVerdict::Passed);
    }
    std::size_t from = Bs.size();
    for (std::size_t i = 0; i + 1 < Bs.size() && from == Bs.size(); ++i) {
      if (NoWiderWallMeetsTheAllowable(walked, Bs[i], Vs[i], Bs[i + 1], Vs[i + 1])) from = i;
    }
    ASSERT_LT(from, Bs.size()) << "the bound never holds";
    for (std::size_t i = from; i < Bs.size(); ++i) EXPECT_FALSE(bears[i]) << Bs[i];
  }
}

// Behind the middle third: a wall whose resultant falls behind 2B/3 keeps
// it there for as many steps of B as the strip each adds (q per metre, at
// the heel's end) leaves q B >= 2 V + q step / 2.
TEST(DesignSearch, ResultantBehindTheMiddleThirdStaysBehindInWiderWalls) {
  // B 9.00 and 9.05 m, V 24 and 24.5 t/m: q = 10 t/m per m. At B = 9.05:
  // q B - 2 V - q step / 2 = 90.5 - 49 - 0.25 = 41.25, over q step = 0.5:
  // 82 steps hold beyond 9.05 m (82.5 floored, and one more at the first
  // step); one fewer for round-off: 82.
  EXPECT_EQ(WallsBehindTheMiddleThird(9.00, 24, 9.05, 24.5, -2.0), 82u);
  // The resultant within the middle third (e = -1.5 > -9.05 / 6 = -1.508): none.
  EXPECT_EQ(WallsBehindTheMiddleThird(9.00, 24, 9.05, 24.5, -1.5), 0u);
  // A heavy wall: q B = 90.5 < 2 V = 98, the strip cannot hold it back.
  EXPECT_EQ(WallsBehindTheMiddleThird(9.00, 48.5, 9.05, 49, -2.0), 0u);
  EXPECT_EQ(WallsBehindTheMiddleThird(9.00, kNotReached, 9.05, 24.5, -2.0), 0u);

  // Walls walked wider by the check itself: a long toe on soft ground.
  const DesignSearchInput input =
      SearchInputWith({{box::kHeight, "4"}, {box::kAllowablePressure, "0.5"}}, {});
  DesignRecord record;
  record.inputs = input.inputs;
  record.q = 0;
  record.pressure.Htot = TotalHeight(input.inputs);
  record.pressure.B = 0;
  record.pressure.t = 0;
  for (const double toe : {6.0, 7.5}) {
    SCOPED_TRACE(toe);
    std::vector<double> Bs, Vs, es;
    std::vector<bool> within;
    for (int i = 0; i < 160; ++i) {
      SetDimensions set;
      set.B = toe + 0.45 + 0.05 * i;
      set.t = 0.6;
      set.toe = toe;
      set.stemTop = 0.2;
      set.stemBase = 0.4;
      set.keyDepth = 0;
      set.keyWidth = 0;
      const PracticeCheck check =
          CheckStabilityToCurrentPractice(record, input.texts, set, NumberFormat{});
      const PracticeCheckRow* middle = check.RowOf(PracticeCheckId::MiddleThird);
      ASSERT_NE(middle, nullptr);
      Bs.push_back(set.B);
      Vs.push_back(check.stability.sumV);
      es.push_back(check.stability.eWithout);
      within.push_back(middle->verdict == PracticeVerdict::Passed);
    }
    std::size_t skipped = 0;
    for (std::size_t i = 1; i < Bs.size(); ++i) {
      const std::size_t n = WallsBehindTheMiddleThird(Bs[i - 1], Vs[i - 1], Bs[i], Vs[i], es[i]);
      for (std::size_t k = 1; k <= n && i + k < Bs.size(); ++k) {
        EXPECT_FALSE(within[i + k]) << Bs[i] << " + " << k << " steps";
      }
      skipped += n;
    }
    EXPECT_GT(skipped, 0u) << "the bound never holds";
  }
}
