#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "batch/check_cells.h"
#include "design/box_names.h"
#include "practice_check/rankine_pressure.h"
#include "practice_check/seismic_coefficient.h"
#include "practice_check/wall_loads.h"
#include "tests/practice_check_fixture.h"

namespace {

// phi = 35, beta = delta = 0, kh = 0.15, kv = 0, by hand:
// psi = atan(0.15) = 8.530766 deg; cos2(35 - 8.530766) = cos2(26.469234) =
// 0.801336; sin 35 x sin 26.469234 / (cos 8.530766 x cos 0) = 0.573576 x
// 0.445717 / 0.988936 = 0.258513, its root 0.508442; KAE = 0.801336 /
// (0.988936 x 0.988936 x 1.508442^2) = 0.801336 / 2.225327 = 0.360098.
TEST(PracticeCheckSeismicCoefficient, MononobeOkabeForPhi35ByHand) {
  EXPECT_NEAR(MononobeOkabeKAE(35, 0, 0.15, 0), 0.360098, 1e-6);
}

// kh = 0 (psi = 0) with delta = beta is Rankine's Ka: sin(phi + b)
// sin(phi - b) = cos2 b - cos2 phi turns the one formula into the other,
// at every slope the check takes.
TEST(PracticeCheckSeismicCoefficient, KhZeroGivesRankinesKaAtEverySlope) {
  for (const double phi : {25.0, 35.0}) {
    for (const double beta : {0.0, 5.0, 15.0, 24.0}) {
      SCOPED_TRACE(std::to_string(phi) + " / " + std::to_string(beta));
      EXPECT_NEAR(MononobeOkabeKAE(phi, beta, 0, 0), RankineKa(beta, phi), 1e-12);
    }
  }
}

// kv alone is no earthquake: kh = 0 means no seismic case.
TEST(PracticeCheckSeismicCoefficient, KvWithoutKhIsNoSeismicCase) {
  const PracticeCheck check = CheckWith({}, {{"kv", "0.2"}});
  ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
  EXPECT_FALSE(check.seismicCase);
  EXPECT_TRUE(check.drawing.seismicIncrement.empty());
  EXPECT_DOUBLE_EQ(check.stability.sumV, CheckWith({}).stability.sumV);
}

TEST(PracticeCheckSeismicCoefficient, TheOfferIsHalfTheZonesDesignAcceleration) {
  const struct {
    SeismicZone zone;
    double kh;
  } cases[] = {{SeismicZone::VeryHigh, 0.175},
               {SeismicZone::High, 0.15},
               {SeismicZone::Moderate, 0.125},
               {SeismicZone::Low, 0.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.zone));
    EXPECT_DOUBLE_EQ(SuggestedKh(c.zone), c.kh);
  }
  EXPECT_NE(SuggestedKhNote().find("AASHTO LRFD 11.6.5.2.2"), std::string_view::npos);
}

// The defaults' wall with kh = 0.15 (its figures by hand in the seismic
// tests: FS 1.691316 and 1.136620, e = 0.621768, qmax = 14.924989 t/m2):
// the seismic rows come right after bearing, each with its clause and its
// own limit; the batch writes them with their fixed decimals.
TEST(PracticeCheckSeismicRows, FollowBearingWithTheirClausesLimitsAndCells) {
  const PracticeCheck check = CheckWith({}, {{"kh", "0.15"}});
  ASSERT_TRUE(check.seismicCase) << check.notice;
  const struct {
    PracticeCheckId id;
    std::string_view word;
    std::string_view clause;
    double capacity;
  } expected[] = {
      {PracticeCheckId::Bearing, "bearing", "IBC 2021 §1806.1", 2.4},
      {PracticeCheckId::SeismicOverturning, "seismic_overturning", "IBC 2021 §1807.2.3", 1.691316},
      {PracticeCheckId::SeismicSliding, "seismic_sliding", "IBC 2021 §1807.2.3", 1.136620},
      // |e| <= B/3 = 0.84
      {PracticeCheckId::SeismicMiddleThird, "seismic_middle_third", "AASHTO LRFD 11.6.5", 0.84},
      // 1.33 x 2.4 = 3.192 kg/cm2 (qa read in single precision)
      {PracticeCheckId::SeismicBearing, "seismic_bearing", "IBC 2021 §1806.1", 3.192},
  };
  std::size_t at = 0;
  while (at < check.rows.size() && check.rows[at].id != PracticeCheckId::Bearing) ++at;
  for (const auto& e : expected) {
    SCOPED_TRACE(std::string(e.word));
    ASSERT_LT(at, check.rows.size());
    const PracticeCheckRow& row = check.rows[at++];
    EXPECT_EQ(row.id, e.id);
    EXPECT_EQ(row.word, e.word);
    EXPECT_EQ(row.clause, e.clause);
    EXPECT_NEAR(row.capacity, e.capacity, kHandTolerance);
    EXPECT_EQ(row.verdict, PracticeVerdict::Passed);
  }
  ASSERT_LT(at, check.rows.size());
  EXPECT_EQ(check.rows[at].id, PracticeCheckId::StemFlexure);
  // The one-third increase, as the sheet says.
  EXPECT_NE(RowOf(check, PracticeCheckId::SeismicBearing)->note.find("1806.1"), std::string::npos);

  const auto cells = CheckBatchCells(check);
  EXPECT_EQ(cells[12], "1.691");
  EXPECT_EQ(cells[13], "1.137");
  EXPECT_EQ(cells[14], "0.622");
  EXPECT_EQ(cells[15], "1.49");  // 14.924989 t/m2
}

