#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

// Reads a CSV file (RFC 4180) one record at a time, so that a file of any
// length is read in the memory of its longest record. Cells may be quoted;
// a quoted cell may hold commas, doubled quotes and line ends. Records end
// at LF or CRLF. A byte-order mark at the very start is dropped.
class CsvReader {
 public:
  explicit CsvReader(std::istream& in) : in_(in) {}

  // A row of a stations table is a few hundred bytes; a record longer than
  // this is no row of one (a cell of a whole file, a quote left open in a
  // large table), and is not read whole into memory.
  static constexpr std::size_t kLongestRecord = 1024 * 1024;  // bytes

  enum class Status { Record, End, Unclosed, LoneCarriageReturn, TooLong, Unreadable };

  // The next record into `cells` (reusing its strings). An empty line is
  // skipped. Unclosed: a quoted cell runs to the end of the file.
  // LoneCarriageReturn: a CR outside quotes that ends no CRLF, as in a file
  // with the line ends of old Macintosh programs, which this reader does not
  // take for line ends.
  // TooLong: the record runs past kLongestRecord bytes; no more of it is read.
  // Unreadable: the stream failed while reading.
  Status Next(std::vector<std::string>& cells);

  // The line on which the record last returned (or the failure) begins, 1-based.
  long RecordLine() const { return recordLine_; }

 private:
  enum class Line { Read, End, TooLong };
  // The next line into line_, without its LF, if it is no longer than `room`.
  Line ReadLine(std::size_t room);

  std::istream& in_;
  std::string line_;
  long lineNumber_ = 0;
  long recordLine_ = 0;
};
