#pragma once

#include <string>
#include <string_view>
#include <vector>

// What makes a header row unusable before its columns are looked for: the
// semicolons of a spreadsheet's "CSV" where a comma belongs, an input
// column that the results would repeat, or a column named like a datum's
// but for case, blanks, "_", "-" or a unit suffix ("KH" for kh, "B_check"
// for B_check_cm). "" when none; else the problem, in English for standard
// error.
//   header: the header row's cells; outputs: the result columns of the run
std::string HeaderProblem(const std::vector<std::string>& header,
                          const std::vector<std::string_view>& outputs);

// The known input column (a design datum's or the check's) that `name`
// differs from only in case, blanks, "_", "-" or a unit suffix added or
// dropped; "" when it names one exactly or none.
std::string NearMissColumn(std::string_view name);
