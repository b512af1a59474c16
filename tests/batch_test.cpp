#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/check_cells.h"
#include "batch/csv_reader.h"
#include "batch/design_cells.h"
#include "batch/header_problem.h"
#include "batch/station_columns.h"
#include "design/messages.h"
#include "design/notices.h"
#include "practice_check/practice_check.h"
#include "tests/recording_boxes.h"

namespace {

// The window's defaults, column by column, in the table's own order.
const char* const kHeader = "H,gamma,fc,fy,qa,q,Df,phi,mu,k,c";
const std::vector<std::string> kColumns = {"H",  "gamma", "fc", "fy", "qa", "q",
                                           "Df", "phi",   "mu", "k",  "c"};
const std::map<std::string, std::string> kDefaults = {
    {"H", "3"},    {"gamma", "1.7"}, {"fc", "210"}, {"fy", "4000"}, {"qa", "2.4"}, {"q", "0"},
    {"Df", "1.2"}, {"phi", "35"},    {"mu", "0.6"}, {"k", "1"},     {"c", "0.2"},
};

std::string Row(const std::map<std::string, std::string>& changes) {
  std::string row;
  for (const std::string& column : kColumns) {
    if (!row.empty()) row += ',';
    const auto changed = changes.find(column);
    row += changed != changes.end() ? changed->second : kDefaults.at(column);
  }
  return row;
}

std::vector<std::vector<std::string>> Records(const std::string& csv) {
  std::istringstream in(csv);
  CsvReader reader(in);
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> cells;
  while (reader.Next(cells) == CsvReader::Status::Record) records.push_back(cells);
  return records;
}

struct Batch {
  bool ok = false;
  BatchFailure failure;
  std::string out;
};

Batch DesignTable(const std::string& csv, bool smallestK = false, bool check = false) {
  std::istringstream in(csv);
  std::ostringstream out;
  Batch batch;
  batch.ok = RunBatch(in, out, BatchOptions{smallestK, check}, batch.failure);
  batch.out = out.str();
  return batch;
}

// The twelve result cells: B, t, heel, toe, As heel, As toe, the three stem
// sections, the two horizontal steels, the key. "*" stands for a steel area
// that the run writes but no worked figure gives.
using Results = std::vector<std::string>;
const Results kNoResults(12, "");
// The defaults' worked figures: a footing 252 cm wide and 42 cm thick, heel
// 126 and toe 84 cm, 3.63 cm2/m in the heel, the stem 1.28, 4.72 and 8.67,
// horizontal steel 6 and 3; FSs about 4.05, so no key.
const Results kDefaultResults = {"252",  "42",   "126",  "84", "3.63", "*",
                                 "1.28", "4.72", "8.67", "6",  "3",    ""};

struct Station {
  const char* name;
  std::map<std::string, std::string> changes;
  std::string outcome;
  Results results;
  std::string notice;
  std::string warnings = "";  // the unit slips' short names
};

class BatchStation : public testing::TestWithParam<Station> {};

TEST_P(BatchStation, GivesTheOutcomeAndTheNumbersTheWindowShows) {
  const Station& station = GetParam();
  const Batch batch = DesignTable(std::string(kHeader) + "\n" + Row(station.changes) + "\n");
  ASSERT_TRUE(batch.ok) << batch.failure.problem;
  const auto records = Records(batch.out);
  ASSERT_EQ(records.size(), 2u);
  const std::vector<std::string>& cells = records[1];
  ASSERT_EQ(cells.size(), 11u + 1 + 12 + 1 + 1);
  EXPECT_EQ(cells[11], station.outcome);
  for (std::size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(records[0][12 + i]);
    if (station.results[i] == "*") {
      EXPECT_FALSE(cells[12 + i].empty());
    } else {
      EXPECT_EQ(cells[12 + i], station.results[i]);
    }
  }
  EXPECT_EQ(cells[cells.size() - 2], station.warnings);
  EXPECT_EQ(cells.back(), station.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, BatchStation,
    testing::Values(
        Station{"Defaults", {}, "complete", kDefaultResults, ""},
        // mu = 0.2 asks for a key of two thirds of t, 27 cm with the
        // single-precision total height.
        Station{"ShearKey",
                {{"mu", "0.2"}},
                "complete",
                {"252", "42", "126", "84", "3.63", "*", "1.28", "4.72", "8.67", "6", "3", "27"},
                ""},
        Station{"SizeFactor", {{"k", "5.01"}}, "size_factor", kNoResults, ""},
        Station{"Overturning",
                {{"q", "2"}, {"phi", "20"}, {"c", "0"}, {"k", "0.5"}},
                "overturning",
                kNoResults,
                ""},
        Station{
            "MiddleThird", {{"q", "1"}, {"phi", "20"}, {"c", "0"}}, "middle_third", kNoResults, ""},
        Station{"Bearing", {{"qa", "0.4"}}, "bearing", kNoResults, ""},
        Station{"HeelShear",
                {{"H", "10"}, {"k", "0.5"}, {"phi", "25"}, {"fc", "100"}, {"c", "0"}, {"qa", "10"}},
                "heel_shear",
                kNoResults,
                ""},
        Station{"HeelFlexure",
                {{"H", "2"}, {"k", "0.5"}, {"phi", "25"}, {"fc", "100"}, {"c", "0"}, {"qa", "10"}},
                "heel_flexure",
                kNoResults,
                ""},
        Station{"ToeShear",
                {{"H", "10"}, {"k", "0.5"}, {"phi", "25"}, {"fc", "300"}, {"c", "0"}, {"qa", "10"}},
                "toe_shear",
                kNoResults,
                ""},
        // A steel of 9000 kg/cm2 in 60 kg/cm2 concrete cannot be kept below
        // its largest ratio in the toe.
        Station{"ToeFlexure",
                {{"H", "1"},
                 {"gamma", "1.8"},
                 {"fc", "60"},
                 {"fy", "9000"},
                 {"qa", "10"},
                 {"Df", "0"},
                 {"phi", "15"},
                 {"k", "0.8"},
                 {"c", "0"}},
                "toe_flexure",
                kNoResults,
                "",
                "fy_high"},
        // The stem fails at 0.8 of its height: only the section at half
        // height has its steel.
        Station{"StemShear",
                {{"H", "10"}, {"k", "0.7"}, {"q", "1"}, {"phi", "25"}, {"fc", "300"}, {"qa", "10"}},
                "stem_shear",
                {"", "", "", "", "", "", "*", "", "", "", "", ""},
                ""},
        Station{"StemFlexure",
                {{"H", "2"}, {"k", "0.5"}, {"phi", "25"}, {"c", "0"}, {"qa", "10"}},
                "stem_flexure",
                {"", "", "", "", "", "", "*", "*", "", "", "", ""},
                ""},
        Station{"NotANumber",
                {{"H", "abc"}},
                "invalid_input",
                kNoResults,
                notice::NotANumber(wall_text::kHeightName)},
        Station{"ThousandsSeparator",
                {{"fy", "\"4,000\""}},
                "invalid_input",
                kNoResults,
                notice::ThousandsSeparator(wall_text::kYieldStressName, NumberFormat{})},
        Station{"CohesionOutweighsThrust",
                {{"c", "3"}},
                "outside_method",
                kNoResults,
                notice::MethodLimitNotice(MethodLimit::NegativeOverturning)},
        Station{"ToeOfNoLength",
                {{"H", "2"}, {"k", "4"}},
                "outside_method",
                kNoResults,
                notice::MethodLimitNotice(MethodLimit::ToeOfNoLength)},
        // Cells read as the window reads a box with the point as separator:
        // the slash and the momayyez as decimal marks, blanks around the
        // number, Persian digits.
        Station{
            "PersianDecimalMarks", {{"qa", "2/4"}, {"Df", "1٫2"}}, "complete", kDefaultResults, ""},
        Station{"PersianDigitsAndBlanks",
                {{"H", " ۳ "}, {"Df", "1.20"}},
                "complete",
                kDefaultResults,
                ""}),
    [](const testing::TestParamInfo<Station>& row) { return std::string(row.param.name); });

TEST(Batch, CopiesEveryOtherColumnInItsPlaceAndReadsTheDataInAnyOrder) {
  // A byte-order mark, CRLF line ends, empty lines, a quoted note with a
  // comma, a quote and a line end, the data columns shuffled.
  const std::string csv =
      "\xEF\xBB\xBFstation,k,c,mu,phi,Df,q,qa,fy,fc,gamma,H,note\r\n"
      "\r\n"
      "0+000,1,0.2,0.6,35,1.2,0,2.4,4000,210,1.7,3,\"first, \"\"as built\"\"\r\nwall\"\r\n"
      "\n"
      "0+020,5.01,0.2,0.6,35,1.2,0,2.4,4000,210,1.7,3,\r\n";
  const Batch batch = DesignTable(csv);
  ASSERT_TRUE(batch.ok) << batch.failure.problem;
  EXPECT_EQ(batch.out.find('\r'), batch.out.find("\r\nwall"));  // only inside the note
  const std::string header =
      "station,k,c,mu,phi,Df,q,qa,fy,fc,gamma,H,note,outcome,B_cm,t_cm,heel_cm,toe_cm,As_heel,"
      "As_toe,As_stem_half,As_stem_08,As_stem_base,As_horizontal_front,As_horizontal_back,key_cm,"
      "warnings,notice\n";
  ASSERT_EQ(batch.out.substr(0, header.size()), header);
  const auto records = Records(batch.out);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1][0], "0+000");
  EXPECT_EQ(records[1][12], "first, \"as built\"\r\nwall");
  EXPECT_EQ(records[1][13], "complete");
  EXPECT_EQ(records[1][14], "252");
  EXPECT_EQ(records[2][12], "");
  EXPECT_EQ(records[2][13], "size_factor");
  // Quoted only where it must be: the note, nothing else.
  EXPECT_NE(batch.out.find(",\"first, \"\"as built\"\"\r\nwall\",complete,252,42,"),
            std::string::npos);
  EXPECT_NE(batch.out.find(",6,3,,,\n"), std::string::npos);  // no key, no warning, no notice
}

