#pragma once

#include <string>
#include <string_view>

// Appends one cell of a CSV record to `line`: quoted, with its quotes
// doubled, only when it holds a comma, a quote or a line end (RFC 4180).
void AppendCsvCell(std::string& line, std::string_view cell);
