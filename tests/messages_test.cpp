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

// The lengths the messages were first written with, blanks at both ends
// included: the texts are kept as they were.
TEST(Messages, KeepTheirFirstTextsWhole) {
  using namespace wall_text;
  EXPECT_EQ(Characters(MsgSizeFactor.AsWritten()), 157u);
  EXPECT_EQ(Characters(MsgStability.AsWritten()), 77u);
  EXPECT_EQ(Characters(MsgEccentricity.AsWritten()), 78u);
  EXPECT_EQ(Characters(MsgShear.AsWritten()), 41u);
  EXPECT_EQ(Characters(MsgFlexure.AsWritten()), 54u);
  EXPECT_EQ(Characters(MsgComplete.AsWritten()), 95u);
  EXPECT_EQ(Characters(MsgShearKey.AsWritten()), 123u);
  EXPECT_EQ(Characters(LabelShearKey.AsWritten()), 11u);
  // First written with the Arabic yeh U+064A, never the Persian U+06CC,
  // beside the Persian kaf U+06A9.
  for (const std::string_view text : {MsgComplete.AsWritten(), MsgShearKey.AsWritten()}) {
    EXPECT_NE(text.find("\xD9\x8A"), std::string_view::npos);
    EXPECT_EQ(text.find("\xDB\x8C"), std::string_view::npos);
    EXPECT_NE(text.find("\xDA\xA9"), std::string_view::npos);
  }
}

// Overturning and bearing were first written «لطفابا», the middle third
// «لطفا با»: parted, the three read alike.
TEST(Messages, StabilityAndEccentricityReadAlikeOnceParted) {
  std::string stability(wall_text::MsgStability.AsWritten());
  const std::string eccentricity(wall_text::MsgEccentricity.AsWritten());
  const std::size_t split = eccentricity.find(' ', 12);  // after the first word
  EXPECT_EQ(stability.insert(split, " "), eccentricity);
  EXPECT_EQ(wall_text::MsgStability, wall_text::MsgEccentricity.View());
}

// What the message lines show, typed by hand in Persian letters.
TEST(Messages, ShowPersianLettersAndBlanks) {
  using namespace wall_text;
  EXPECT_EQ(MsgStability.View(),
            "          لطفا با افزایش ضریب ضخامت پایه و یا طول پایه قدری افزایش داده شود  ");
  EXPECT_EQ(MsgShearKey.View(),
            "          لطفا یک زبانه برشی برای شالوده منظور گردد میلگرد ریشه دیوار به همراه "
            "میلگردهای حرارتی در داخل زبانه ادامه یابند  ");
  EXPECT_EQ(LabelShearKey.View(), "زبانه برشی ");
  EXPECT_EQ(kWallLabel.View(), "  دیوار");
  EXPECT_EQ(kSurchargeName.View(), "سربار وارده روی سطح خاکریز پشت دیوار");
  EXPECT_EQ(kAllowablePressureName.View(), "فشار مجاز خاک زیر پایه qa");
}

}  // namespace