TEST(Batch, AddsTheSmallestSizeFactorBeforeTheNotice) {
  const Batch batch =
      DesignTable(std::string(kHeader) + "\n" + Row({}) + "\n" + Row({{"H", "abc"}}) + "\n", true);
  ASSERT_TRUE(batch.ok);
  const auto records = Records(batch.out);
  ASSERT_EQ(records.size(), 3u);
  ASSERT_EQ(records[0].size(), 27u);
  EXPECT_EQ(records[0][24], "smallest_k");
  EXPECT_EQ(records[0][25], "warnings");
  EXPECT_EQ(records[0][26], "notice");
  EXPECT_FALSE(records[1][24].empty());
  EXPECT_EQ(records[2][24], "");  // no number, no factor
}

// Each row names the data that lie outside their usual range by the
// warnings' short names, in the order of the warnings table, joined by ";".
TEST(Batch, NamesTheWarningsOfEachRowBeforeTheNotice) {
  const struct {
    std::map<std::string, std::string> changes;
    const char* warnings;
  } kRows[] = {
      {{}, ""},
      // 40000 for 4000: an extra zero.
      {{{"fy", "40000"}}, "fy_high"},
      // MPa for kg/cm2 in both strengths: the steel's rules come first.
      {{{"fy", "400"}, {"fc", "21"}}, "fy_low;fc_low"},
      // kg/m2 for t/m2, and a decimal mark moved in k.
      {{{"q", "100"}, {"k", "0.2"}}, "q_high;k_low"},
      // Radians for degrees; a height in cm.
      {{{"phi", "0.6"}, {"H", "300"}}, "H_high;phi_low"},
      // No number, no warning: the notice says what is wrong.
      {{{"fy", "abc"}}, ""},
  };
  std::string csv = std::string(kHeader) + "\n";
  for (const auto& row : kRows) csv += Row(row.changes) + "\n";
  const Batch batch = DesignTable(csv);
  ASSERT_TRUE(batch.ok) << batch.failure.problem;
  const auto records = Records(batch.out);
  ASSERT_EQ(records.size(), std::size(kRows) + 1);
  ASSERT_EQ(records[0].size(), 26u);
  EXPECT_EQ(records[0][23], "key_cm");
  EXPECT_EQ(records[0][24], "warnings");
  EXPECT_EQ(records[0][25], "notice");
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE(kRows[i].warnings);
    EXPECT_EQ(records[i + 1][24], kRows[i].warnings);
  }
  EXPECT_FALSE(records.back()[25].empty());  // the notice of the text that is no number
}

