#include <gtest/gtest.h>

#include "tests/design_search_fixture.h"

namespace {

TEST(DesignSearch, TheDefaultsGiveAWallOnTheGrid) {
  const DesignResult result = DesignToCurrentPractice(SearchInputWith({}, {}, 20));
  ASSERT_EQ(result.outcome, DesignOutcome::Complete) << result.notice;
  for (bool free : result.free) EXPECT_TRUE(free);
}

}  // namespace
