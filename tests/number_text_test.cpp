#include "design/number_text.h"

#include <gtest/gtest.h>

TEST(NumberText, Placeholder) { EXPECT_EQ(AreaText(7.125, NumberFormat{}), "7.12  cm2/m"); }