struct BrokenTable {
  const char* name;
  std::string csv;
  long line;
  std::string problem;  // a part of what standard error says
};

class BatchBrokenTable : public testing::TestWithParam<BrokenTable> {};

TEST_P(BatchBrokenTable, StopsNamingTheLine) {
  const BrokenTable& table = GetParam();
  const Batch batch = DesignTable(table.csv);
  EXPECT_FALSE(batch.ok);
  EXPECT_EQ(batch.failure.line, table.line);
  EXPECT_NE(batch.failure.problem.find(table.problem), std::string::npos) << batch.failure.problem;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BatchBrokenTable,
    testing::Values(
        BrokenTable{"Empty", "", 1, "no header"},
        BrokenTable{"OnlyEmptyLines", "\n\r\n\n", 4, "no header"},
        BrokenTable{"MissingColumns",
                    "H,gamma,fc,fy,qa,q,Df,phi,mu,k\n3,1.7,210,4000,2.4,0,1.2,35,0.6,1\n", 1,
                    "lacks the column(s) c"},
        BrokenTable{"RepeatedColumn", "\nH,gamma,fc,fy,qa,q,Df,phi,mu,k,c,H\n", 2,
                    "column H is repeated"},
        BrokenTable{"ShortRow", std::string(kHeader) + "\n" + Row({}) + "\n3,1.7\n", 3,
                    "2 cells, the header 11"},
        BrokenTable{"LongRow", std::string(kHeader) + "\n" + Row({}) + ",x\n", 2,
                    "12 cells, the header 11"},
        // A station name in Windows-1256, as an older spreadsheet saves it.
        BrokenTable{"NotUtf8", std::string(kHeader) + ",station\n" + Row({}) + ",\xC7\xE1\n", 2,
                    "not UTF-8"},
        BrokenTable{"UnclosedQuote", std::string(kHeader) + "\n\"3,1.7\n\n", 2, "not closed"},
        // Old Macintosh line ends: the whole table is one line.
        BrokenTable{"CarriageReturnsOnly", std::string(kHeader) + "\r" + Row({}) + "\r", 1,
                    "carriage return (CR) without a line feed"},
        // A spreadsheet's "CSV" in a locale with the decimal comma.
        BrokenTable{"SemicolonSeparator",
                    "H;gamma;fc;fy;qa;q;Df;phi;mu;k;c\n3;1,7;210;4000;2,4;0;1,2;35;0,6;1;0,2\n", 1,
                    "the separator must be a comma"},
        // A results table designed again: its result columns would stand
        // twice.
        BrokenTable{"InputNamedOutcome", std::string(kHeader) + ",outcome\n" + Row({}) + ",x\n", 1,
                    "the column outcome is named like a column of the results"},
        BrokenTable{"InputNamedLikeAResultWithBlanks",
                    std::string(kHeader) + ", B_cm \n" + Row({}) + ",252\n", 1,
                    "the column B_cm is named like a column of the results"},
        BrokenTable{"InputNamedNotice", "notice," + std::string(kHeader) + "\n", 1,
                    "the column notice is named"},
        // One cell of 1 MiB and a byte: the record is not read on.
        BrokenTable{"RecordLongerThanTheLimit",
                    std::string(kHeader) + "\n" + Row({}) + "\n" +
                        Row({{"H", std::string(CsvReader::kLongestRecord, '3')}}) + "\n",
                    3, "longer than 1048576 bytes"},
        // A quote left open over many short lines: the record's lines count
        // together, and the line named is the one the record begins on.
        BrokenTable{"QuotedRecordOverManyLinesLongerThanTheLimit",
                    std::string(kHeader) + "\n\"" +
                        [] {
                          std::string lines;
                          for (int i = 0; i < 1100; ++i) lines += std::string(999, 'x') + "\n";
                          return lines;
                        }() +
                        "\"\n",
                    2, "longer than 1048576 bytes"}),
    [](const testing::TestParamInfo<BrokenTable>& row) { return std::string(row.param.name); });

