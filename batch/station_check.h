#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "batch/check_cells.h"
#include "design/design_record.h"
#include "practice_check/check_data.h"
#include "practice_check/practice_check.h"

// The check to current practice in a stations table (--check): the check's
// data come from optional columns named by their keys in kCheckData
// ("B_check_cm", "beta", "passive", ...), an empty cell or a missing column
// meaning the datum's default, and its results go to the columns of
// kCheckBatchColumns.

// A datum that has no column.
inline constexpr std::size_t kNoCheckColumn = static_cast<std::size_t>(-1);

// Where each of the check's data stands in a header row.
struct CheckColumns {
  std::array<std::size_t, kCheckData.size()> index{};  // in kCheckData order, or kNoCheckColumn
  std::string problem;                                 // empty unless a datum has two columns
};

// Finds the check's optional columns by name (blanks around a name do not count).
CheckColumns FindCheckColumns(const std::vector<std::string>& header);

// The check's data of one station: the row's cells of those columns, as
// written (numbers with the point), "" for a column not there.
void CheckTextsOf(const std::vector<std::string>& row, const CheckColumns& columns,
                  CheckDataTexts& texts);

// The check of one station: its data are the row's cells of those columns,
// as written (numbers with the point), and `cells` get the check's figures
// for the row. `texts` is scratch memory kept from one station to the next.
void CheckStation(const DesignRecord& record, const std::vector<std::string>& row,
                  const CheckColumns& columns, CheckDataTexts& texts,
                  std::array<std::string, kCheckBatchColumns.size()>& cells);
