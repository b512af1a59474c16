#include "batch/header_problem.h"

#include <algorithm>

#include "batch/station_columns.h"

std::string HeaderProblem(const std::vector<std::string>& header,
                          const std::vector<std::string_view>& outputs) {
  // A spreadsheet set to a locale with the decimal comma saves its "CSV"
  // with semicolons: the whole header is then one cell.
  if (header.size() == 1 && header[0].find(';') != std::string::npos) {
    return "the header is one cell holding semicolons: the separator must be a comma (save the "
           "table as CSV with the comma as separator and the point as decimal mark)";
  }
  // The results are written after the input cells: a column of the same
  // name would stand twice in them, and a reader would take the first.
  for (const std::string& cell : header) {
    const std::string_view name = TrimmedColumnName(cell);
    if (std::find(outputs.begin(), outputs.end(), name) != outputs.end()) {
      return "the column " + std::string(name) +
             " is named like a column of the results; rename it";
    }
  }
  return {};
}