TEST(Batch, ARecordOfExactlyTheLongestLengthIsARow) {
  // The row and a station name filling it to 1 MiB (1048576 bytes) before
  // its line feed; one byte more is refused.
  const std::string row = Row({}) + ",";
  const std::string name(CsvReader::kLongestRecord - row.size(), 'a');
  const std::string header = std::string(kHeader) + ",station\n";
  const Batch longest = DesignTable(header + row + name + "\n");
  EXPECT_TRUE(longest.ok) << longest.failure.problem;
  const Batch longer = DesignTable(header + row + name + "a\n");
  EXPECT_FALSE(longer.ok);
  EXPECT_EQ(longer.failure.line, 2);
}

TEST(Batch, AnInputColumnNamedSmallestKIsRefusedWhereTheResultsHaveThatColumn) {
  const std::string csv = std::string(kHeader) + ",smallest_k\n" + Row({}) + ",1\n";
  EXPECT_TRUE(DesignTable(csv, false).ok);
  const Batch batch = DesignTable(csv, true);
  EXPECT_FALSE(batch.ok);
  EXPECT_NE(batch.failure.problem.find("the column smallest_k is named like"), std::string::npos)
      << batch.failure.problem;
}

TEST(Batch, RowsBeforeABrokenRowAreWritten) {
  const Batch batch = DesignTable(std::string(kHeader) + "\n" + Row({}) + "\n3\n");
  EXPECT_FALSE(batch.ok);
  EXPECT_EQ(Records(batch.out).size(), 2u);
}

