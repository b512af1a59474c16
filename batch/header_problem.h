#pragma once

#include <string>
#include <string_view>
#include <vector>

// What makes a header row unusable before its columns are looked for: the
// semicolons of a spreadsheet's "CSV" where a comma belongs, or an input
// column that the results would repeat. "" when neither; else the problem,
// in English for standard error.
//   header: the header row's cells; outputs: the result columns of the run
std::string HeaderProblem(const std::vector<std::string>& header,
                          const std::vector<std::string_view>& outputs);
