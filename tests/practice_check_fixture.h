#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "design/design_record.h"
#include "practice_check/practice_check.h"
#include "tests/recording_boxes.h"

// The record of a design run on the window's defaults with some boxes
// changed, and the check of its wall with some of the check's data set.
inline DesignRecord RecordWith(std::vector<std::pair<std::string, std::string>> changes = {}) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  for (const auto& [box, text] : changes) boxes.texts[box] = text;
  return DesignWall(boxes, NumberFormat{});
}

inline CheckDataTexts CheckTexts(std::initializer_list<std::pair<const char*, const char*>> set) {
  CheckDataTexts texts{};
  for (const auto& [key, text] : set) texts[CheckDatumIndex(key)] = text;
  return texts;
}

inline PracticeCheck CheckWith(
    std::vector<std::pair<std::string, std::string>> boxes,
    std::initializer_list<std::pair<const char*, const char*>> set = {}) {
  return CheckToCurrentPractice(RecordWith(std::move(boxes)), CheckTexts(set), NumberFormat{});
}

inline const PracticeCheckRow* RowOf(const PracticeCheck& check, PracticeCheckId id) {
  return check.RowOf(id);
}

inline const SteelRow* SteelOf(const PracticeCheck& check, SteelId id) { return check.SteelOf(id); }

// The hand calculations take Htot as 4.2 m; the run holds it in single
// precision, 1.9e-7 m below, and B and t follow it: t, t.m and m figures
// agree to this.
inline constexpr double kHandTolerance = 1e-4;

// One check's verdict for a wall on the defaults with some boxes and some of
// the check's data changed: a row of a table of limits, each check just
// passing and just failing.
struct VerdictCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> boxes;
  std::initializer_list<std::pair<const char*, const char*>> data;
  PracticeCheckId id;
  PracticeVerdict verdict;
};

// Each case's check row has its verdict (the row's formula told otherwise).
template <std::size_t N>
void ExpectVerdicts(const VerdictCase (&cases)[N]) {
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check = CheckWith(c.boxes, c.data);
    const PracticeCheckRow* row = RowOf(check, c.id);
    ASSERT_NE(row, nullptr) << check.notice;
    EXPECT_EQ(row->verdict, c.verdict) << row->formula;
  }
}