// ---- --check: the check to current practice ---------------------------------

Batch CheckTable(const std::string& csv, bool smallestK = false) {
  return DesignTable(csv, smallestK, true);
}

// The check's cells of a row: those before the notice.
std::vector<std::string> CheckCells(const std::vector<std::string>& record) {
  return {record.end() - 1 - static_cast<long>(kCheckBatchColumns.size()), record.end() - 1};
}

// The check's columns stand after warnings and before notice, in their order.
TEST(BatchCheck, AddsTheChecksColumnsBeforeTheNotice) {
  for (const bool smallestK : {false, true}) {
    SCOPED_TRACE(smallestK);
    const Batch batch = CheckTable(std::string(kHeader) + "\n" + Row({}) + "\n", smallestK);
    ASSERT_TRUE(batch.ok) << batch.failure.problem;
    const auto records = Records(batch.out);
    const std::vector<std::string>& header = records[0];
    ASSERT_EQ(header.size(), 11u + 1 + 12 + smallestK + 1 + kCheckBatchColumns.size() + 1);
    EXPECT_EQ(header.back(), "notice");
    EXPECT_EQ(header[header.size() - 2], "FS_bearing_seismic");
    EXPECT_EQ(header[24 + smallestK], "warnings");
    EXPECT_EQ(header[25 + smallestK], "check_outcome");
    const std::vector<std::string> names = CheckCells(header);
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], kCheckBatchColumns[i]);
    EXPECT_EQ(records[1].size(), header.size());
  }
  // Without --check the table is as before.
  const Batch plain = DesignTable(std::string(kHeader) + "\n" + Row({}) + "\n");
  EXPECT_EQ(plain.out.find("check_outcome"), std::string::npos);
}

// The defaults' check (worked by hand in practice_check_batch_test): FS
// 3.922 and 2.110, e = 0.097 m, qmax 0.70 kg/cm2, and the minimum steel
// 7.56 cm2/m in Ø14@20 in stem, heel and toe; no seismic case; the wall's
// 2.419 m3 of concrete, 86.3 kg of steel and its cost 3.282.
const std::vector<std::string> kDefaultCheck = {
    "complete", "",       "3.922", "2.110",  "0.097", "0.70", "7.56", "Ø14@20",
    "7.56",     "Ø14@20", "7.56",  "Ø14@20", "",      "",     "",     "",
    "2.419",    "86.3",   "3.282", "",       "",      "",     ""};

struct CheckedStation {
  const char* name;
  std::string header;  // the check's own columns after the eleven data, ",beta,passive"
  std::string cells;   // their cells, ",,"
  std::map<std::string, std::string> changes;
  std::vector<std::string> expected;  // the check's cells; "" where none
};

class BatchCheckedStation : public testing::TestWithParam<CheckedStation> {};

TEST_P(BatchCheckedStation, GivesTheChecksFiguresFromItsColumns) {
  const CheckedStation& station = GetParam();
  const Batch batch = CheckTable(std::string(kHeader) + station.header + "\n" +
                                 Row(station.changes) + station.cells + "\n");
  ASSERT_TRUE(batch.ok) << batch.failure.problem;
  const auto records = Records(batch.out);
  ASSERT_EQ(records.size(), 2u);
  const std::vector<std::string> cells = CheckCells(records[1]);
  ASSERT_EQ(cells.size(), station.expected.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i], station.expected[i]) << kCheckBatchColumns[i];
  }
}

std::vector<std::string> Refused(const char* word) {
  std::vector<std::string> cells(kCheckBatchColumns.size());
  cells[0] = word;
  cells[1] = word;
  return cells;
}

