// Every text the check writes, for walls that reach every kind of row, held
// byte for byte against a file: the formulas are written through fast paths
// of their own, and an engineer comparing a report with an earlier one must
// find the same characters. The figures behind them are pinned too, in
// hexadecimal, so that a faster text never comes with other arithmetic.
//
// The file was written by the check before its texts were made faster. To
// write it anew after a deliberate change of a text, run this test with
// WALL_WRITE_CHECK_TEXTS=1 and review the difference.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "design/box_names.h"
#include "tests/practice_check_fixture.h"

namespace {

std::string Hex(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%a", value);
  return buffer;
}

std::string VerdictWord(PracticeVerdict verdict) {
  switch (verdict) {
    case PracticeVerdict::Passed:
      return "passed";
    case PracticeVerdict::Failed:
      return "failed";
    case PracticeVerdict::NotComputed:
      break;
  }
  return "not computed";
}

// One line a row, one a steel; a row's figures, formula and note each on a line of their own.
std::string AllTexts(const PracticeCheck& check) {
  std::ostringstream out;
  out << "outcome " << check.outcomeWord << "\nnotice " << check.notice << '\n';
  for (const PracticeCheckRow& row : check.rows) {
    out << "row " << row.word << ' ' << VerdictWord(row.verdict) << ' ' << Hex(row.demand) << ' '
        << Hex(row.capacity) << ' ' << Hex(row.ratio) << "\n  limit " << row.limit << "\n  formula "
        << row.formula << "\n  note " << row.note << '\n';
  }
  for (const SteelRow& steel : check.steel) {
    out << "steel " << steel.name << ' ' << Hex(steel.Mu) << ' ' << Hex(steel.Vu) << ' '
        << Hex(steel.AsRequired) << ' ' << Hex(steel.AsUsed) << ' ' << Hex(steel.AsProvided) << ' '
        << Hex(steel.ld) << "\n  bars " << steel.bars << "\n  note " << steel.note << '\n';
  }
  return out.str();
}

struct TextCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> boxes;
  std::vector<std::pair<const char*, const char*>> data;
  const char* separator;
};

std::string TextsOfEveryCase() {
  const TextCase cases[] = {
      {"the defaults", {}, {}, "."},
      {"the defaults, comma locale", {}, {}, ","},
      {"a key with its passive resistance",
       {{box::kBaseFriction, "0.2"}},
       {{"passive", "counted"}},
       "."},
      {"a key with its passive resistance, momayyez",
       {{box::kBaseFriction, "0.2"}},
       {{"passive", "counted"}},
       "\u066b"},
      {"an earthquake with water", {}, {{"kh", "0.15"}, {"hw", "2"}, {"gamma_sat", "2"}}, "."},
      {"an earthquake with a key and its passive resistance",
       {{box::kBaseFriction, "0.2"}},
       {{"passive", "counted"}, {"kh", "0.3"}, {"kv", "0.1"}},
       "."},
      {"an unstable backfill in an earthquake", {}, {{"beta", "30"}, {"kh", "0.15"}}, "."},
      {"a sloping backfill", {}, {{"beta", "15"}}, "."},
      {"a tension crack",
       {{box::kCohesion, "0.05"}},
       {{"backfill_cohesion", "tension_crack"}},
       "."},
      {"a closed tension crack",
       {{box::kCohesion, "0.05"}, {box::kSurcharge, "2"}},
       {{"backfill_cohesion", "tension_crack"}},
       "."},
      {"a stem too thin", {}, {{"stem_top_cm", "14"}, {"stem_base_cm", "14.8"}}, "."},
      {"a wall set by hand",
       {},
       {{"B_check_cm", "180"},
        {"t_check_cm", "35"},
        {"toe_check_cm", "40"},
        {"stem_base_cm", "35"},
        {"key_depth_cm", "40"},
        {"key_width_cm", "35"},
        {"passive", "counted"}},
       "."},
      {"a run that stopped", {{box::kAllowablePressure, "0.4"}}, {}, "."},
      {"a run that gave no wall", {{box::kSizeFactor, "6"}}, {}, "."},
      {"refused: a stem thinner at its base", {}, {{"stem_base_cm", "20"}}, "."},
      {"refused: a datum that is no number", {}, {{"beta", "abc"}}, "."},
  };
  std::string texts;
  for (const TextCase& c : cases) {
    CheckDataTexts data{};
    for (const auto& [key, text] : c.data) data[CheckDatumIndex(key)] = text;
    NumberFormat format;
    format.decimalSeparator = c.separator;
    texts += "== ";
    texts += c.name;
    texts += '\n';
    texts += AllTexts(CheckToCurrentPractice(RecordWith(c.boxes), data, format));
  }
  return texts;
}

TEST(PracticeCheckTexts, EveryTextAndFigureAsBefore) {
  const std::string path = WALL_CHECK_TEXTS_FILE;
  const std::string texts = TextsOfEveryCase();
  if (std::getenv("WALL_WRITE_CHECK_TEXTS") != nullptr) {
    std::ofstream(path, std::ios::binary) << texts;
    GTEST_SKIP() << "written " << path;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << path;
  std::ostringstream expected;
  expected << file.rdbuf();
  // Line by line, so that a failure shows the first line that differs.
  std::istringstream got(texts);
  std::istringstream want(expected.str());
  std::string gotLine, wantLine;
  int line = 0;
  while (std::getline(want, wantLine)) {
    ++line;
    ASSERT_TRUE(std::getline(got, gotLine)) << "ends before line " << line;
    ASSERT_EQ(gotLine, wantLine) << "line " << line;
  }
  EXPECT_FALSE(std::getline(got, gotLine)) << "more lines than the file: " << gotLine;
}

}  // namespace
