#include "batch/csv_reader.h"

#include <algorithm>
#include <string>

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

}  // namespace

CsvReader::Line CsvReader::ReadLine(std::size_t room) {
  line_.clear();
  // Read byte by byte from the stream's buffer, as std::getline does, but
  // no further than `room`.
  std::streambuf& buffer = *in_.rdbuf();
  bool any = false;
  for (;;) {
    int c = 0;
    try {
      c = buffer.sbumpc();
    } catch (const std::ios_base::failure&) {
      // The buffer's own failure to read (a folder, an I/O error), which
      // std::getline, too, turns into the stream's bad state.
      in_.setstate(std::ios::badbit);
      return Line::End;
    }
    if (c == std::char_traits<char>::eof()) {
      in_.setstate(std::ios::eofbit);
      if (!any) return Line::End;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (line_.size() == room) return Line::TooLong;
    line_.push_back(static_cast<char>(c));
  }
  ++lineNumber_;
  if (lineNumber_ == 1 && line_.compare(0, 3, kBom) == 0) line_.erase(0, 3);
  return Line::Read;
}

CsvReader::Status CsvReader::Next(std::vector<std::string>& cells) {
  do {
    const Line read = ReadLine(kLongestRecord);
    if (read != Line::Read) {
      recordLine_ = lineNumber_ + 1;
      if (read == Line::TooLong) return Status::TooLong;
      return in_.bad() ? Status::Unreadable : Status::End;
    }
  } while (line_.empty() || line_ == "\r");
  recordLine_ = lineNumber_;
  std::size_t recordSize = line_.size() + 1;  // with its line end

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
      const Line read = ReadLine(kLongestRecord - std::min(recordSize, kLongestRecord));
      if (read == Line::TooLong) return Status::TooLong;
      if (read == Line::End) return in_.bad() ? Status::Unreadable : Status::Unclosed;
      recordSize += line_.size() + 1;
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