// An unstable backfill has no increment to draw, and its row shows why:
// psi = atan(0.15) = 8.530766 deg, 35 - 30 - 8.53 = -3.53 < 0.
TEST(PracticeCheckSeismicRows, AnUnstableBackfillDrawsNoIncrement) {
  const PracticeCheck check = CheckWith({}, {{"beta", "30"}, {"kh", "0.15"}});
  ASSERT_TRUE(check.seismicUnstable);
  EXPECT_EQ(RowOf(check, PracticeCheckId::SeismicUnstable)->formula,
            "psi = atan(kh/(1 - kv)) = atan(0.15 / (1 - 0)) = 8.53; phi - beta - psi = 35 - 30 - "
            "8.53 = -3.53 < 0");
  EXPECT_TRUE(check.drawing.seismicIncrement.empty());
  for (std::size_t i = 12; i < 16; ++i) {
    EXPECT_EQ(CheckBatchCells(check)[i], "") << kCheckBatchColumns[i];
  }
}

// The middle two thirds at its edge. The defaults' wall (W = 14.2884, MR =
// 22.310543, sum W yc = 27.57185, static MO 5.688515), e = 1.26 - (MR - MO)/W
// with MO = 5.688515 + 1/2 x 1.7 x 4.2^2 x dK x 2.52 + kh x 27.57185:
//   kh = 0.205: KAE = 0.399325, dK = 0.128335: MO = 5.688515 + 4.849109 +
//     5.652229 = 16.189853, e = 1.26 - 6.120690 / 14.2884 = 0.831632 <= B/3 = 0.84;
//   kh = 0.21: KAE = 0.403100, dK = 0.132110: MO = 5.688515 + 4.991766 +
//     5.790089 = 16.470370, e = 1.26 - 5.840173 / 14.2884 = 0.851265 > 0.84.
TEST(PracticeCheckSeismicRows, TheMiddleTwoThirdsJustHoldingAndJustFailing) {
  const struct {
    const char* kh;
    double e;
    PracticeVerdict verdict;
  } cases[] = {{"0.205", 0.831632, PracticeVerdict::Passed},
               {"0.21", 0.851265, PracticeVerdict::Failed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kh);
    const PracticeCheck check = CheckWith({}, {{"kh", c.kh}});
    EXPECT_NEAR(check.seismic.e, c.e, kHandTolerance);
    const PracticeCheckRow* row = RowOf(check, PracticeCheckId::SeismicMiddleThird);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->verdict, c.verdict) << row->formula;
  }
}

// Each section says which combination gave its steel: the stem's moment in
// the earthquake (9.964034 against the static 6.635084) governs; without an
// earthquake no section says anything of it.
TEST(PracticeCheckSeismicRows, EachSectionSaysWhichCombinationGoverns) {
  const PracticeCheck quake = CheckWith({}, {{"kh", "0.15"}});
  const SteelRow* stem = SteelOf(quake, SteelId::Stem);
  ASSERT_NE(stem, nullptr);
  EXPECT_TRUE(stem->seismicGoverns);
  EXPECT_NE(stem->note.find("با زلزله حاکم"), std::string::npos) << stem->note;
  const PracticeCheck calm = CheckWith({});
  const SteelRow* still = SteelOf(calm, SteelId::Stem);
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->note.find("حاکم"), std::string::npos) << still->note;
}

