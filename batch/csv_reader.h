#pragma once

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

  enum class Status { Record, End, Unclosed, LoneCarriageReturn, Unreadable };

  // The next record into `cells` (reusing its strings). An empty line is
  // skipped. Unclosed: a quoted cell runs to the end of the file.
  // LoneCarriageReturn: a CR outside quotes that ends no CRLF, as in a file
  // with the line ends of old Macintosh programs, which this reader does not
  // take for line ends.
  // Unreadable: the stream failed while reading.
  Status Next(std::vector<std::string>& cells);

  // The line on which the record last returned (or the failure) begins, 1-based.
  long RecordLine() const { return recordLine_; }

 private:
  bool ReadLine();

  std::istream& in_;
  std::string line_;
  long lineNumber_ = 0;
  long recordLine_ = 0;
};
