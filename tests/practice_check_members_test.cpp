#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "batch/check_cells.h"
#include "design/box_names.h"
#include "tests/practice_check_fixture.h"

namespace {

struct MemberCase {
  const char* name;
  SteelId steel;
  double Mu;  // t.m/m
  double Vu;  // t/m
};

// The default wall (see the stability tests: V = 14.2884 t/m of weights at
// MR = 22.310543 t.m/m; Pa = 4.063225 at 1.4, MO = 5.688515). U = 1.2 D +
// 1.6 H: sum Vu = 1.2 x 14.2884 = 17.14608, MRu = 26.772651, MOu = 1.6 x
// 5.688515 = 9.101624; eu = 1.26 - (26.772651 - 9.101624)/17.14608 = 0.229384
// <= 0.42, so qu(x) = 17.14608/2.52 x [1 + 6 x 0.229384/2.52 x (1 - 2x/2.52)]:
// qu(0) = 10.520018, qu(0.84) = 8.042673, qu(1.26) = 6.804, qu(2.52) = 3.087982.
//
// Stem: hs = 3.78, sigma = Ka gamma z = 0.460683 z; Mu = 1.6 x 0.460683 x
// 3.78^3/6 = 6.635084; d = 0.42 - 0.058 = 0.362, Vu at z = 3.418: 1.6 x
// 0.460683 x 3.418^2/2 = 4.305627.
// Heel (1.26 from the stem's back face): down 1.2 x (1.26 x 0.42 x 2.4 + 1.26 x
// 3.78 x 1.7) = 1.2 x 9.36684 = 11.240208 at 0.63; up (6.804 + 3.087982)/2 x 1.26
// = 6.231949 at 1.26 (6.804 + 2 x 3.087982)/(3 x 9.891982) = 0.551111:
// Vu = 5.008259, Mu = 7.081331 - 3.434499 = 3.646832.
// Toe (0.84): up (10.520018 + 8.042673)/2 x 0.84 = 7.796330, its centroid 0.84 x
// (10.520018 + 2 x 8.042673)/(3 x 18.562691) = 0.401316 from the toe, 0.438684
// from the face; the slab 0.9 x 0.42 x 2.4 = 0.9072 t/m2: Mu = 7.796330 x 0.438684
// - 0.9072 x 0.84^2/2 = 3.420126 - 0.320060 = 3.100066. d = 0.42 - 0.083 = 0.337,
// Vu over 0.84 - 0.337 = 0.503: qu(0.503) = 9.036560, (10.520018 + 9.036560)/2 x
// 0.503 - 0.9072 x 0.503 = 4.918480 - 0.456322 = 4.462158.
//
// A surcharge q = 1 on the same wall (dimensions set to it): Pq = 0.270990 x 1 x
// 4.2 = 1.138158 at 2.1; its weight 1.38 at 0.84 + 0.3 + 0.69 = 1.83. MOu = 1.6 x
// (5.688515 + 2.390132) = 12.925835.
// The heel's pressure with the weight: Vu = 17.14608 + 1.6 x 1.38 = 19.35408, MRu =
// 26.772651 + 4.04064 = 30.813291, eu = 1.26 - 17.887456/19.35408 = 0.335779 <= 0.42:
// qu(1.26) = 7.680190, qu(2.52) = 1.540088; up (7.680190 + 1.540088)/2 x 1.26 =
// 5.808775 at 0.490154; down 11.240208 + 1.6 x 1 x 1.26 = 13.256208: Vu = 7.447433,
// Mu = 13.256208 x 0.63 - 5.808775 x 0.490154 = 8.351411 - 2.847193 = 5.504218.
// The toe's without it: eu = 1.26 - (26.772651 - 12.925835)/17.14608 = 0.452421 >
// 0.42: a triangle 3 x (1.26 - 0.452421) = 2.422737 long from the toe, its peak 2 x
// 17.14608/2.422737 = 14.154304; qu(0.84) = 9.246791, qu(0.503) = 11.215638; up
// (14.154304 + 9.246791)/2 x 0.84 = 9.828460 at 0.390640 from the toe: Mu = 9.828460
// x 0.449360 - 0.320060 = 4.096455; Vu = (14.154304 + 11.215638)/2 x 0.503 - 0.456322
// = 5.924219.
// Stem: Mu = 1.6 x 0.270990 x (1.7 x 3.78^3/6 + 1 x 3.78^2/2) = 9.732695, Vu = 1.6 x
// 0.270990 x (1.7 x 3.418^2/2 + 3.418) = 5.787617.
TEST(PracticeCheckMembers, FactoredMomentsAndShearsByHand) {
  const PracticeCheck defaults = CheckWith({});
  const PracticeCheck surcharge = CheckWith({{box::kSurcharge, "1"}}, {{"B_check_cm", "252"},
                                                                       {"t_check_cm", "42"},
                                                                       {"toe_check_cm", "84"},
                                                                       {"stem_base_cm", "42"}});
  const struct {
    const PracticeCheck* check;
    MemberCase member;
  } cases[] = {
      {&defaults, {"stem", SteelId::Stem, 6.635084, 4.305627}},
      {&defaults, {"heel", SteelId::Heel, 3.646832, 5.008259}},
      {&defaults, {"toe", SteelId::Toe, 3.100066, 4.462158}},
      {&surcharge, {"stem with q", SteelId::Stem, 9.732695, 5.787617}},
      {&surcharge, {"heel with q's weight", SteelId::Heel, 5.504218, 7.447433}},
      {&surcharge, {"toe without it, a triangle", SteelId::Toe, 4.096455, 5.924219}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member.name);
    const SteelRow* steel = SteelOf(*c.check, c.member.steel);
    ASSERT_NE(steel, nullptr);
    EXPECT_NEAR(steel->Mu, c.member.Mu, kHandTolerance);
    EXPECT_NEAR(steel->Vu, c.member.Vu, kHandTolerance);
  }
  EXPECT_NEAR(SteelOf(defaults, SteelId::Stem)->d, 36.2, 1e-3);
  EXPECT_NEAR(SteelOf(defaults, SteelId::Toe)->d, 33.7, 1e-3);
  EXPECT_NEAR(SteelOf(defaults, SteelId::Heel)->d, 36.2, 1e-3);
}

// The method's key 27 x 27 cm with passive resistance counted: Pp = 0.228662
// (stability tests); 1.6 Pp = 0.365859 at 2 x 0.27/3 = 0.18 below the root:
// Mu = 0.065855. h = 27, d = 27 - 8.3 = 18.7 cm. Neglected, the key is not designed.
TEST(PracticeCheckMembers, TheKeyUnderItsPassivePressure) {
  const PracticeCheck counted = CheckWith({{box::kBaseFriction, "0.2"}}, {{"passive", "counted"}});
  const SteelRow* key = SteelOf(counted, SteelId::Key);
  ASSERT_NE(key, nullptr);
  EXPECT_NEAR(key->Vu, 0.365859, 1e-5);
  EXPECT_NEAR(key->Mu, 0.065855, 1e-5);
  EXPECT_NEAR(key->d, 18.7, 1e-9);
  EXPECT_NE(RowOf(counted, PracticeCheckId::KeyFlexure), nullptr);
  EXPECT_NE(RowOf(counted, PracticeCheckId::KeyShear), nullptr);
  const PracticeCheck neglected = CheckWith({{box::kBaseFriction, "0.2"}});
  EXPECT_EQ(SteelOf(neglected, SteelId::Key), nullptr);
  EXPECT_EQ(RowOf(neglected, PracticeCheckId::KeyFlexure), nullptr);
}

// Every check whose inputs exist, in the order, with its clause.
TEST(PracticeCheckMembers, EveryCheckInItsOrder) {
  const PracticeCheck check = CheckWith({{box::kBaseFriction, "0.2"}}, {{"passive", "counted"}});
  const PracticeCheckId order[] = {
      PracticeCheckId::Dimensions,  PracticeCheckId::Overturning,   PracticeCheckId::Sliding,
      PracticeCheckId::MiddleThird, PracticeCheckId::Bearing,       PracticeCheckId::StemFlexure,
      PracticeCheckId::StemShear,   PracticeCheckId::StemAnchorage, PracticeCheckId::HeelFlexure,
      PracticeCheckId::HeelShear,   PracticeCheckId::HeelAnchorage, PracticeCheckId::ToeFlexure,
      PracticeCheckId::ToeShear,    PracticeCheckId::ToeAnchorage,  PracticeCheckId::KeyFlexure,
      PracticeCheckId::KeyShear};
  ASSERT_EQ(check.rows.size(), std::size(order));
  for (std::size_t i = 0; i < check.rows.size(); ++i) {
    EXPECT_EQ(check.rows[i].id, order[i]) << i;
    EXPECT_FALSE(check.rows[i].clause.empty()) << i;
  }
  EXPECT_EQ(RowOf(check, PracticeCheckId::Overturning)->clause, "IBC 2021 §1807.2.3");
  // The steel table: the four flexural steels, then the stem's and the footing's shrinkage steel.
  ASSERT_EQ(check.steel.size(), 8u);
  EXPECT_EQ(check.steel[0].id, SteelId::Stem);
  EXPECT_EQ(check.steel[3].id, SteelId::Key);
}

// A resultant that leaves the base: bearing fails with no qmax, the heel and
// the toe fail with no figure; e is still shown. The default wall on a 120 cm
// footing with a toe of 40: heel = 1.2 - 0.4 - 0.42 = 0.38; weights stem 2.7216 at
// 0.55, 0.54432 at 0.74, soil on back 0.38556 at 0.78, footing 1.2096 at 0.6, soil
// on heel 0.38 x 3.78 x 1.7 = 2.441880 at 0.82 + 0.19 = 1.01: V = 7.302960, MR =
// 1.49688 + 0.402797 + 0.300737 + 0.72576 + 2.466299 = 5.392473; e = 0.6 - (5.392473
// - 5.688515)/7.302960 = 0.640537 >= B/2 = 0.6.
TEST(PracticeCheckMembers, AResultantOffTheBaseLeavesBearingHeelAndToeWithoutFigures) {
  const PracticeCheck check = CheckWith({}, {{"B_check_cm", "120"}, {"toe_check_cm", "40"}});
  ASSERT_EQ(check.outcome, CheckOutcome::Failed) << check.notice;
  EXPECT_NEAR(check.stability.e, 0.640537, kHandTolerance);
  EXPECT_TRUE(check.stability.resultantLeaves);
  const PracticeCheckRow* bearing = RowOf(check, PracticeCheckId::Bearing);
  EXPECT_EQ(bearing->verdict, PracticeVerdict::Failed);
  EXPECT_TRUE(std::isnan(bearing->demand));
  for (const PracticeCheckId id : {PracticeCheckId::HeelFlexure, PracticeCheckId::HeelShear,
                                   PracticeCheckId::ToeFlexure, PracticeCheckId::ToeShear}) {
    EXPECT_EQ(RowOf(check, id)->verdict, PracticeVerdict::Failed);
    EXPECT_TRUE(std::isnan(RowOf(check, id)->demand));
  }
  // The reason names the resultant and its e against B/2 = 0.6.
  EXPECT_EQ(
      RowOf(check, PracticeCheckId::HeelFlexure)->note,
      "برآیند بارهای بهره‌برداری از زیر پی بیرون می‌افتد: |e| = 0.641 m >= B/2 = 0.6 m؛ "
      "فشار خاک زیر پی و نیروهای این بخش محاسبه نمی‌شوند");
  const auto cells = CheckBatchCells(check);
  EXPECT_EQ(cells[4], "0.641");  // e_m
  EXPECT_EQ(cells[5], "");       // qmax_kgcm2
  EXPECT_EQ(cells[8], "");       // heel_As
}

// In an earthquake with water at 2 m the service resultants stay within the
// default base (B = 2.52), but the factored 0.9 D + 1.0 E + 1.6 H one, its
// uplift and water at 1.6 and the weights at 0.9, leaves: the heel and the toe
// say so, naming the combination, and that the service resultant is within.
TEST(PracticeCheckMembers, TheFactoredResultantThatLeavesIsNamed) {
  const PracticeCheck check = CheckWith({}, {{"kh", "0.15"}, {"hw", "2"}, {"gamma_sat", "2"}});
  EXPECT_FALSE(check.stability.resultantLeaves);
  EXPECT_FALSE(check.seismic.resultantLeaves);
  for (const PracticeCheckId id :
       {PracticeCheckId::HeelFlexure, PracticeCheckId::ToeShear, PracticeCheckId::HeelAnchorage}) {
    const std::string& note = RowOf(check, id)->note;
    EXPECT_EQ(
        note.find(
            "برآیند ترکیب بار ضریب‌دار U = 0.9 D + 1 E + 1.6 H از زیر پی بیرون "
            "می‌افتد: |eu| = "),
        0u)
        << note;
    EXPECT_NE(
        note.find(
            " m >= B/2 = 1.26 m، برآیند بارهای بهره‌برداری درون پی است؛ "),
        std::string::npos)
        << note;
  }
}

// Without an earthquake: the default wall on a 130 cm footing with a 40 cm
// toe keeps its service resultant within (e = 0.571 < B/2 = 0.65) but not
// its factored 1.2 D + 1.6 H + 1.6 L one, whose thrust grows by 1.6 and the
// weights by 1.2 only: the note names that combination.
TEST(PracticeCheckMembers, TheStaticFactoredResultantThatLeavesIsNamed) {
  const PracticeCheck check = CheckWith({}, {{"B_check_cm", "130"}, {"toe_check_cm", "40"}});
  EXPECT_FALSE(check.stability.resultantLeaves);
  const std::string& note = RowOf(check, PracticeCheckId::ToeFlexure)->note;
  EXPECT_EQ(
      note.find(
          "برآیند ترکیب بار ضریب‌دار U = 1.2 D + 1.6 H + 1.6 L از زیر پی بیرون "
          "می‌افتد: |eu| = "),
      0u)
      << note;
  EXPECT_NE(
      note.find(
          " m >= B/2 = 0.65 m، برآیند بارهای بهره‌برداری درون پی است؛ "),
      std::string::npos)
      << note;
}

}  // namespace

