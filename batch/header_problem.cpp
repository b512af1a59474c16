#include "batch/header_problem.h"

#include <algorithm>
#include <cctype>

#include "batch/station_columns.h"
#include "design/design_data.h"
#include "practice_check/check_data.h"

namespace {

bool IsSeparator(char c) { return c == '_' || c == '-' || c == ' ' || c == '\t'; }

// A column's name as a slip of spelling leaves it the same: in lower case,
// without a unit suffix written after a separator ("_cm", " m") and
// without blanks, "_" and "-".
std::string SpellingKey(std::string_view name) {
  std::string lower;
  for (const char c : name)
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (const std::string_view unit : {"cm", "m"}) {
    if (lower.size() > unit.size() + 1 &&
        lower.compare(lower.size() - unit.size(), unit.size(), unit) == 0 &&
        IsSeparator(lower[lower.size() - unit.size() - 1])) {
      lower.resize(lower.size() - unit.size() - 1);
      break;
    }
  }
  lower.erase(std::remove_if(lower.begin(), lower.end(), IsSeparator), lower.end());
  return lower;
}

// Every input column a run reads, from the tables that name them: the
// design data and the check's data, whether or not the run checks.
std::vector<std::string_view> KnownInputColumns() {
  std::vector<std::string_view> names;
  for (const DesignDatum& datum : kDesignData) names.emplace_back(datum.symbol);
  for (const CheckDatum& datum : kCheckData) names.emplace_back(datum.key);
  return names;
}

}  // namespace

std::string NearMissColumn(std::string_view name) {
  const std::vector<std::string_view> known = KnownInputColumns();
  if (std::find(known.begin(), known.end(), name) != known.end()) return {};
  const std::string key = SpellingKey(name);
  for (const std::string_view column : known) {
    if (SpellingKey(column) == key) return std::string(column);
  }
  return {};
}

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
  // A datum's column misspelt would be copied as a note and the wall
  // designed or checked without it.
  for (const std::string& cell : header) {
    const std::string_view name = TrimmedColumnName(cell);
    if (const std::string known = NearMissColumn(name); !known.empty()) {
      return "the column " + std::string(name) + " differs from the column " + known +
             " only in case, blanks, _, - or a unit suffix; name it " + known +
             " if it holds that datum, else rename it";
    }
  }
  return {};
}
