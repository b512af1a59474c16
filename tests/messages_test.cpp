#include "design/messages.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Characters (code points) of a UTF-8 text.
std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The lengths the message line has always had, blanks at both ends included.
TEST(Messages, KeepTheirExactLengths) {
  using namespace wall_text;
  EXPECT_EQ(Characters(MsgSizeFactor), 157u);
  EXPECT_EQ(Characters(MsgStability), 77u);
  EXPECT_EQ(Characters(MsgEccentricity), 78u);
  EXPECT_EQ(Characters(MsgShear), 41u);
  EXPECT_EQ(Characters(MsgFlexure), 54u);
  EXPECT_EQ(Characters(MsgComplete), 95u);
  EXPECT_EQ(Characters(MsgShearKey), 123u);
  EXPECT_EQ(Characters(LabelShearKey), 11u);
}

TEST(Messages, StabilityAndEccentricityDifferByOneBlank) {
  std::string stability(wall_text::MsgStability);
  const std::string eccentricity(wall_text::MsgEccentricity);
  const std::size_t split = eccentricity.find(' ', 12);  // after the first word
  EXPECT_EQ(stability.insert(split, " "), eccentricity);
}

// The Arabic yeh U+064A, never the Persian U+06CC, and the Persian kaf U+06A9.
TEST(Messages, UseArabicYehAndPersianKaf) {
  for (const std::string_view text : {wall_text::MsgComplete, wall_text::MsgShearKey}) {
    EXPECT_NE(text.find("\xD9\x8A"), std::string_view::npos);
    EXPECT_EQ(text.find("\xDB\x8C"), std::string_view::npos);
    EXPECT_NE(text.find("\xDA\xA9"), std::string_view::npos);
  }
}

}  // namespace
