#include "batch/batch_run.h"

#include <string_view>
#include <vector>

#include "batch/csv_reader.h"
#include "batch/csv_writer.h"
#include "batch/design_cells.h"
#include "batch/header_problem.h"
#include "batch/station_check.h"
#include "batch/station_columns.h"
#include "batch/station_design.h"
#include "design/utf8_text.h"

namespace {

bool Fail(BatchFailure& failure, long line, std::string problem) {
  failure.line = line;
  failure.problem = std::move(problem);
  return false;
}

// What a reader's failure means for the table.
bool ReadFailure(CsvReader::Status status, long line, BatchFailure& failure) {
  switch (status) {
    case CsvReader::Status::Unclosed:
      return Fail(failure, line, "a quoted cell is not closed before the end of the file");
    case CsvReader::Status::LoneCarriageReturn:
      return Fail(failure, line,
                  "a carriage return (CR) without a line feed: save the table with LF or CRLF "
                  "line ends");
    case CsvReader::Status::TooLong:
      return Fail(failure, line,
                  "the record is longer than " + std::to_string(CsvReader::kLongestRecord) +
                      " bytes (1 MiB), which no row of walls comes near: is a quote left open?");
    case CsvReader::Status::Unreadable:
      return Fail(failure, line, "the file cannot be read");
    case CsvReader::Status::End:
    case CsvReader::Status::Record:
      break;
  }
  return true;
}

// A cell that is not UTF-8 would be copied into the results as it is, and
// no spreadsheet reads them alike: the file is refused, at the record.
bool AllUtf8(const std::vector<std::string>& cells) {
  for (const std::string& cell : cells) {
    if (!IsUtf8(cell)) return false;
  }
  return true;
}

constexpr const char* kNotUtf8 = "the text is not UTF-8 (save the table as CSV UTF-8)";

// The input cells as they were, each followed by the comma of the next.
void AppendInputCells(std::string& line, const std::vector<std::string>& cells) {
  for (const std::string& cell : cells) {
    AppendCsvCell(line, cell);
    line.push_back(',');
  }
}

// The result columns of a run, in order, as its header names them.
std::vector<std::string_view> OutputColumns(const BatchOptions& options) {
  std::vector<std::string_view> columns{"outcome"};
  for (const StationResultColumn& result : kStationResults) columns.push_back(result.column);
  if (options.smallestK) columns.push_back("smallest_k");
  columns.push_back("warnings");
  if (options.check)
    columns.insert(columns.end(), kCheckBatchColumns.begin(), kCheckBatchColumns.end());
  if (options.design)
    columns.insert(columns.end(), kDesignBatchColumns.begin(), kDesignBatchColumns.end());
  columns.push_back("notice");
  return columns;
}

// Cells of a row, each after a comma.
template <std::size_t N>
void AppendCells(std::string& line, const std::array<std::string, N>& cells) {
  for (const std::string& cell : cells) {
    line.push_back(',');
    AppendCsvCell(line, cell);
  }
}

// The design of one station to current practice: it needs the eleven data
// read, not a run of the method (a row the method stops is designed too).
std::array<std::string, kDesignBatchColumns.size()> DesignStationToPractice(
    const DesignRecord& record, const std::vector<std::string>& row, const CheckColumns& columns) {
  if (record.stop == StopKind::InvalidInput) {
    DesignResult refused;
    refused.outcome = DesignOutcome::Data;
    return DesignBatchCells(refused);
  }
  DesignSearchInput input;
  input.inputs = record.inputs;
  CheckTextsOf(row, columns, input.texts);
  return DesignBatchCells(DesignToCurrentPractice(input));
}

void EndLine(std::string& line, std::ostream& out) {
  line.push_back('\n');
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace

bool RunBatch(std::istream& in, std::ostream& out, const BatchOptions& options,
              BatchFailure& failure) {
  CsvReader reader(in);
  std::vector<std::string> cells;
  CsvReader::Status status = reader.Next(cells);
  if (status == CsvReader::Status::End) {
    return Fail(failure, reader.RecordLine(), "there is no header row");
  }
  if (status != CsvReader::Status::Record) {
    return ReadFailure(status, reader.RecordLine(), failure);
  }
  if (!AllUtf8(cells)) return Fail(failure, reader.RecordLine(), kNotUtf8);
  const std::vector<std::string_view> outputs = OutputColumns(options);
  if (const std::string problem = HeaderProblem(cells, outputs); !problem.empty())
    return Fail(failure, reader.RecordLine(), problem);
  const StationColumns columns = FindStationColumns(cells);
  if (!columns.problem.empty()) return Fail(failure, reader.RecordLine(), columns.problem);
  CheckColumns checkColumns;
  if (options.check || options.design) {
    checkColumns = FindCheckColumns(cells);
    if (!checkColumns.problem.empty())
      return Fail(failure, reader.RecordLine(), checkColumns.problem);
  }
  const std::size_t width = cells.size();

  std::string line;
  AppendInputCells(line, cells);
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (i > 0) line.push_back(',');
    line += outputs[i];
  }
  EndLine(line, out);

  MemoryBoxes boxes;
  StationResult result;
  std::array<std::string_view, kStationInputCount> inputs;
  CheckDataTexts checkTexts;
  std::array<std::string, kCheckBatchColumns.size()> checkCells;
  while ((status = reader.Next(cells)) == CsvReader::Status::Record) {
    if (cells.size() != width) {
      return Fail(failure, reader.RecordLine(),
                  "the row has " + std::to_string(cells.size()) + " cells, the header " +
                      std::to_string(width));
    }
    if (!AllUtf8(cells)) return Fail(failure, reader.RecordLine(), kNotUtf8);
    for (std::size_t i = 0; i < kStationInputCount; ++i) inputs[i] = cells[columns.index[i]];
    DesignStation(inputs, options.smallestK, boxes, result);

    line.clear();
    AppendInputCells(line, cells);
    line += result.outcome;
    for (const std::string& number : result.numbers) {
      line.push_back(',');
      AppendCsvCell(line, number);
    }
    if (options.smallestK) {
      line.push_back(',');
      line += result.smallestK;
    }
    line.push_back(',');
    line += result.warnings;  // short names and semicolons: never quoted
    if (options.check) {
      CheckStation(result.record, cells, checkColumns, checkTexts, checkCells);
      AppendCells(line, checkCells);
    }
    if (options.design)
      AppendCells(line, DesignStationToPractice(result.record, cells, checkColumns));
    line.push_back(',');
    AppendCsvCell(line, result.notice);
    EndLine(line, out);
    if (!out) return Fail(failure, reader.RecordLine(), "the results cannot be written");
  }
  if (!ReadFailure(status, reader.RecordLine(), failure)) return false;
  out.flush();
  if (!out) return Fail(failure, reader.RecordLine(), "the results cannot be written");
  return true;
}