INSTANTIATE_TEST_SUITE_P(
    Checks, BatchCheckedStation,
    testing::Values(
        CheckedStation{"Defaults", "", "", {}, kDefaultCheck},
        // Empty cells are the defaults.
        CheckedStation{"EmptyCellsAreTheDefaults",
                       ",B_check_cm,beta,backfill_cohesion,passive,gamma_foundation",
                       ",,,,,",
                       {},
                       kDefaultCheck},
        // The check's columns are found by name wherever they stand.
        CheckedStation{
            "ColumnsInAnyPlace", ", passive ,station", ",neglected,km 3", {}, kDefaultCheck},
        // mu = 0.2 with the key set to none: FS = 0.2 x 14.2884 / 4.063225 = 0.703.
        CheckedStation{"SlidingWithoutAKey",
                       ",key_depth_cm,key_width_cm",
                       ",0,0",
                       {{"mu", "0.2"}},
                       {"sliding", "sliding", "3.922", "0.703",  "0.097", "0.70", "7.56", "Ø14@20",
                        "7.56",    "Ø14@20",  "7.56",  "Ø14@20", "",      "",     "",     "",
                        "2.419",   "86.3",    "3.282", "",       "",      "",     ""}},
        // A cell that is no number, an unknown option word: the data are refused.
        CheckedStation{"NoNumber", ",beta", ",x", {}, Refused("data")},
        CheckedStation{"UnknownOption", ",passive", ",some", {}, Refused("data")},
        // A heel of no length: the dimensions are refused.
        CheckedStation{"NoHeel", ",toe_check_cm", ",300", {}, Refused("dimensions")},
        // The method gave no B and t: nothing to check.
        CheckedStation{"NotReached",
                       "",
                       "",
                       {{"H", "abc"}},
                       {"not_reached",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "",
                        ""}}),
    [](const testing::TestParamInfo<CheckedStation>& row) { return std::string(row.param.name); });

// A tension crack deeper than the wall leaves no thrust: both factors are
// empty cells, and e = 1.26 - 22.310543 / 14.2884 = -0.301 m keeps its sign
// (worked in practice_check_batch_test). A seismic coefficient fills the
// seismic case's four columns, which the defaults leave empty.
TEST(BatchCheck, EmptyFactorsSignedEccentricityAndTheSeismicCase) {
  const Batch batch = CheckTable(std::string(kHeader) + ",backfill_cohesion,kh\n" + Row({}) +
                                 ",tension_crack,\n" + Row({}) + ",,0.1\n");
  ASSERT_TRUE(batch.ok) << batch.failure.problem;
  const auto records = Records(batch.out);
  ASSERT_EQ(records.size(), 3u);
  const std::vector<std::string> crack = CheckCells(records[1]);
  EXPECT_EQ(crack[2], "");
  EXPECT_EQ(crack[3], "");
  EXPECT_EQ(crack[4], "-0.301");
  for (std::size_t i = 12; i < 16; ++i) EXPECT_EQ(crack[i], "") << kCheckBatchColumns[i];
  const std::vector<std::string> seismic = CheckCells(records[2]);
  for (std::size_t i = 12; i < 16; ++i) EXPECT_NE(seismic[i], "") << kCheckBatchColumns[i];
  EXPECT_EQ(seismic[2], "3.922");  // the static case as at the defaults
}

