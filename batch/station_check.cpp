#include "batch/station_check.h"

#include "batch/station_columns.h"

CheckColumns FindCheckColumns(const std::vector<std::string>& header) {
  CheckColumns columns;
  columns.index.fill(kNoCheckColumn);
  for (std::size_t column = 0; column < header.size(); ++column) {
    const std::string_view name = TrimmedColumnName(header[column]);
    const std::size_t datum = CheckDatumIndex(name);
    if (datum == kCheckData.size()) continue;
    if (columns.index[datum] != kNoCheckColumn) {
      columns.problem = "the column " + std::string(name) + " is repeated";
      return columns;
    }
    columns.index[datum] = column;
  }
  return columns;
}

void CheckTextsOf(const std::vector<std::string>& row, const CheckColumns& columns,
                  CheckDataTexts& texts) {
  for (std::size_t i = 0; i < kCheckData.size(); ++i) {
    const std::size_t column = columns.index[i];
    if (column == kNoCheckColumn) {
      texts[i].clear();
    } else {
      texts[i] = row[column];
    }
  }
}

void CheckStation(const DesignRecord& record, const std::vector<std::string>& row,
                  const CheckColumns& columns, CheckDataTexts& texts,
                  std::array<std::string, kCheckBatchColumns.size()>& cells) {
  CheckTextsOf(row, columns, texts);
  // The batch writes no formula: only the figures and the bars.
  cells = CheckBatchCells(
      CheckToCurrentPractice(record, texts, NumberFormat{}, CheckFormulas::Omitted));
}