namespace {

// Member checks at their limits, on the default wall.
//
// Toe shear: Vu = 4.462158 t/m (above). The toe takes the minimum steel
// 7.56 cm2/m at d = 337 mm (its As for Mu = 3.10 t.m/m is 2.7 cm2/m even with
// f'c = 48 kg/cm2) in Ø14@20 = 7.696902 cm2/m: rho_w of the bars = 769.6902/
// (1000 x 337) = 0.00228395, rho_w^(1/3) = 0.131693. A footing takes
// lambda_s = 1 (13.2.6.2): phi Vc = 0.75 x 0.66 x 0.131693 x sqrt(f'c) x
// 337000 N = 2.240147 t/m x sqrt(f'c MPa). f'c = 40.6 kg/cm2 = 3.981500 MPa:
// phi Vc = 4.469920 >= 4.462158; f'c = 40.3 kg/cm2 = 3.952080 MPa: phi Vc =
// 4.453375 < 4.462158. With footing_size_effect applied, lambda_s =
// sqrt(2/(1 + 0.004 x 337)) = 0.922924: 2.067485 x sqrt(f'c); 47.6 kg/cm2 =
// 4.667965 MPa gives 4.466900, passing; 47.4 = 4.648352 MPa gives 4.457506,
// failing.
//
// Stem flexure: Mu = 6.635084 t.m/m = 65.068e6 N.mm whatever the stem's
// thickness; the root is real while d^2 >= 2 Mu/(0.9 x 0.85 x 20.594 x 1000),
// d >= 90.886 mm. A stem 14 cm at its top and 15.0 at its base (d = 92 mm) has
// a real root; 14.8 (d = 90 mm) has none: no As, no bars, its shear not computed.
TEST(PracticeCheckMembers, MemberChecksJustPassAndJustFail) {
  const VerdictCase cases[] = {
      {"toe shear passes",
       {{box::kConcreteStrength, "40.6"}},
       {},
       PracticeCheckId::ToeShear,
       PracticeVerdict::Passed},
      {"toe shear fails",
       {{box::kConcreteStrength, "40.3"}},
       {},
       PracticeCheckId::ToeShear,
       PracticeVerdict::Failed},
      {"toe shear with the size effect passes",
       {{box::kConcreteStrength, "47.6"}},
       {{"footing_size_effect", "applied"}},
       PracticeCheckId::ToeShear,
       PracticeVerdict::Passed},
      {"toe shear with the size effect fails",
       {{box::kConcreteStrength, "47.4"}},
       {{"footing_size_effect", "applied"}},
       PracticeCheckId::ToeShear,
       PracticeVerdict::Failed},
      {"the stem's root real: shear computed",
       {},
       {{"stem_top_cm", "14"}, {"stem_base_cm", "15"}},
       PracticeCheckId::StemShear,
       PracticeVerdict::Passed},
      {"the stem's root negative: flexure fails",
       {},
       {{"stem_top_cm", "14"}, {"stem_base_cm", "14.8"}},
       PracticeCheckId::StemFlexure,
       PracticeVerdict::Failed},
      {"the stem's root negative: no shear",
       {},
       {{"stem_top_cm", "14"}, {"stem_base_cm", "14.8"}},
       PracticeCheckId::StemShear,
       PracticeVerdict::NotComputed},
  };
  ExpectVerdicts(cases);
  const PracticeCheck thin = CheckWith({}, {{"stem_top_cm", "14"}, {"stem_base_cm", "14.8"}});
  const auto cells = CheckBatchCells(thin);
  EXPECT_EQ(cells[6], "");  // stem_As
  EXPECT_EQ(cells[7], "");  // stem_bars
  EXPECT_NE(cells[1].find("stem_flexure"), std::string::npos);
  EXPECT_EQ(cells[1].find("stem_shear"), std::string::npos);
}

}  // namespace

