#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/box_names.h"
#include "detailing/bar_schedule.h"
#include "detailing/schedule_csv.h"
#include "detailing/section_drawing.h"
#include "detailing/standard_hook.h"
#include "detailing/wall_detailing.h"
#include "tests/practice_check_fixture.h"

namespace {

// Lengths to the mm the schedule rounds to, masses to a gram.
constexpr double kMm = 1e-6;
constexpr double kKg = 5e-4;

struct ExpectedSet {
  const char* mark;
  double diameter;  // mm
  double spacing;   // mm
  BarShape shape;
  std::vector<double> legs;  // mm
  double cutLength;          // mm
  int count;
  double mass;  // kg
};

// The default wall: B = 2520, t = 420, toe 840, stem 300 to 420, Htot =
// 4200, hs = 3780 mm; covers 75 and 50 mm; dowels lapped. The check's bars:
// stem, heel and toe Ø14@20 (ld = 352.04 mm by 25.4.2.4a: fy 392.27 MPa /
// (1.1 * 4.538) * 0.8 / 2.5 * 14; the heel's top bars 1.3 ld = 457.66; the
// Class B lap 1.3 ld = 457.66 mm), horizontal Ø10@17.5 at the front and
// Ø10@35 at the back, longitudinal Ø10@20 top and bottom. Masses 0.00617 d^2:
// Ø10 0.617 kg/m, Ø14 1.20932 kg/m.
TEST(WallDetailing, TheDefaultWallsScheduleByHand) {
  const PracticeCheck check = CheckWith({});
  ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
  const WallDetailing detailing = DetailWall(check, 1);
  ASSERT_TRUE(detailing.Detailed()) << detailing.refusal;
  // As/2 = 3.85 cm2/m is below 0.0018 b h = 5.4 cm2/m even at the top: no cut.
  EXPECT_EQ(detailing.cutoff.verdict, CutoffVerdict::HalfNeverEnough);
  const ExpectedSet expected[] = {
      // The back face leans 120 mm over 3780: from the footing's top to
      // 4200 - 50, sqrt(3730^2 + 118.4^2) = 3731.9; (1000 - 100)/200 -> 5 bars.
      {"S1", 14, 200, BarShape::Straight, {3740}, 3750, 5, 18.75 * 1.20932},
      // 420 + 457.66 - (75 + 14) = 788.7 up from the bottom bars; the hook
      // 12 db + 6 db/2 + db = 224.
      {"D1", 14, 200, BarShape::L, {790, 230}, 1050, 5, 5.25 * 1.20932},
      // 11.6.1: 0.0012 * 100 * 36 = 4.32 cm2/m -> Ø10@17.5; 4150 - 89 = 4061;
      // 900/175 -> 6.
      {"F1", 10, 175, BarShape::L, {4070, 160}, 4250, 6, 25.5 * 0.617},
      // Dots from 470 to 4150 mm: 3680/175 -> 22 and 3680/350 -> 11; 1000 - 2 * 50.
      {"H1", 10, 175, BarShape::Straight, {900}, 900, 22, 19.8 * 0.617},
      {"H2", 10, 350, BarShape::Straight, {900}, 900, 11, 9.9 * 0.617},
      // From 1260 - 457.66 = 802.3 to 2520 - 75: 1642.7; 1185 mm beyond the face > ld.
      {"T1", 14, 200, BarShape::Straight, {1650}, 1650, 5, 8.25 * 1.20932},
      // From 75 to 840 + 352.04: 1117.0; 765 mm before the face > ld.
      {"B1", 14, 200, BarShape::Straight, {1120}, 1150, 5, 5.75 * 1.20932},
      // Dots from 80 to 2440 mm: 2360/200 -> 12; 1000 - 2 * 75.
      {"L1", 10, 200, BarShape::Straight, {850}, 850, 12, 10.2 * 0.617},
      {"L2", 10, 200, BarShape::Straight, {850}, 850, 12, 10.2 * 0.617},
  };
  ASSERT_EQ(detailing.bars.size(), std::size(expected));
  const BarSchedule schedule = ScheduleOf(detailing, check.wall);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const ExpectedSet& e = expected[i];
    SCOPED_TRACE(e.mark);
    const DetailedBar& bar = detailing.bars[i];
    EXPECT_EQ(bar.mark, e.mark);
    EXPECT_EQ(bar.diameter, e.diameter);
    EXPECT_NEAR(bar.spacing, e.spacing, kMm);
    EXPECT_EQ(bar.shape, e.shape);
    EXPECT_EQ(bar.legs, e.legs);
    EXPECT_EQ(bar.cutLength, e.cutLength);
    EXPECT_EQ(bar.count, e.count);
    EXPECT_NEAR(schedule.rows[i].totalLength, e.cutLength / 1000 * e.count, kMm);
    EXPECT_NEAR(schedule.rows[i].mass, e.mass, kKg);
  }
  // Ø10: 15.7335 + 12.2166 + 6.1083 + 2 * 6.2934 = 46.6452;
  // Ø14: 22.6748 + 6.3489 + 9.9769 + 6.9536 = 45.9542.
  ASSERT_EQ(schedule.byDiameter.size(), 2u);
  EXPECT_EQ(schedule.byDiameter[0].diameter, 10);
  EXPECT_NEAR(schedule.byDiameter[0].mass, 46.6452, kKg);
  EXPECT_EQ(schedule.byDiameter[1].diameter, 14);
  EXPECT_NEAR(schedule.byDiameter[1].mass, 45.9542, kKg);
  EXPECT_NEAR(schedule.totalMass, 92.5994, kKg);
  // (0.30 + 0.42)/2 * 3.78 + 2.52 * 0.42 = 1.3608 + 1.0584 m3; the faces
  // 3.78 + sqrt(0.12^2 + 3.78^2) and the footing's edges 2 * 0.42 m2.
  EXPECT_NEAR(schedule.concreteVolume, 2.4192, 1e-5);
  EXPECT_NEAR(schedule.formworkArea, 3.78 + 3.781904 + 0.84, 1e-5);
  EXPECT_NEAR(schedule.steelPerConcrete, 92.5994 / 2.4192, 1e-3);
  // F1's 15.7335 kg is held a hair below the tie and printed 15.733.
  EXPECT_EQ(ScheduleCsv(schedule),
            "mark,diameter_mm,shape,legs_mm,cut_length_mm,count,total_length_m,mass_kg\n"
            "S1,14,straight,3740,3750,5,18.750,22.675\n"
            "D1,14,L,790+230,1050,5,5.250,6.349\n"
            "F1,10,L,4070+160,4250,6,25.500,15.733\n"
            "H1,10,straight,900,900,22,19.800,12.217\n"
            "H2,10,straight,900,900,11,9.900,6.108\n"
            "T1,14,straight,1650,1650,5,8.250,9.977\n"
            "B1,14,straight,1120,1150,5,5.750,6.954\n"
            "L1,10,straight,850,850,12,10.200,6.293\n"
            "L2,10,straight,850,850,12,10.200,6.293\n"
            "total_Ø10,,,,,,,46.645\n"
            "total_Ø14,,,,,,,45.954\n"
            "total,,,,,,,92.599\n");
}

