#include <gtest/gtest.h>

#include <cmath>

#include "batch/check_cells.h"
#include "practice_check/wall_loads.h"
#include "tests/practice_check_fixture.h"

namespace {

// phi = 30, beta = delta = 0, kh = 0.2, kv = 0: psi = atan(0.2) = 11.3099 deg;
// cos2(30 - 11.3099) = 0.947266^2 = 0.897313; sin(30) sin(18.6901)/(cos(11.3099)
// cos 0) = 0.5 x 0.320465/0.980581 = 0.163405, its root 0.404234;
// KAE = 0.897313/(0.980581 x 0.980581 x 1.404234^2) = 0.473265.
// kh = 0 with delta = beta gives Rankine's Ka of the sloping backfill:
// beta = 15, phi = 35: 0.296790 (as in the stability tests).
TEST(PracticeCheckSeismic, MononobeOkabeByHand) {
  EXPECT_NEAR(MononobeOkabeKAE(30, 0, 0.2, 0), 0.473265, 1e-5);
  EXPECT_NEAR(MononobeOkabeKAE(35, 15, 0, 0), 0.296790, 1e-6);
  // phi - beta - psi = 35 - 30 - 11.31 < 0: no solution.
  EXPECT_TRUE(std::isnan(MononobeOkabeKAE(35, 30, 0.2, 0)));
}

struct CaseFigures {
  double sumV, sumMR, sumH, sumMO, FSo, FSs, e;
};

void ExpectCase(const StabilityCase& s, const CaseFigures& f) {
  EXPECT_NEAR(s.sumV, f.sumV, kHandTolerance);
  EXPECT_NEAR(s.sumMR, f.sumMR, kHandTolerance);
  EXPECT_NEAR(s.sumH, f.sumH, kHandTolerance);
  EXPECT_NEAR(s.sumMO, f.sumMO, kHandTolerance);
  EXPECT_NEAR(s.FSoverturning, f.FSo, kHandTolerance);
  EXPECT_NEAR(s.FSsliding, f.FSs, kHandTolerance);
  EXPECT_NEAR(s.e, f.e, kHandTolerance);
}

// The default wall (see the stability tests) with water 2 m above the
// underside, gamma_sat = 2.0 (gamma' = 1.0):
//   above the water a = 4.2 - 2 = 2.2: P1 = 1/2 x 0.270990 x 1.7 x 2.2^2 = 1.114853 at
//   2 + 2.2/3 = 2.733333; P2 = 0.270990 x 1.7 x 2.2 x 2 = 2.027006 at 1; P3 = 1/2 x
//   0.270990 x 1.0 x 2^2 = 0.541980 at 0.666667: Pa = 3.683839 at 1.475524;
//   water 1/2 x 1 x 2^2 = 2 at 0.666667; uplift 1/2 x 1 x 2 x 2.52 = 2.52 at 1.68.
//   Soil over the heel: 1.58 of it wet: 1.26 x (2.2 x 1.7 + 1.58 x 2.0) = 8.694 at 1.89;
//   on the stem's back 0.2268 m2, its lowest 0.12 x 1.58^2/(2 x 3.78) = 0.039625 m2
//   wet: 1.7 x 0.2268 + 0.3 x 0.039625 = 0.397448 at 1.220696.
//   V = 2.7216 + 0.54432 + 2.54016 + 8.694 + 0.397448 - 2.52 = 12.377528;
//   MR = 2.694384 + 0.642298 + 3.200602 + 16.43166 + 0.485163 = 23.454106;
//   H = 3.683839 + 2 = 5.683839; MO = 3.683839 x 1.475524 + 2 x 0.666667 + 2.52 x
//   1.68 = 5.435593 + 1.333333 + 4.2336 = 11.002524.
//   FS 23.454106/11.002524 = 2.131702; 0.6 x 12.377528/5.683839 = 1.306602;
//   e = 1.26 - (23.454106 - 11.002524)/12.377528 = 0.254017.
const CaseFigures kWater{12.377528, 23.454106, 5.683839, 11.002524, 2.131702, 1.306602, 0.254017};

// The default wall in an earthquake, kh = 0.15, kv = 0: KAE(35, 0, 0.15, 0) =
// 0.360098, dK = 0.360098 - 0.270990 = 0.089108; the increment 1/2 x 1.7 x 4.2^2
// x 0.089108 = 1.336088 at 0.6 x 4.2 = 2.52 (3.366942 t.m/m); inertia 0.15 x
// each weight at its centroid: 2.7216 at 2.31, 0.54432 at 1.68, 2.54016 at
// 0.21, 8.09676 at 2.31, 0.38556 at 2.94: 0.15 x 14.2884 = 2.14326 with a
// moment of 0.15 x 27.571850 = 4.135777.
//   H = 4.063225 + 1.336088 + 2.14326 = 7.542573; MO = 5.688515 + 3.366942 +
//   4.135777 = 13.191234. FS 22.310543/13.191234 = 1.691316, 0.6 x 14.2884/7.542573
//   = 1.136620; e = 1.26 - (22.310543 - 13.191234)/14.2884 = 0.621768 <= B/3 =
//   0.84; beyond B/6: qmax = 2 x 14.2884/(3 x (1.26 - 0.621768)) = 14.924989.
const CaseFigures kQuake{14.2884, 22.310543, 7.542573, 13.191234, 1.691316, 1.136620, 0.621768};

// Both: the water's static case above, and in the earthquake its increments
// (the increment with gamma over the whole H') and the inertia of the wetted
// weights: H = 9.254556, MO = 18.616270; FS 23.454106/18.616270 = 1.259871,
// 0.6 x 12.377528/9.254556 = 0.802471; e = 1.26 - (23.454106 - 18.616270)/12.377528
// = 0.869144 > B/3.
const CaseFigures kBoth{12.377528, 23.454106, 9.254556, 18.616270, 1.259871, 0.802471, 0.869144};

TEST(PracticeCheckSeismic, AWallWithWaterInAnEarthquakeAndWithBothByHand) {
  const PracticeCheck water = CheckWith({}, {{"hw", "2"}, {"gamma_sat", "2"}});
  ASSERT_TRUE(water.outcome == CheckOutcome::Complete || water.outcome == CheckOutcome::Failed)
      << water.notice;
  EXPECT_FALSE(water.seismicCase);
  ExpectCase(water.stability, kWater);
  EXPECT_NEAR(water.drawing.waterLevel, 2, 1e-12);

  const PracticeCheck quake = CheckWith({}, {{"kh", "0.15"}});
  ASSERT_TRUE(quake.seismicCase);
  EXPECT_NEAR(quake.KAE, 0.360098, 1e-6);
  ExpectCase(quake.stability,
             {14.2884, 22.310543, 4.063225, 5.688515, 3.922033, 2.109910, 0.096677});
  ExpectCase(quake.seismic, kQuake);
  EXPECT_NEAR(quake.seismic.qmax, 14.924989, kHandTolerance);
  EXPECT_EQ(RowOf(quake, PracticeCheckId::SeismicMiddleThird)->verdict, PracticeVerdict::Passed);

  const PracticeCheck both = CheckWith({}, {{"hw", "2"}, {"gamma_sat", "2"}, {"kh", "0.15"}});
  ExpectCase(both.stability, kWater);
  ExpectCase(both.seismic, kBoth);
  EXPECT_EQ(RowOf(both, PracticeCheckId::SeismicMiddleThird)->verdict, PracticeVerdict::Failed);
  EXPECT_EQ(RowOf(both, PracticeCheckId::SeismicSliding)->verdict, PracticeVerdict::Failed);
}

// A surcharge q = 1 and a vertical coefficient kv = 0.1 on the same wall
// (dimensions set to it): psi = atan(0.15/0.9) = 9.4623 deg, KAE(35, 0, 0.15,
// 0.1) = 0.371557, dK = 0.9 x 0.371557 - 0.270990 = 0.063412. The weights
// become 0.9 W: V = 12.85956, MR = 20.079489. H = 4.063225 + 1.138158 (Ka q H')
// + 0.950793 (1/2 x 1.7 x 4.2^2 x dK) + 0.266328 (dK q H') + 2.14326 (the
// inertia of the full weights) = 8.561764; MO = 5.688515 + 2.390132 + 2.396000 +
// 0.559289 + 4.135777 = 15.169712. FS 20.079489/15.169712 = 1.323657, 0.6 x
// 12.85956/8.561764 = 0.901185.
TEST(PracticeCheckSeismic, TheSurchargesIncrementAndTheVerticalCoefficientByHand) {
  const PracticeCheck check = CheckWith({{"Text7", "1"}}, {{"B_check_cm", "252"},
                                                           {"t_check_cm", "42"},
                                                           {"toe_check_cm", "84"},
                                                           {"stem_base_cm", "42"},
                                                           {"kh", "0.15"},
                                                           {"kv", "0.1"}});
  ASSERT_TRUE(check.seismicCase) << check.notice;
  EXPECT_NEAR(check.KAE, 0.371557, 1e-6);
  const StabilityCase& s = check.seismic;
  EXPECT_NEAR(s.sumV, 12.85956, kHandTolerance);
  EXPECT_NEAR(s.sumMR, 20.079489, kHandTolerance);
  EXPECT_NEAR(s.sumH, 8.561764, kHandTolerance);
  EXPECT_NEAR(s.sumMO, 15.169712, kHandTolerance);
  EXPECT_NEAR(s.FSoverturning, 1.323657, kHandTolerance);
  EXPECT_NEAR(s.FSsliding, 0.901185, kHandTolerance);
}

// The stem in the earthquake of kh = 0.15 alone, U = 1.2 D + 1.0 E + 1.6 H (no surcharge, so
// the 0.9 D combination gives the same): the static Mu 1.6 x 0.460683 x
// 3.78^3/6 = 6.635084; the increment over the stem 1/2 x 1.7 x 3.78^2 x 0.089108 =
// 1.082234 at 0.6 x 3.78 = 2.268: 2.454507; the stem's inertia 0.15 x (2.7216 x
// 1.89 + 0.54432 x 1.26) = 0.874450: Mu = 9.964034, the seismic combination
// governs. Vu at z = 3.418: static 4.305627; the increment's pressure from 4 x
// 0.114521 = 0.458085 at the top falling 0.090890 per m: 0.458085 x 3.418 -
// 0.090890 x 3.418^2/2 = 1.034819; inertia of the stem above 0.15 x 2.4 x (0.3 x
// 3.418 + 0.12 x 3.418^2/(2 x 3.78)) = 0.435902: Vu = 5.776348.
TEST(PracticeCheckSeismic, TheStemInTheEarthquakeByHand) {
  const PracticeCheck quake = CheckWith({}, {{"kh", "0.15"}});
  const SteelRow* stem = SteelOf(quake, SteelId::Stem);
  ASSERT_NE(stem, nullptr);
  EXPECT_NEAR(stem->Mu, 9.964034, kHandTolerance);
  EXPECT_NEAR(stem->Vu, 5.776348, kHandTolerance);
  EXPECT_TRUE(stem->seismicGoverns);
}

// The toe with the water (figures above): U = 1.2 D + 1.6 H with the uplift
// as H: sum Vu = 1.2 x 14.897528 - 1.6 x 2.52 = 13.845033; MRu = 1.2 x 23.454106
// = 28.144927; MOu = 1.6 x (5.435593 + 1.333333 + 4.2336) = 17.604039; eu = 1.26
// - (28.144927 - 17.604039)/13.845033 = 0.498652 > 0.42: a triangle 3 x (1.26 -
// 0.498652) = 2.284044 long from the toe, peak 2 x 13.845033/2.284044 =
// 12.123263; qu(0.84) = 7.664706. Up (12.123263 + 7.664706)/2 x 0.84 = 8.310947
// at 0.388456 from the toe; the slab 0.9072 t/m2; the uplift under the toe
// 1.6 u(x) = 1.6 x 1 x 2 x/2.52 = 1.269841 x t/m2, its moment about the face
// 1.269841 x 0.84^3/6 = 0.125440: Mu = 8.310947 x 0.451544 - 0.320060 + 0.125440 = 3.558141.
// Vu over 0.503: qu(0.503) = 9.453436; (12.123263 + 9.453436)/2 x 0.503 -
// 0.9072 x 0.503 + 1.269841 x 0.503^2/2 = 5.130859.
TEST(PracticeCheckSeismic, TheToeUnderTheWatersUpliftByHand) {
  const PracticeCheck water = CheckWith({}, {{"hw", "2"}, {"gamma_sat", "2"}});
  const SteelRow* toe = SteelOf(water, SteelId::Toe);
  ASSERT_NE(toe, nullptr);
  EXPECT_NEAR(toe->Mu, 3.558141, kHandTolerance);
  EXPECT_NEAR(toe->Vu, 5.130859, kHandTolerance);
}

TEST(PracticeCheckSeismic, NoEarthquakeWithoutKhAndAnUnstableBackfill) {
  const PracticeCheck none = CheckWith({}, {{"kh", "0"}});
  EXPECT_FALSE(none.seismicCase);
  EXPECT_EQ(RowOf(none, PracticeCheckId::SeismicOverturning), nullptr);
  const auto cells = CheckBatchCells(none);
  // The seismic columns, before the wall's quantities.
  for (std::size_t i = 12; i < 16; ++i) EXPECT_EQ(cells[i], "") << kCheckBatchColumns[i];

  // beta = 30 < phi = 35, kh = 0.2: phi - beta - psi < 0.
  const PracticeCheck unstable = CheckWith({}, {{"beta", "30"}, {"kh", "0.2"}});
  EXPECT_TRUE(unstable.seismicUnstable);
  const PracticeCheckRow* row = RowOf(unstable, PracticeCheckId::SeismicUnstable);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->verdict, PracticeVerdict::Failed);
  EXPECT_EQ(RowOf(unstable, PracticeCheckId::SeismicOverturning), nullptr);
  EXPECT_NE(CheckBatchCells(unstable)[1].find("seismic_unstable"), std::string::npos);
  // The sections take the static combination only.
  EXPECT_FALSE(SteelOf(unstable, SteelId::Stem)->seismicGoverns);
}