namespace {

// The heel under a backfill sloping at 15 degrees (the stability tests'
// figures: wedge 0.433740 at 2.06, Pa = 5.268128 inclined at 15, its vertical
// part 1.363492 at x = 2.52, horizontal 5.088620 at 1.523257).
// sum Vu = 1.2 x 14.722140 + 1.6 x 1.363492 = 19.848155; MRu = 1.2 x 23.204048 +
// 1.6 x 1.363492 x 2.52 = 33.342456; MOu = 1.6 x 7.751275 = 12.402040; eu = 1.26
// - 20.940416/19.848155 = 0.204969: qu(1.26) = 7.876252, qu(2.52) = 4.032469; up
// (7.876252 + 4.032469)/2 x 1.26 = 7.502494 at 0.562218 from the face.
// Down: the wedge over the heel, u from s = 0.12 to Lb = 1.38 from the stem's top
// back corner, 1.7 x tan15 x (1.38^2 - 0.12^2)/2 = 0.430460 with a moment about
// the face of 1.7 x tan15 x ((1.38^3 - 0.12^3)/3 - 0.12 x (1.38^2 - 0.12^2)/2) =
// 0.347123; 1.2 x (1.27008 + 8.09676 + 0.430460) + 1.6 x 1.363492 = 13.938347,
// its moment 1.2 x (9.36684 x 0.63 + 0.347123) + 1.6 x 1.363492 x 1.26 = 10.246678.
// Vu = 13.938347 - 7.502494 = 6.435853; Mu = 10.246678 - 7.502494 x 0.562218 =
// 6.028639.
TEST(PracticeCheckMembers, TheHeelUnderASlopingBackfillByHand) {
  const PracticeCheck check = CheckWith({}, {{"beta", "15"}});
  const SteelRow* heel = SteelOf(check, SteelId::Heel);
  ASSERT_NE(heel, nullptr);
  EXPECT_NEAR(heel->Mu, 6.028639, kHandTolerance);
  EXPECT_NEAR(heel->Vu, 6.435853, kHandTolerance);
}

}  // namespace