TEST(WallDetailing, CountsFollowTheWallsLength) {
  // floor((L - 100)/s) + 1 at its limits: 3.1 m at 200 mm is 16 bars, 3.099 m 15.
  EXPECT_EQ(CountAlong(3100, 200), 16);
  EXPECT_EQ(CountAlong(3099, 200), 15);
  const PracticeCheck check = CheckWith({});
  const WallDetailing detailing = DetailWall(check, 3.1);
  ASSERT_TRUE(detailing.Detailed()) << detailing.refusal;
  EXPECT_EQ(detailing.Bar("S1")->count, 16);
  // Along the wall: 3100 - 2 * 75 = 2950 mm, the count in the section unchanged.
  EXPECT_EQ(detailing.Bar("L1")->cutLength, 2950);
  EXPECT_EQ(detailing.Bar("L1")->count, 12);
}

// H = 4 m, the stem 30 cm at its top and 35 cm at its base: hs = 4.68 m, the
// stem's bars Ø16@15 (13.40 cm2/m), half of them 6.702 cm2/m at 30 cm.
// Mu(z) = 1.6 Ka gamma z^3/6 = 1.6 * 0.270990 * 1.7 * z^3/6 = 0.1228488 z^3
// t.m/m, z below the top. At z = 3.77939 m: h = 30 + 5 z/4.68 = 34.0378 cm,
// d = h - 5 - 0.8 = 28.2378 cm, a = 6.702 * 4000/(0.85 * 210 * 100) = 1.5019
// cm, phi Mn = 0.9 * 6.702 * 4000 * (28.2378 - 0.7509) = 6.6318 t.m/m =
// Mu(3.77939) = 0.1228488 * 53.9836 = 6.6318; 0.0018 * 100 * 34.04 = 6.13 <=
// 6.702. The theoretical point lies 4.68 - 3.77939 = 0.90061 m above the
// base; the bars run on max(d, 12 db) = max(28.24, 19.2) = 28.24 cm beyond
// it, to 1.18299 m, more than ld = 40.23 cm. There, z = 3.49701: Vu = 1.6 *
// 0.270990 * 1.7 * z^2/2 = 4.5070 t/m.
TEST(WallDetailing, HalfTheStemsBarsStopWhereTheOtherHalfSufficesByHand) {
  const PracticeCheck check = CheckWith({{box::kHeight, "4"}}, {{"stem_base_cm", "35"}});
  ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
  const WallDetailing detailing = DetailWall(check, 1);
  ASSERT_TRUE(detailing.Detailed()) << detailing.refusal;
  const StemCutoff& cut = detailing.cutoff;
  ASSERT_EQ(cut.verdict, CutoffVerdict::Cut);
  EXPECT_NEAR(cut.theoreticalHeight, 0.90061, 1e-4);
  EXPECT_NEAR(cut.extension, 0.282378, 1e-4);
  EXPECT_NEAR(cut.cutHeight, 1.18299, 2e-4);
  EXPECT_NEAR(cut.Vu, 4.5070, 1e-3);
  EXPECT_EQ(cut.shearCase, "7.7.3.5(a)");
  // The two halves at 30 cm; S2 from the footing's top to 1.183 m above it.
  EXPECT_NEAR(detailing.Bar("S1")->spacing, 300, kMm);
  const DetailedBar* s2 = detailing.Bar("S2");
  ASSERT_NE(s2, nullptr);
  EXPECT_NEAR(s2->spacing, 300, kMm);
  EXPECT_EQ(s2->legs, std::vector<double>{1190});
  EXPECT_EQ(s2->cutLength, 1200);
  // The dowels splice every bar: at 15 cm.
  EXPECT_NEAR(detailing.Bar("D1")->spacing, 150, kMm);
}

