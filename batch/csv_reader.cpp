#include "batch/csv_reader.h"

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

}  // namespace

bool CsvReader::ReadLine() {
  if (!std::getline(in_, line_)) return false;
  ++lineNumber_;
  if (lineNumber_ == 1 && line_.compare(0, 3, kBom) == 0) line_.erase(0, 3);
  return true;
}

CsvReader::Status CsvReader::Next(std::vector<std::string>& cells) {
  do {
    if (!ReadLine()) {
      recordLine_ = lineNumber_ + 1;
      return in_.bad() ? Status::Unreadable : Status::End;
    }
  } while (line_.empty() || line_ == "\r");
  recordLine_ = lineNumber_;

  std::size_t count = 0;
  const auto newCell = [&]() -> std::string& {
    if (count == cells.size()) cells.emplace_back();
    std::string& cell = cells[count++];
    cell.clear();
    return cell;
  };
  std::string* cell = &newCell();
  bool quoted = false;  // inside a quoted cell
  std::size_t pos = 0;
  for (;;) {
    if (pos == line_.size()) {
      if (!quoted) break;
      // A line end inside quotes belongs to the cell; the record goes on.
      if (!ReadLine()) {
        return in_.bad() ? Status::Unreadable : Status::Unclosed;
      }
      cell->push_back('\n');
      pos = 0;
      continue;
    }
    const char c = line_[pos++];
    if (quoted) {
      if (c != '"') {
        cell->push_back(c);
      } else if (pos < line_.size() && line_[pos] == '"') {
        cell->push_back('"');
        ++pos;
      } else {
        quoted = false;
      }
    } else if (c == ',') {
      cell = &newCell();
    } else if (c == '"' && cell->empty()) {
      quoted = true;
    } else if (c == '\r') {
      // Only the CR of a CRLF line end is taken.
      if (pos != line_.size()) return Status::LoneCarriageReturn;
    } else {
      cell->push_back(c);
    }
  }
  cells.resize(count);
  return Status::Record;
}