// The bearing capacity computed from a station's columns (worked by hand in
// practice_check_site_test: phi_f = 30, c_f = 0.1 kg/cm2, gamma_f = 1.8 give
// qu = 65.040724 t/m2 = 6.50 kg/cm2 and FS = 9.325); given, the cells stay
// empty. A strip load's columns add its thrust: FS sliding 0.6 x 14.288399 /
// (4.063225 + 1.200719) = 1.629.
TEST(BatchCheck, TheBearingCapacitysCellsAndAStripsColumns) {
  const Batch batch = CheckTable(
      std::string(kHeader) +
      ",bearing,phi_foundation,c_foundation,gamma_foundation,strip1_q,strip1_b_m,strip1_a_m,kh\n" +
      Row({}) + ",computed,30,0.1,1.8,,,,\n" + Row({}) + ",,,,,2,1,0.5,\n" + Row({}) +
      ",computed,30,0.1,1.8,,,,0.15\n");
  ASSERT_TRUE(batch.ok) << batch.failure.problem;
  const auto records = Records(batch.out);
  ASSERT_EQ(records.size(), 4u);
  const auto column = [](const char* name) {
    for (std::size_t i = 0; i < kCheckBatchColumns.size(); ++i) {
      if (std::string(kCheckBatchColumns[i]) == name) return i;
    }
    return kCheckBatchColumns.size();
  };
  const std::vector<std::string> computed = CheckCells(records[1]);
  EXPECT_EQ(computed[column("qu_kgcm2")], "6.50");
  EXPECT_EQ(computed[column("FS_bearing")], "9.325");
  EXPECT_EQ(computed[column("qu_seismic_kgcm2")], "");
  const std::vector<std::string> strip = CheckCells(records[2]);
  EXPECT_EQ(strip[column("qu_kgcm2")], "");
  EXPECT_EQ(strip[column("FS_sliding")], "1.629");
  // In the earthquake the resultant leans more and stands further off the
  // centre: qu falls below the static 6.50 kg/cm2 (in kg/cm2 too, not t/m2).
  const std::vector<std::string> seismic = CheckCells(records[3]);
  EXPECT_EQ(seismic[column("qu_kgcm2")], "6.50");
  const double quSeismic = std::stod(seismic[column("qu_seismic_kgcm2")]);
  EXPECT_GT(quSeismic, 0.5);
  EXPECT_LT(quSeismic, 6.50);
  EXPECT_FALSE(seismic[column("FS_bearing_seismic")].empty());
}

// A datum of the check named twice, or an input column named like one of
// the check's results, stops a checked batch; without --check such columns
// are copied like any other.
TEST(BatchCheck, RefusesAColumnOfTheCheckTwiceOrNamedLikeItsResults) {
  const std::string twice = std::string(kHeader) + ",beta,beta\n" + Row({}) + ",0,0\n";
  const Batch repeated = CheckTable(twice);
  EXPECT_FALSE(repeated.ok);
  EXPECT_EQ(repeated.failure.line, 1);
  EXPECT_NE(repeated.failure.problem.find("the column beta is repeated"), std::string::npos);
  EXPECT_TRUE(DesignTable(twice).ok);

  const std::string named = std::string(kHeader) + ",check_outcome\n" + Row({}) + ",x\n";
  const Batch outcome = CheckTable(named);
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.failure.problem.find("check_outcome"), std::string::npos);
  EXPECT_TRUE(DesignTable(named).ok);
}

// A column named like a datum but for case, blanks, _ or - or a unit
// suffix would be copied as a note and the wall designed or checked without
// it (a seismic wall checked without its kh): it stops the batch, checked or
// not, naming both. Other columns are copied.
TEST(Batch, AColumnNamedLikeADatumButForItsSpellingStopsTheBatch) {
  const struct {
    const char* column;
    const char* known;  // "" for a column copied as it is
  } cases[] = {
      {"KH", "kh"},
      {"B_check", "B_check_cm"},
      {"B_check_m", "B_check_cm"},
      {" Key-Depth-CM ", "key_depth_cm"},
      {"gamma sat", "gamma_sat"},
      {"hw_m", "hw"},
      {"H_m", "H"},
      {"h", "H"},
      {"FC", "fc"},
      {"fs_sliding_min", "FS_sliding_min"},
      {"station", ""},
      {"kh2", ""},
      {"Hm", ""},
      {"beta_deg", ""},
      {"B_check_cm_", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    const std::string csv = std::string(kHeader) + "," + c.column + "\n" + Row({}) + ",0.3\n";
    for (const bool check : {false, true}) {
      const Batch batch = DesignTable(csv, false, check);
      if (*c.known == 0) {
        EXPECT_TRUE(batch.ok) << batch.failure.problem;
        continue;
      }
      ASSERT_FALSE(batch.ok);
      EXPECT_EQ(batch.failure.line, 1);
      const std::string column = std::string(TrimmedColumnName(c.column));
      EXPECT_EQ(batch.failure.problem, "the column " + column + " differs from the column " +
                                           c.known +
                                           " only in case, blanks, _, - or a unit suffix; name "
                                           "it " +
                                           c.known + " if it holds that datum, else rename it");
    }
  }
  // Every known column, in capitals, is caught and named: no two share a spelling.
  std::vector<std::string> known;
  for (const DesignDatum& datum : kDesignData) known.emplace_back(datum.symbol);
  for (const CheckDatum& datum : kCheckData) known.emplace_back(datum.key);
  for (const std::string& name : known) {
    SCOPED_TRACE(name);
    EXPECT_EQ(NearMissColumn(name), "");
    std::string upper = name;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (upper != name) {
      EXPECT_EQ(NearMissColumn(upper), name);
    }
  }
}

}  // namespace