TEST(WallDetailing, TheToesBarsAreHookedWhereLdDoesNotFitAndStraightWhereItDoes) {
  // The toe's Ø14 bars need ld = 352.04 mm before the stem's front face; the
  // toe gives its length less the 75 mm end cover.
  const struct {
    const char* toe;  // cm
    BarShape shape;
    std::vector<double> legs;
  } cases[] = {
      // 427 - 75 = 352 < 352.04: a hook at the toe's end, its leg 224; the bar
      // from 75 to 427 + 352.04 = 779.04 -> 704.04.
      {"42.7", BarShape::L, {230, 710}},
      // 428 - 75 = 353: straight, 428 + 352.04 - 75 = 705.04.
      {"42.8", BarShape::Straight, {710}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toe);
    const PracticeCheck check = CheckWith({}, {{"toe_check_cm", c.toe}});
    ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
    const WallDetailing detailing = DetailWall(check, 1);
    ASSERT_TRUE(detailing.Detailed()) << detailing.refusal;
    const DetailedBar* toe = detailing.Bar("B1");
    EXPECT_EQ(toe->shape, c.shape);
    EXPECT_EQ(toe->legs, c.legs);
  }
  EXPECT_EQ(HookLeg(14), 224);
  EXPECT_EQ(HookLeg(28), 12 * 28 + 4 * 28 + 28);  // 8 db bends from 28 mm
}

