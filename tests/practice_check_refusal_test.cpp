#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/check_cells.h"
#include "design/box_names.h"
#include "tests/practice_check_fixture.h"

namespace {

// The words a notice names its datum by.
std::string Words(const char* key) { return std::string(kCheckData[CheckDatumIndex(key)].words); }

struct RefusalCase {
  const char* name;
  std::initializer_list<std::pair<const char*, const char*>> data;
  CheckOutcome outcome;
  const char* named;  // the datum the notice names
};

// The default wall: B = 2.52, t = 0.42, toe 0.84, stem 0.30 / 0.42, Htot = 4.2,
// phi = 35; toe + stem base = 1.26.
TEST(PracticeCheckRefusal, DataAndDimensionsThatCannotBeCheckedNameTheirDatum) {
  const RefusalCase cases[] = {
      {"a dimension that is no number is data",
       {{"B_check_cm", "3m"}},
       CheckOutcome::Data,
       "B_check_cm"},
      {"a thousands separator", {{"toe_check_cm", "1,000"}}, CheckOutcome::Data, "toe_check_cm"},
      {"a slope as steep as phi", {{"beta", "35"}}, CheckOutcome::Data, "beta"},
      {"a negative slope", {{"beta", "-1"}}, CheckOutcome::Data, "beta"},
      {"an unknown cohesion word",
       {{"backfill_cohesion", "Rankine"}},
       CheckOutcome::Data,
       "backfill_cohesion"},
      {"the crack on a slope",
       {{"beta", "10"}, {"backfill_cohesion", "tension_crack"}},
       CheckOutcome::Data,
       "backfill_cohesion"},
      {"an unknown passive word", {{"passive", "yes"}}, CheckOutcome::Data, "passive"},
      {"phi under the footing of 90",
       {{"phi_foundation", "90"}},
       CheckOutcome::Data,
       "phi_foundation"},
      {"a negative phi under the footing",
       {{"phi_foundation", "-5"}},
       CheckOutcome::Data,
       "phi_foundation"},
      {"no weight under the footing",
       {{"gamma_foundation", "0"}},
       CheckOutcome::Data,
       "gamma_foundation"},
      {"a least factor below 1",
       {{"FS_sliding_min", "0.99"}},
       CheckOutcome::Data,
       "FS_sliding_min"},
      {"the data before the dimensions",
       {{"B_check_cm", "-10"}, {"gamma_foundation", "-1"}},
       CheckOutcome::Data,
       "gamma_foundation"},
      {"kh above 1", {{"kh", "1.01"}}, CheckOutcome::Data, "kh"},
      {"a negative kh", {{"kh", "-0.1"}}, CheckOutcome::Data, "kh"},
      {"kv beyond 0.5", {{"kv", "-0.51"}}, CheckOutcome::Data, "kv"},
      // Htot = 4.2 m; 4.2 itself is the wall's top (see the water tests)
      {"water above the wall", {{"hw", "4.21"}}, CheckOutcome::Data, "hw"},
      {"negative water", {{"hw", "-1"}}, CheckOutcome::Data, "hw"},
      {"saturated lighter than water",
       {{"hw", "1"}, {"gamma_sat", "0.9"}},
       CheckOutcome::Data,
       "gamma_sat"},
      {"no saturated weight", {{"gamma_sat", "0"}}, CheckOutcome::Data, "gamma_sat"},
      {"a seismic factor on qa below 1",
       {{"qa_seismic_factor", "0.9"}},
       CheckOutcome::Data,
       "qa_seismic_factor"},
      {"an unknown dowels word", {{"stem_dowels", "spliced"}}, CheckOutcome::Data, "stem_dowels"},
      {"no footing width", {{"B_check_cm", "0"}}, CheckOutcome::Dimensions, "B_check_cm"},
      {"no footing thickness", {{"t_check_cm", "-42"}}, CheckOutcome::Dimensions, "t_check_cm"},
      {"no toe", {{"toe_check_cm", "0"}}, CheckOutcome::Dimensions, "toe_check_cm"},
      {"no stem top", {{"stem_top_cm", "0"}}, CheckOutcome::Dimensions, "stem_top_cm"},
      {"no stem base", {{"stem_base_cm", "0"}}, CheckOutcome::Dimensions, "stem_base_cm"},
      // heel = 2.52 - 2.10 - 0.42 = 0
      {"no heel", {{"toe_check_cm", "210"}}, CheckOutcome::Dimensions, "toe_check_cm"},
      {"a footing as thick as the wall is high",
       {{"t_check_cm", "420"}},
       CheckOutcome::Dimensions,
       "t_check_cm"},
      {"a stem thinner at its base",
       {{"stem_base_cm", "29.9"}},
       CheckOutcome::Dimensions,
       "stem_base_cm"},
      {"a negative key",
       {{"key_depth_cm", "-5"}, {"key_width_cm", "30"}},
       CheckOutcome::Dimensions,
       "key_depth_cm"},
      {"a key with a depth only",
       {{"key_depth_cm", "30"}},
       CheckOutcome::Dimensions,
       "key_width_cm"},
      {"a key with a width only",
       {{"key_width_cm", "30"}},
       CheckOutcome::Dimensions,
       "key_depth_cm"},
      // 1e298 m wide, beyond 3 Htot: refused before any weight is made from it.
      {"a footing beyond what can be held",
       {{"B_check_cm", "1e300"}},
       CheckOutcome::Data,
       "B_check_cm"},
      // 1.27 > toe + stem base = 1.26
      {"a key wider than toe and stem",
       {{"key_depth_cm", "30"}, {"key_width_cm", "127"}},
       CheckOutcome::Dimensions,
       "key_width_cm"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check = CheckWith({}, c.data);
    EXPECT_EQ(check.outcome, c.outcome);
    EXPECT_NE(check.notice.find(Words(c.named)), std::string::npos) << check.notice;
    // A refusal has its own word in both columns and no figure.
    const auto cells = CheckBatchCells(check);
    const char* word = c.outcome == CheckOutcome::Data ? "data" : "dimensions";
    EXPECT_EQ(cells[0], word);
    EXPECT_EQ(cells[1], word);
    for (std::size_t i = 2; i < cells.size(); ++i) EXPECT_EQ(cells[i], "") << kCheckBatchColumns[i];
  }
}

TEST(PracticeCheckRefusal, BuildableEdgesAreChecked) {
  const RefusalCase cases[] = {
      // heel = 2.52 - 2.09 - 0.42 = 0.01 > 0
      {"a heel of 1 cm", {{"toe_check_cm", "209"}}, CheckOutcome::Failed, ""},
      {"a stem of one thickness", {{"stem_base_cm", "30"}}, CheckOutcome::Complete, ""},
      // toe + stem base = 0.9 + 0.5 = 1.4
      {"a key as wide as toe and stem",
       {{"B_check_cm", "300"},
        {"t_check_cm", "50"},
        {"toe_check_cm", "90"},
        {"stem_base_cm", "50"},
        {"key_depth_cm", "30"},
        {"key_width_cm", "140"}},
       CheckOutcome::Complete,
       ""},
      {"both key dimensions 0: no key",
       {{"key_depth_cm", "0"}, {"key_width_cm", "0"}},
       CheckOutcome::Complete,
       ""},
      {"a slope just below phi", {{"beta", "34.9"}}, CheckOutcome::Failed, ""},
      {"kh of 0.5", {{"kh", "0.5"}}, CheckOutcome::Failed, ""},
      {"kh of 1", {{"kh", "1"}}, CheckOutcome::Failed, ""},
      {"kv of -0.5", {{"kh", "0.1"}, {"kv", "-0.5"}}, CheckOutcome::Failed, ""},
      {"water at the footing's top", {{"hw", "0.42"}}, CheckOutcome::Failed, ""},
      {"no water, a light saturated weight", {{"gamma_sat", "0.9"}}, CheckOutcome::Complete, ""},
      {"the crack on a level backfill",
       {{"beta", "0"}, {"backfill_cohesion", "tension_crack"}},
       CheckOutcome::Complete,
       ""},
      {"the least covers with bars of 16 mm and less",
       {{"cover_earth_mm", "75"}, {"cover_formed_mm", "40"}},
       CheckOutcome::Complete,
       ""},
      {"continuous stem bars", {{"stem_dowels", "continuous"}}, CheckOutcome::Complete, ""},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check = CheckWith({}, c.data);
    EXPECT_TRUE(check.outcome == CheckOutcome::Complete || check.outcome == CheckOutcome::Failed)
        << check.notice;
    EXPECT_TRUE(check.notice.empty());
  }
}

TEST(PracticeCheckRefusal, AFormedCoverBelow50mmIsRefusedWithBarsOf18mmAndMore) {
  // H = 6 m: the stem's back face takes bars of 18 mm or more.
  const std::vector<std::pair<std::string, std::string>> tall = {{box::kHeight, "6"}};
  const PracticeCheck atFifty = CheckWith(tall, {{"cover_formed_mm", "50"}});
  ASSERT_TRUE(atFifty.outcome == CheckOutcome::Complete || atFifty.outcome == CheckOutcome::Failed)
      << atFifty.notice;
  ASSERT_GE(SteelOf(atFifty, SteelId::Stem)->diameter, 18);
  const PracticeCheck below = CheckWith(tall, {{"cover_formed_mm", "49"}});
  EXPECT_EQ(below.outcome, CheckOutcome::Data);
  EXPECT_NE(below.notice.find(Words("cover_formed_mm")), std::string::npos) << below.notice;
  EXPECT_NE(below.notice.find("50 mm"), std::string::npos) << below.notice;
  EXPECT_TRUE(below.steel.empty());
}

TEST(PracticeCheckRefusal, EffectiveDepthsFollowTheCovers) {
  // d = h - cover - 8 mm; the default wall's t and stem base are 42 cm.
  const struct {
    const char* name;
    std::initializer_list<std::pair<const char*, const char*>> data;
    double stem, heel, toe;  // cm
  } cases[] = {
      // 42 - 5 - 0.8 = 36.2; 42 - 7.5 - 0.8 = 33.7
      {"the defaults", {}, 36.2, 36.2, 33.7},
      // 42 - 6 - 0.8 = 35.2; 42 - 10 - 0.8 = 31.2
      {"covers of 60 and 100 mm",
       {{"cover_formed_mm", "60"}, {"cover_earth_mm", "100"}},
       35.2,
       35.2,
       31.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check = CheckWith({}, c.data);
    ASSERT_NE(SteelOf(check, SteelId::Stem), nullptr) << check.notice;
    EXPECT_NEAR(SteelOf(check, SteelId::Stem)->d, c.stem, kHandTolerance * 100);
    EXPECT_NEAR(SteelOf(check, SteelId::Heel)->d, c.heel, kHandTolerance * 100);
    EXPECT_NEAR(SteelOf(check, SteelId::Toe)->d, c.toe, kHandTolerance * 100);
  }
}

struct RangeCase {
  const char* key;
  std::vector<const char*> inside;  // each is taken
  const char* outside;              // refused
  std::string range;                // how the notice names the range
};

// Each datum is taken up to its bounds and refused beyond them, with a notice
// that names the range. The default wall: Htot = 4.2 m, phi = 35 degrees.
TEST(PracticeCheckRefusal, EachDatumStopsAtTheBoundsOfItsRange) {
  // 3 Htot = 12.6 m = 1260 cm
  const std::string width = "حداکثر 3 برابر ارتفاع کل دیوار از زیر پی (1260 cm)";
  const std::string height = "حداکثر ارتفاع کل دیوار از زیر پی (420 cm)";
  const std::string weight = "دست‌کم 0.5 t/m3 و حداکثر 3 t/m3";
  const std::string factor = "دست‌کم 1 و حداکثر 10";
  const RangeCase cases[] = {
      {"B_check_cm", {"1260"}, "1260.1", width},
      {"toe_check_cm", {}, "1261", width},
      // t = 420 cm passes its range; the wall then cannot be built.
      {"t_check_cm", {}, "421", height},
      {"stem_top_cm", {}, "1e6", height},
      {"stem_base_cm", {}, "420.1", height},
      // A key 1e308 cm deep once gave an infinite passive resistance.
      {"key_depth_cm", {}, "1e308", height},
      {"key_width_cm", {}, "421", height},
      {"beta",
       {"0", "34.9"},
       "35",
       "دست‌کم 0 درجه و کمتر از زاویه اصطکاک داخلی خاکریز (35 درجه)"},
      {"phi_foundation",
       {"0", "89.9"},
       "90",
       "دست‌کم 0 درجه و کمتر از 90 درجه"},
      {"gamma_foundation", {"0.5", "3"}, "0.49", weight},
      {"gamma_sat", {"0.5", "3"}, "3.01", weight},
      {"FS_overturning_min", {"1", "10"}, "10.01", factor},
      {"FS_sliding_min", {"1", "10"}, "0.99", factor},
      {"FS_overturning_seismic_min", {"1", "10"}, "11", factor},
      {"FS_sliding_seismic_min", {"1", "10"}, "1e308", factor},
      {"qa_seismic_factor", {"1", "2"}, "2.01", "دست‌کم 1 و حداکثر 2"},
      {"kh", {"0", "1"}, "-0.01", "دست‌کم 0 و حداکثر 1"},
      {"kv", {"-0.5", "0.5"}, "0.51", "دست‌کم -0.5 و حداکثر 0.5"},
      // Htot = 4.2 m, held as 4.1999998: 4.2 is the wall's top.
      {"hw",
       {"0", "4.2"},
       "4.21",
       "دست‌کم 0 m و حداکثر ارتفاع کل دیوار از زیر پی (4.2 m)"},
      // Table 20.5.1.3.1: 75 mm cast against earth, 40 mm on a formed face.
      {"cover_earth_mm", {"75", "200"}, "74.9", "دست‌کم 75 mm و حداکثر 200 mm"},
      {"cover_formed_mm", {"40", "200"}, "39.9", "دست‌کم 40 mm و حداکثر 200 mm"},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.key);
    for (const char* inside : c.inside) {
      const PracticeCheck check = CheckWith({}, {{c.key, inside}});
      EXPECT_NE(check.outcome, CheckOutcome::Data) << inside << ": " << check.notice;
    }
    const PracticeCheck refused = CheckWith({}, {{c.key, c.outside}});
    EXPECT_EQ(refused.outcome, CheckOutcome::Data);
    EXPECT_EQ(refused.notice, "مقدار «" + Words(c.key) + "» باید " + c.range +
                                  " باشد؛ لطفاً عددی در این بازه وارد کنید");
  }
}

// A datum added to the check's table comes with its range: no number of the
// check takes an absurd size.
TEST(PracticeCheckRefusal, NoNumberOfTheCheckTakesAnAbsurdSize) {
  for (const CheckDatum& datum : kCheckData) {
    if (datum.kind != CheckDatumKind::Number) continue;
    SCOPED_TRACE(datum.key);
    for (const char* absurd : {"1e300", "-1e300"}) {
      const PracticeCheck check = CheckWith({}, {{datum.key, absurd}});
      // A negative dimension is the wall's own question: it cannot be built.
      EXPECT_TRUE(check.outcome == CheckOutcome::Data || check.outcome == CheckOutcome::Dimensions)
          << absurd;
      EXPECT_NE(check.notice.find(datum.words), std::string::npos) << check.notice;
    }
  }
}

TEST(PracticeCheckRefusal, DimensionsInTheWindowsNumberGrammar) {
  NumberFormat persian;
  persian.decimalSeparator = "٫";
  // Persian digits and the momayyez: 300 and 42.5 cm.
  const PracticeCheck check = CheckToCurrentPractice(
      RecordWith(), CheckTexts({{"B_check_cm", "۳۰۰"}, {"t_check_cm", "۴۲٫۵"}}), persian);
  ASSERT_NE(check.outcome, CheckOutcome::Data) << check.notice;
  EXPECT_DOUBLE_EQ(check.wall.B, 3.0);
  EXPECT_DOUBLE_EQ(check.wall.t, 0.425);
  // The stem's base and the toe keep the method's: t and B/2 - t of the run.
  EXPECT_NEAR(check.wall.stemBase, 0.42, kHandTolerance);
  EXPECT_NEAR(check.wall.toe, 0.84, kHandTolerance);
}

TEST(PracticeCheckRefusal, TheCheckExistsWheneverTheRunGaveBAndT) {
  // The method stops at bearing (qa = 0.4); the same wall is checked: qmax =
  // 0.697514 kg/cm2 > 0.4 fails here too, with every other check computed.
  const PracticeCheck stopped = CheckWith({{box::kAllowablePressure, "0.4"}});
  EXPECT_EQ(stopped.outcome, CheckOutcome::Failed);
  EXPECT_EQ(stopped.outcomeWord, "bearing");
  EXPECT_EQ(CheckBatchCells(stopped)[1], "bearing");
  EXPECT_FALSE(stopped.steel.empty());
  // k = 6 stops the run before B and t.
  const PracticeCheck notReached = CheckWith({{box::kSizeFactor, "6"}});
  EXPECT_EQ(notReached.outcome, CheckOutcome::NotReached);
  EXPECT_EQ(CheckBatchCells(notReached)[0], "not_reached");
}

// H = 2 m with k = 4: the method's footing is thicker than half its width
// and the run stops at the toe's gate; it gives no B and t for a wall. The
// check then stands only on all seven dimensions set by the engineer.
TEST(PracticeCheckRefusal, WithoutTheMethodsBAndTTheCheckNeedsAllSevenDimensions) {
  const std::vector<std::pair<std::string, std::string>> noToe = {{box::kHeight, "2"},
                                                                  {box::kSizeFactor, "4"}};
  ASSERT_EQ(RecordWith(noToe).limit, MethodLimit::ToeOfNoLength);
  const PracticeCheck defaults = CheckWith(noToe);
  EXPECT_EQ(defaults.outcome, CheckOutcome::NotReached) << defaults.notice;
  EXPECT_EQ(CheckBatchCells(defaults)[0], "not_reached");
  // heel = 3.00 - 0.80 - 0.40 = 1.80 m under a wall Htot = 3.2 m high.
  const PracticeCheck set = CheckWith(noToe, {{"B_check_cm", "300"},
                                              {"t_check_cm", "40"},
                                              {"toe_check_cm", "80"},
                                              {"stem_top_cm", "30"},
                                              {"stem_base_cm", "40"},
                                              {"key_depth_cm", "0"},
                                              {"key_width_cm", "0"}});
  EXPECT_TRUE(set.outcome == CheckOutcome::Complete || set.outcome == CheckOutcome::Failed)
      << set.notice;
  EXPECT_DOUBLE_EQ(set.wall.B, 3.0);
  EXPECT_NEAR(set.wall.heel, 1.8, kHandTolerance);
  EXPECT_NEAR(set.wall.Htot, 3.2, kHandTolerance);
  const PracticeCheck six = CheckWith(noToe, {{"B_check_cm", "300"},
                                              {"t_check_cm", "40"},
                                              {"toe_check_cm", "80"},
                                              {"stem_top_cm", "30"},
                                              {"stem_base_cm", "40"},
                                              {"key_depth_cm", "0"}});
  EXPECT_EQ(six.outcome, CheckOutcome::NotReached);
  // k = 6 stops the run before Htot: no wall even with all seven.
  const PracticeCheck noHeight = CheckWith({{box::kSizeFactor, "6"}}, {{"B_check_cm", "300"},
                                                                       {"t_check_cm", "40"},
                                                                       {"toe_check_cm", "80"},
                                                                       {"stem_top_cm", "30"},
                                                                       {"stem_base_cm", "40"},
                                                                       {"key_depth_cm", "0"},
                                                                       {"key_width_cm", "0"}});
  EXPECT_EQ(noHeight.outcome, CheckOutcome::NotReached);
}

TEST(PracticeCheckRefusal, SettingEitherKeyDimensionDropsTheMethodsKey) {
  // mu = 0.2: the method asks for a key of 27 cm.
  const PracticeCheck methods = CheckWith({{box::kBaseFriction, "0.2"}});
  EXPECT_TRUE(methods.wall.HasKey());
  const PracticeCheck none =
      CheckWith({{box::kBaseFriction, "0.2"}}, {{"key_depth_cm", "0"}, {"key_width_cm", "0"}});
  EXPECT_FALSE(none.wall.HasKey());
  const PracticeCheck half = CheckWith({{box::kBaseFriction, "0.2"}}, {{"key_depth_cm", "40"}});
  EXPECT_EQ(half.outcome, CheckOutcome::Dimensions);
}

}  // namespace
