#include "design/section_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/messages.h"
#include "design/notices.h"

namespace {

const Materials kDefaults{210, 4000};

// A shear that makes vu land exactly on vc (fc = 100 makes vc = 0.53 x 10).
double ShearAtTheLimit(double d, const Materials& materials) {
  const double vc = 0.53 * std::sqrt(static_cast<double>(materials.fc));
  double Vu = vc * (85 * d);
  while (Vu / (85 * d) > vc) Vu = std::nextafter(Vu, 0.0);
  while (Vu / (85 * d) < vc) Vu = std::nextafter(Vu, HUGE_VAL);
  return Vu;
}

TEST(SectionShear, AStressEqualToTheAllowablePassesTheNextFails) {
  const Materials materials{100, 4000};
  const double d = 29.5;
  const double Vu = ShearAtTheLimit(d, materials);
  ASSERT_EQ(Vu / (85 * d), 0.53 * 10);
  EXPECT_EQ(CheckSectionShear(Vu, d, materials).verdict, SectionVerdict::Passes);
  double excess = std::nextafter(Vu, HUGE_VAL);
  while (!(excess / (85 * d) > 0.53 * 10)) excess = std::nextafter(excess, HUGE_VAL);
  EXPECT_EQ(CheckSectionShear(excess, d, materials).verdict, SectionVerdict::Fails);
}

TEST(SectionFlexure, NoMomentNeedsNoSteel) {
  const FlexureDesign f = DesignSectionFlexure(0, 35.5, kDefaults);
  EXPECT_EQ(f.verdict, SectionVerdict::Passes);
  EXPECT_EQ(f.rhoMin, 0);
  EXPECT_EQ(f.As, 0);
}

// Between 14/fy / 1.33 and 14/fy the code minimum governs, in single
// precision: rho x 100 is the float product of 14/4000 and 100, the float
// just above 0.35 (one above the float nearest 0.35).
TEST(SectionFlexure, TheCodeMinimumIsSinglePrecision) {
  const double d = 30;
  const FlexureDesign f = DesignSectionFlexure(9720, d, kDefaults);
  ASSERT_EQ(f.verdict, SectionVerdict::Passes);
  EXPECT_EQ(f.rho, static_cast<double>(14.0f / 4000.0f));
  EXPECT_EQ(f.As, static_cast<double>(std::nextafter(0.35f, 1.0f)) * d);
  EXPECT_GT(f.As, 0.35 * d);
}

TEST(SectionFlexure, TooLargeAMomentCannotBeReinforced) {
  // No real steel ratio at all: the radicand is negative.
  EXPECT_EQ(DesignSectionFlexure(1e6, 20, kDefaults).verdict, SectionVerdict::Fails);
  // A real ratio, but above three quarters of the balanced one.
  const FlexureDesign f = DesignSectionFlexure(45000, 30, kDefaults);
  EXPECT_GE(f.radicand, 0);
  EXPECT_GE(f.rho, f.rhoMax);
  EXPECT_EQ(f.verdict, SectionVerdict::Fails);
}

StageResult<SectionFigures> Design(const SectionLoads& loads, const Materials& materials,
                                   SectionId id = SectionId::Heel) {
  return DesignSection(id, loads, materials);
}

TEST(DesignSection, StopsWithTheMessageOfTheStepThatFails) {
  const SectionLoads passes{5000, 8000, 35.5};
  EXPECT_FALSE(Design(passes, kDefaults).Stopped());
  const SectionLoads shear{1e6, 8000, 35.5};
  EXPECT_EQ(Design(shear, kDefaults).stop, std::string(wall_text::MsgShear));
  EXPECT_EQ(Design(shear, kDefaults, SectionId::Toe).kind, StopKind::ToeShear);
  EXPECT_EQ(Design(shear, kDefaults, SectionId::Stem08).kind, StopKind::StemShear);
  const SectionLoads flexure{5000, 1e6, 35.5};
  EXPECT_EQ(Design(flexure, kDefaults).stop, std::string(wall_text::MsgFlexure));
  EXPECT_EQ(Design(flexure, kDefaults).kind, StopKind::HeelFlexure);
  // The failing section hands on its figures for the record.
  EXPECT_GT(Design(flexure, kDefaults).quantities.shear.vu, 0);
}

TEST(DesignSection, ASectionWithoutEffectiveDepthIsANotice) {
  const std::string thin = notice::MethodLimitNotice(MethodLimit::ThinSection);
  const std::string materials = notice::MethodLimitNotice(MethodLimit::SectionMaterials);
  for (const double d : {0.0, -6.5}) EXPECT_EQ(Design({100, 100, d}, kDefaults).stop, thin);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Design({100, 100, nan}, kDefaults).stop, thin);
  EXPECT_EQ(Design({100, 100, 30}, Materials{-1, 4000}).stop, materials);
  EXPECT_EQ(Design({100, 100, 30}, Materials{210, 0}).stop, materials);
  EXPECT_EQ(Design({100, 100, 30}, Materials{210, 0}).kind, StopKind::OutsideMethod);
  // A moment beyond what a double holds is the loads' doing, not the materials'.
  EXPECT_EQ(Design({100, 1e308, 30}, kDefaults).limit, MethodLimit::SectionLoads);
}

}  // namespace