TEST(WallDetailing, ContinuousStemBarsRunIntoTheFootingWithoutDowels) {
  const PracticeCheck check = CheckWith({}, {{"stem_dowels", "continuous"}});
  const WallDetailing detailing = DetailWall(check, 1);
  ASSERT_TRUE(detailing.Detailed()) << detailing.refusal;
  EXPECT_EQ(detailing.Bar("D1"), nullptr);
  const DetailedBar* s1 = detailing.Bar("S1");
  EXPECT_EQ(s1->shape, BarShape::L);
  // 3731.9 above the footing's top and 420 - 89 = 331 in it; the hook 224.
  EXPECT_EQ(s1->legs, (std::vector<double>{4070, 230}));
  EXPECT_EQ(s1->cutLength, 4300);
}

TEST(WallDetailing, AWallThatFailsACheckOrAWrongLengthIsNotDetailed) {
  // qa = 0.4 fails bearing.
  const WallDetailing failed = DetailWall(CheckWith({{box::kAllowablePressure, "0.4"}}), 1);
  EXPECT_FALSE(failed.Detailed());
  EXPECT_TRUE(failed.bars.empty());
  // A datum the check refused is named, with its range, rather than sending
  // the engineer to mend checks that never ran.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> boxes;
    std::initializer_list<std::pair<const char*, const char*>> data;
    CheckOutcome outcome;
  } refusals[] = {
      {"kh beyond 1", {}, {{"kh", "5"}}, CheckOutcome::Data},
      {"a cover below 75 mm", {}, {{"cover_earth_mm", "50"}}, CheckOutcome::Data},
      {"both prices 0", {}, {{"price_concrete", "0"}, {"price_steel", "0"}}, CheckOutcome::Data},
      {"a footing of no width", {}, {{"B_check_cm", "0"}}, CheckOutcome::Dimensions},
  };
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check = CheckWith(c.boxes, c.data);
    ASSERT_EQ(check.outcome, c.outcome) << check.notice;
    ASSERT_FALSE(check.notice.empty());
    const WallDetailing refused = DetailWall(check, 1);
    EXPECT_FALSE(refused.Detailed());
    EXPECT_EQ(refused.refusal, check.notice);
  }
  EXPECT_NE(failed.refusal.find("ضوابط روز"), std::string::npos) << failed.refusal;
  const struct {
    const char* text;
    bool read;
    double length;
  } lengths[] = {{"", true, 1},      {"12.5", true, 12.5}, {"0.2", true, 0.2},
                 {"0.19", false, 1}, {"1000", true, 1000}, {"1001", false, 1},
                 {"x", false, 1},    {"1,000", false, 1}};
  for (const auto& c : lengths) {
    SCOPED_TRACE(c.text);
    const WallLengthReading reading = ReadWallLength(c.text, NumberFormat{});
    EXPECT_EQ(reading.refusal.empty(), c.read) << reading.refusal;
    EXPECT_EQ(reading.length, c.length);
    if (!c.read) {
      EXPECT_NE(reading.refusal.find("طول دیوار"), std::string::npos);
    }
  }
}

}  // namespace