// The tension crack in an earthquake: the crack's thrust stays H and the
// surcharge's increment dK q H' at H'/2 is E. The defaults' c = 2 t/m2,
// Ka = 0.270990 (sqrt 0.520567), dK = 0.089108; the increment 1.336088 at
// 2.52 and the inertia 2.14326 (moment 4.135777) as in the hand calculation.
//   q = 0: z0 = 2 x 2 / (1.7 x 0.520567) = 4.519958 >= H' = 4.2: no static
//     thrust (its factors "—"); H = 1.336088 + 2.14326 = 3.479348, MO =
//     3.366942 + 4.135777 = 7.502719: FS 22.310543 / 7.502719 = 2.973661,
//     sliding 0.6 x 14.2884 / 3.479348 = 2.463979.
//   q = 1: z0 = (7.683894 - 1) / 1.7 = 3.931723; sigma(H') = 0.270990 x 8.14 -
//     4 x 0.520567 = 0.123591, the crack's thrust 0.123591 / 2 x 0.268277 =
//     0.016578 at 0.268277 / 3 = 0.089426; dK q H' = 0.374254 at 2.1:
//     H = 0.016578 + 1.336088 + 0.374254 + 2.14326 = 3.870181, MO = 0.001483 +
//     3.366942 + 0.785934 + 4.135777 = 8.290136: FS 2.691215, sliding 2.215152.
TEST(PracticeCheckSeismicRows, TheTensionCrackInAnEarthquakeByHand) {
  const struct {
    const char* q;
    double sumH, sumMO, FSo, FSs;
  } cases[] = {{"0", 3.479348, 7.502719, 2.973661, 2.463979},
               {"1", 3.870181, 8.290136, 2.691215, 2.215152}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.q);
    const PracticeCheck check = CheckWith({{box::kSurcharge, c.q}},
                                          {{"backfill_cohesion", "tension_crack"}, {"kh", "0.15"}});
    ASSERT_TRUE(check.seismicCase) << check.notice;
    ASSERT_NEAR(check.wall.B, 2.52, kHandTolerance);
    EXPECT_NEAR(check.seismic.sumV, 14.2884, kHandTolerance);
    EXPECT_NEAR(check.seismic.sumH, c.sumH, kHandTolerance);
    EXPECT_NEAR(check.seismic.sumMO, c.sumMO, kHandTolerance);
    EXPECT_NEAR(check.seismic.FSoverturning, c.FSo, kHandTolerance);
    EXPECT_NEAR(check.seismic.FSsliding, c.FSs, kHandTolerance);
  }
  // With no static thrust the static factors have no value, and pass.
  const PracticeCheck closed =
      CheckWith({}, {{"backfill_cohesion", "tension_crack"}, {"kh", "0.15"}});
  EXPECT_TRUE(std::isnan(closed.stability.FSoverturning));
}

// The toe in the earthquake of kh = 0.15 (no surcharge): MOu = 1.6 x
// 5.688515 + 3.366942 + 4.135777 = 16.604343 in both combinations.
//   1.2 D + E: Vu = 17.14608, MRu = 26.772652, eu = 1.26 - 10.168309 /
//     17.14608 = 0.666960: a triangle 1.779119 long, its peak 2 x 17.14608 /
//     1.779119 = 19.274793, 10.174254 at the face: Mu = 19.274793 x 0.84^2/2
//     - 9.100539 x 0.84^2/6 - 0.9 x 0.42 x 2.4 x 0.84^2/2 = 5.729932 - 0.320060 = 5.409871.
//   0.9 D + E: Vu = 12.85956, MRu = 20.079489, eu = 1.26 - 3.475146 /
//     12.85956 = 0.989762: a triangle only 0.810715 long, short of the face,
//     its peak 2 x 12.85956 / 0.810715 = 31.724003: Mu = 31.724003 (0.84 x
//     0.810715/2 - 0.810715^2/6) - 0.320060 = 7.326885 - 0.320060 = 7.006825.
// The lighter combination governs the toe (the static Mu is 3.100066).
TEST(PracticeCheckSeismicRows, TheLighterCombinationGovernsTheToe) {
  const PracticeCheck check = CheckWith({}, {{"kh", "0.15"}});
  const SteelRow* toe = SteelOf(check, SteelId::Toe);
  ASSERT_NE(toe, nullptr);
  EXPECT_NEAR(toe->Mu, 7.006825, kHandTolerance);
  EXPECT_TRUE(toe->seismicGoverns);
}

}  // namespace

// The sheet works each member's Mu and Vu out term by term: every block it
// prints must add up to its own sums, and the member's Mu and |Vu| must be
// the sums of a block printed, even where the larger moment and the larger
// shear come from different combinations (the heel in the earthquake of
// kh = 0.1: 1.2 D + E + 1.6 H + L gives the moment, 6.0227, while the
// combination without the surcharge gives the larger shear, 8.2714).
TEST(PracticeCheckSeismicRows, EveryBlockOfTermsAddsUpToTheFiguresThatGovern) {
  struct Wall {
    const char* name;
    const char* surcharge;
    const char* kh;
  };
  for (const Wall& wall : {Wall{"static", "0", "0"}, Wall{"kh 0.1", "0", "0.1"},
                           Wall{"kh 0.15 with a surcharge", "1.5", "0.15"}}) {
    SCOPED_TRACE(wall.name);
    const PracticeCheck check = CheckWith({{box::kSurcharge, wall.surcharge}}, {{"kh", wall.kh}});
    for (const SteelRow& steel : check.steel) {
      if (steel.combinations.empty() || steel.id == SteelId::Key) continue;
      SCOPED_TRACE(static_cast<int>(steel.id));
      double largestMu = -1e300, largestVu = 0;
      for (const CombinationTerms& block : steel.combinations) {
        double M = 0, V = 0;
        for (const ForceTerm& term : block.terms) {
          M += term.factor * term.M;
          V += term.factor * term.V;
        }
        EXPECT_NEAR(M, block.Mu, 1e-9 * (1 + std::fabs(block.Mu))) << block.combination;
        EXPECT_NEAR(V, block.Vu, 1e-9 * (1 + std::fabs(block.Vu))) << block.combination;
        largestMu = std::max(largestMu, block.Mu);
        largestVu = std::max(largestVu, std::fabs(block.Vu));
      }
      EXPECT_EQ(steel.Mu, largestMu);
      EXPECT_EQ(steel.Vu, largestVu);
    }
  }
}