namespace {

Batch DesignedTable(const std::string& csv) {
  std::istringstream in(csv);
  std::ostringstream out;
  Batch batch;
  BatchOptions options;
  options.design = true;
  batch.ok = RunBatch(in, out, options, batch.failure);
  batch.out = out.str();
  return batch;
}

// The design's cells of a row: those before the notice.
std::vector<std::string> DesignCells(const std::vector<std::string>& record) {
  return {record.end() - 1 - static_cast<long>(kDesignBatchColumns.size()), record.end() - 1};
}

// --design: a wall whose B is fixed off the grid (233 cm) keeps it and names
// what governs the four free ones; a row the method stops (k above 5) is
// designed all the same; a design datum or a datum of the check refused is
// "data"; a friction no wall can slide on is "none".
TEST(BatchDesign, WritesTheDesignsColumnsBeforeTheNotice) {
  const std::string header = std::string(kHeader) + ",B_check_cm,key_depth_cm,key_width_cm," +
                             "price_concrete,price_steel\n";
  const Batch batch = DesignedTable(header + Row({{"H", "1.6"}}) + ",233,0,0,,\n" +
                                    Row({{"H", "1.6"}, {"k", "6"}}) + ",,0,0,,0.02\n" +
                                    Row({{"H", "abc"}}) + ",,,,,\n" + Row({{"H", "1.6"}}) +
                                    ",,,,-1,\n" + Row({{"mu", "0.05"}}) + ",,,,,\n");
  ASSERT_TRUE(batch.ok) << batch.failure.problem;
  const auto records = Records(batch.out);
  ASSERT_EQ(records.size(), 6u);
  const std::vector<std::string> names = DesignCells(records[0]);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], kDesignBatchColumns[i]);
  EXPECT_EQ(records[0].back(), "notice");

  const std::vector<std::string> fixed = DesignCells(records[1]);
  EXPECT_EQ(fixed[0], "complete");
  EXPECT_EQ(fixed[1], "233");
  EXPECT_EQ(fixed[6], "0");
  EXPECT_EQ(fixed[7], "0");
  EXPECT_EQ(fixed[11].rfind("t:", 0), 0u) << fixed[11];
  EXPECT_NE(fixed[11].find(";toe:"), std::string::npos) << fixed[11];
  EXPECT_NE(fixed[11].find(";stem_base:"), std::string::npos) << fixed[11];
  // The same wall as the search itself finds, its figures to their decimals.
  DesignSearchInput input;
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  boxes.texts["Text1"] = "1.6";
  input.inputs = ReadDesignInputs(boxes, NumberFormat{}).quantities;
  input.texts[CheckDatumIndex("B_check_cm")] = "233";
  input.texts[CheckDatumIndex("key_depth_cm")] = "0";
  input.texts[CheckDatumIndex("key_width_cm")] = "0";
  const DesignResult direct = DesignToCurrentPractice(input);
  char text[32];
  std::snprintf(text, sizeof text, "%g", std::round(direct.dimensions[1] * 100));
  EXPECT_EQ(fixed[2], text);
  std::snprintf(text, sizeof text, "%.3f", direct.concrete);
  EXPECT_EQ(fixed[8], text);
  std::snprintf(text, sizeof text, "%.1f", direct.steel);
  EXPECT_EQ(fixed[9], text);
  std::snprintf(text, sizeof text, "%.3f", direct.cost);
  EXPECT_EQ(fixed[10], text);

  const std::vector<std::string> stopped = DesignCells(records[2]);
  EXPECT_EQ(records[2][16], "size_factor");  // the outcome, after the sixteen input cells
  EXPECT_EQ(stopped[0], "complete");
  EXPECT_EQ(stopped[11].rfind("B:", 0), 0u) << stopped[11];

  for (const std::size_t row : {3u, 4u}) {
    const std::vector<std::string> refused = DesignCells(records[row]);
    EXPECT_EQ(refused[0], "data") << row;
    for (std::size_t i = 1; i < refused.size(); ++i) EXPECT_EQ(refused[i], "") << row;
  }
  EXPECT_EQ(DesignCells(records[5])[0], "none");
}

}  // namespace