// The seismic limits at their edges, on the default wall with kh = 0.15:
// FS overturning 1.691316, sliding 1.136620, qmax 14.924989 t/m2 against 1.33 qa.
TEST(PracticeCheckSeismic, EachSeismicLimitJustPassesAndJustFails) {
  const VerdictCase cases[] = {
      {"overturning passes",
       {},
       {{"kh", "0.15"}, {"FS_overturning_seismic_min", "1.6913"}},
       PracticeCheckId::SeismicOverturning,
       PracticeVerdict::Passed},
      {"overturning fails",
       {},
       {{"kh", "0.15"}, {"FS_overturning_seismic_min", "1.6914"}},
       PracticeCheckId::SeismicOverturning,
       PracticeVerdict::Failed},
      {"sliding passes",
       {},
       {{"kh", "0.15"}, {"FS_sliding_seismic_min", "1.1366"}},
       PracticeCheckId::SeismicSliding,
       PracticeVerdict::Passed},
      {"sliding fails",
       {},
       {{"kh", "0.15"}, {"FS_sliding_seismic_min", "1.1367"}},
       PracticeCheckId::SeismicSliding,
       PracticeVerdict::Failed},
      // 1.33 x 1.123 = 1.49359 kg/cm2 >= 1.4924989; 1.33 x 1.122 = 1.49226 < it.
      {"bearing passes",
       {{"Text5", "1.123"}},
       {{"kh", "0.15"}},
       PracticeCheckId::SeismicBearing,
       PracticeVerdict::Passed},
      {"bearing fails",
       {{"Text5", "1.122"}},
       {{"kh", "0.15"}},
       PracticeCheckId::SeismicBearing,
       PracticeVerdict::Failed},
  };
  ExpectVerdicts(cases);
}

}  // namespace
