#pragma once

#include <gtest/gtest.h>

#include <string>

// Names a parameterised case after its `name` field, so a failure says which
// row of the table it was.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}
