// The diameter list's items: each caption as the list shows it, tied to the
// diameter the bar calculator takes for that item.
#include "bars/bar_diameters.h"

#include <gtest/gtest.h>

#include <string>

#include "bars/bar_calculator.h"
#include "design/box_names.h"
#include "tests/recording_boxes.h"

namespace {

// The list's sixteen captions in their order, blanks as they stand (two
// blanks before 10 but three before 14; 30 with a blank after it).
constexpr const char* kCaptions[] = {"    Ø   8",  "    Ø  10",  "    Ø  12",   "    Ø   14",
                                     "    Ø  16",  "    Ø   18", "     Ø  20",  "     Ø  22",
                                     "    Ø   25", "     Ø  28", "      Ø 30 ", "      Ø 32",
                                     "     Ø  34", "     Ø  36", "     Ø  38",  "     Ø  40"};

// The whole number a caption shows, mm.
int DiameterInCaption(const std::string& caption) {
  const std::size_t digits = caption.find_first_of("0123456789");
  return std::stoi(caption.substr(digits));
}

TEST(BarDiameters, EachCaptionIsTheDiameterTheCalculatorTakes) {
  ASSERT_EQ(kBarDiameterItems.size(), std::size(kCaptions));
  for (std::size_t i = 0; i < std::size(kCaptions); ++i) {
    SCOPED_TRACE(kCaptions[i]);
    EXPECT_EQ(kBarDiameterItems[i].caption, kCaptions[i]);
    EXPECT_EQ(kBarDiameterCaptions[i], kCaptions[i]);
    const int mm = DiameterInCaption(kCaptions[i]);
    EXPECT_EQ(kBarDiameters[i], mm);
    EXPECT_EQ(DiameterAt(static_cast<int>(i)), mm);
    EXPECT_EQ(DiameterIndex(mm), static_cast<int>(i));
    // The calculator's arrangement names the caption's bar: 5 cm2/m at the
    // defaults gives a spacing for every diameter, "T14 @30cm  C/C".
    RecordingBoxes boxes = RecordingBoxes::WithDefaults();
    boxes.selectedIndex = static_cast<int>(i);
    RunBarCalculator(boxes, NumberFormat{});
    EXPECT_EQ(boxes.Text(box::kBarArrangement).rfind("T" + std::to_string(mm) + " @", 0), 0u)
        << boxes.Text(box::kBarArrangement);
  }
}

}  // namespace