namespace {

TEST(WallDetailing, TheKeysUBarsAreDevelopedIntoTheFooting) {
  // A key 40 x 40 cm, its passive force counted: the check's Ø12@15. ld by
  // 25.4.2.4a: cb = min(75 + 6, 150/2) = 75 mm, 75/12 > 2.5, so ld = 392.27 /
  // (1.1 * 4.538) * 0.8/2.5 * 12 = 301.7 mm, below the top bars (420 - 50 -
  // 14 = 356). The legs from the key's bottom cover (-400 + 75) up to 301.7:
  // 626.7; across 400 - 2 * 75 = 250; 1503.4 -> 1550; (1000 - 100)/150 -> 7.
  const PracticeCheck check =
      CheckWith({}, {{"key_depth_cm", "40"}, {"key_width_cm", "40"}, {"passive", "counted"}});
  ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
  const WallDetailing detailing = DetailWall(check, 1);
  ASSERT_TRUE(detailing.Detailed()) << detailing.refusal;
  const DetailedBar* key = detailing.Bar("K1");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->diameter, 12);
  EXPECT_EQ(key->shape, BarShape::U);
  EXPECT_EQ(key->legs, (std::vector<double>{630, 250, 630}));
  EXPECT_EQ(key->cutLength, 1550);
  EXPECT_EQ(key->count, 7);
}

}  // namespace
namespace {

TEST(WallDetailing, TheHeelsBarsAreHookedAtItsEndWhereLdDoesNotFit) {
  // B = 300 cm, mu = 0.8 (for sliding); the heel's Ø14 top bars need ld =
  // 457.66 mm beyond the stem's back face; the heel gives its length less the
  // 75 mm end cover. From face - ld to 3000 - 75 = 2925.
  const struct {
    const char* toe;  // cm
    BarShape shape;
    std::vector<double> legs;
  } cases[] = {
      // heel 300 - 205 - 42 = 53 cm: 530 - 75 = 455 < 457.66: hooked down
      // (224); 2925 - (2470 - 457.66) = 912.7.
      {"205", BarShape::L, {920, 230}},
      // heel 54 cm: 465: straight, 2925 - (2460 - 457.66) = 922.7.
      {"204", BarShape::Straight, {930}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toe);
    const PracticeCheck check =
        CheckWith({{box::kBaseFriction, "0.8"}}, {{"toe_check_cm", c.toe}, {"B_check_cm", "300"}});
    ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
    const WallDetailing detailing = DetailWall(check, 1);
    ASSERT_TRUE(detailing.Detailed()) << detailing.refusal;
    const DetailedBar* heel = detailing.Bar("T1");
    EXPECT_EQ(heel->shape, c.shape);
    EXPECT_EQ(heel->legs, c.legs);
  }
}

}  // namespace

// The heights' figures ("420", "3780", "4200") stand left of their own line;
// a four-digit figure is about 4 x 0.55 x 80 = 176 mm wide in the drawing's
// 80 mm letters, and must not reach the next column's line (where "3780"
// lay on the 4200 line and the labels' leaders ran through both).
TEST(SectionDrawing, TheHeightsFiguresLieClearOfTheNextColumnsLine) {
  const PracticeCheck check = CheckWith({});
  const WallDetailing detailing = DetailWall(check, 1);
  ASSERT_TRUE(detailing.Detailed()) << detailing.refusal;
  const SectionDrawing drawing = DrawSection(check, detailing, 1.2);
  constexpr double kFigureWidth = 176;  // mm, four digits
  std::vector<double> columns;          // x of the vertical dimension lines, mm
  for (const DrawnPolyline& line : drawing.polylines) {
    if (line.layer != DrawingLayer::Dimensions || line.points.size() != 2) continue;
    const SectionPoint a = line.points[0], b = line.points[1];
    if (a.x == b.x && std::abs(b.y - a.y) > 100) columns.push_back(a.x);
  }
  ASSERT_GE(columns.size(), 3u);
  int figures = 0;
  for (const DrawnText& text : drawing.texts) {
    if (text.layer != DrawingLayer::Dimensions || text.align != TextAlign::Right) continue;
    ++figures;
    for (double x : columns) {
      if (x >= text.at.x) continue;
      EXPECT_GT(text.at.x - kFigureWidth, x) << text.text << " reaches the line at x = " << x;
    }
  }
  EXPECT_EQ(figures, 3);
}
