#include <gtest/gtest.h>

#include <array>
#include <string>

#include "batch/check_cells.h"
#include "design/box_names.h"
#include "tests/practice_check_fixture.h"

namespace {

TEST(PracticeCheckBatch, ARunWithoutBAndTIsNotReached) {
  const DesignRecord record;
  const PracticeCheck check = CheckToCurrentPractice(record, CheckDataTexts{}, NumberFormat{});
  EXPECT_EQ(check.outcome, CheckOutcome::NotReached);
  const auto cells = CheckBatchCells(check);
  EXPECT_EQ(cells[0], "not_reached");
  for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_EQ(cells[i], "") << kCheckBatchColumns[i];
}

// The defaults (figures in the stability and members tests): FS 3.922033 and
// 2.109910, e = 0.096677, qmax = 0.697514 kg/cm2. Every section takes the
// minimum 0.0018 x 100 x 42 = 7.56 cm2/m (the stem's As = 5.17, the heel's and
// the toe's less); Ø10 would be 100 x 0.785398/7.56 = 10.4 cm apart and Ø12
// 14.96, floored to 12.5, both below 15; Ø14: 153.938/7.56 = 20.36, so Ø14@20.
//
// The wall's quantities: B 2.52, t 0.42, toe 0.84, stem 0.30 to 0.42 on Htot
// 4.2: concrete 2.52 x 0.42 + 0.36 x 3.78 = 1.0584 + 1.3608 = 2.4192 m3.
// Steel, cm2/m x m: Ø14@20 = 7.6969 over 4.2 (stem), 1.68 (heel) and 2.52
// (toe) = 64.654; horizontal, 36 cm mean: front 4.32 in Ø10@17.5 = 4.488,
// back 2.16 in Ø10@35 = 2.244, 6.732 x 3.78 = 25.447; longitudinal 3.78 each
// in Ø10@20 = 3.927, 7.854 x 2.52 = 19.792; 109.893 x 0.785 = 86.27 kg. Cost
// 2.4192 + 0.01 x 86.27 = 3.282.
TEST(PracticeCheckBatch, TheDefaultsColumnsWithTheirFixedDecimals) {
  const PracticeCheck check = CheckWith({});
  const std::array<std::string, kCheckBatchColumns.size()> expected{
      "complete", "",       "3.922", "2.110",  "0.097", "0.70", "7.56", "Ø14@20",
      "7.56",     "Ø14@20", "7.56",  "Ø14@20", "",      "",     "",     "",
      "2.419",    "86.3",   "3.282", "",       "",      "",     ""};
  const auto cells = CheckBatchCells(check);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i], expected[i]) << kCheckBatchColumns[i];
  }
}

// Sliding fails on its own (mu = 0.2: FS = 0.2 x 14.2884/4.063225 = 0.703300);
// overturning has no value where no thrust acts (the deep tension crack).
TEST(PracticeCheckBatch, FailingChecksAndFactorsWithoutValue) {
  const PracticeCheck sliding =
      CheckWith({{box::kBaseFriction, "0.2"}}, {{"key_depth_cm", "0"}, {"key_width_cm", "0"}});
  auto cells = CheckBatchCells(sliding);
  EXPECT_EQ(cells[0], "sliding");
  EXPECT_EQ(cells[1], "sliding");
  EXPECT_EQ(cells[3], "0.703");
  const PracticeCheck crack = CheckWith({}, {{"backfill_cohesion", "tension_crack"}});
  cells = CheckBatchCells(crack);
  EXPECT_EQ(cells[2], "");
  EXPECT_EQ(cells[3], "");
  // e = 1.26 - 22.310543/14.2884 = -0.301444: signed.
  EXPECT_EQ(cells[4], "-0.301");
}

// A crack exactly as deep as the wall: c = 2 t/m2, Ka = tan^2(27.5) =
// 0.2709901, gamma = 1.7 t/m3 and Htot = 4.2 m give 2 c / sqrt(Ka) - gamma Htot
// = 0.5439287; with that surcharge z0 = Htot and the pressure at the heel's
// foot, Ka (gamma Htot + q) - 2 c sqrt(Ka), is zero but for one unit in the
// last place. No thrust acts: both factors are empty, not 1e15.
TEST(PracticeCheckBatch, AThrustThatCancelsToRoundOffIsNone) {
  const PracticeCheck crack = CheckWith({{box::kSurcharge, "0.54392874636179267"}},
                                        {{"backfill_cohesion", "tension_crack"}});
  ASSERT_EQ(crack.outcome, CheckOutcome::Complete) << crack.notice;
  const auto cells = CheckBatchCells(crack);
  EXPECT_EQ(cells[2], "");
  EXPECT_EQ(cells[3], "");
}

// Two failing checks in the order of the checks, the key's two rows one word.
TEST(PracticeCheckBatch, EveryFailingCheckOnceInItsOrder) {
  PracticeCheck check;
  check.outcome = CheckOutcome::Failed;
  check.outcomeWord = "sliding";
  const auto row = [](PracticeCheckId id, std::string_view word, PracticeVerdict verdict) {
    PracticeCheckRow r;
    r.id = id;
    r.word = word;
    r.verdict = verdict;
    return r;
  };
  check.rows = {row(PracticeCheckId::Sliding, "sliding", PracticeVerdict::Failed),
                row(PracticeCheckId::Bearing, "bearing", PracticeVerdict::Passed),
                row(PracticeCheckId::ToeShear, "toe_shear", PracticeVerdict::Failed),
                row(PracticeCheckId::KeyFlexure, "key", PracticeVerdict::Failed),
                row(PracticeCheckId::KeyShear, "key", PracticeVerdict::Failed)};
  EXPECT_EQ(CheckBatchCells(check)[1], "sliding;toe_shear;key");
  EXPECT_EQ(check.FailingCount(), 4);
}

}  // namespace

namespace {

// The batch takes the figures without the formulas: the same in every figure,
// verdict and bar, every formula empty.
TEST(PracticeCheckBatch, FiguresWithoutFormulasAreTheSame) {
  const DesignRecord record = RecordWith({{box::kBaseFriction, "0.2"}});
  const CheckDataTexts texts = CheckTexts({{"passive", "counted"}});
  const PracticeCheck written = CheckToCurrentPractice(record, texts, NumberFormat{});
  const PracticeCheck omitted =
      CheckToCurrentPractice(record, texts, NumberFormat{}, CheckFormulas::Omitted);
  EXPECT_EQ(CheckBatchCells(written), CheckBatchCells(omitted));
  ASSERT_EQ(written.rows.size(), omitted.rows.size());
  for (std::size_t i = 0; i < written.rows.size(); ++i) {
    SCOPED_TRACE(written.rows[i].word);
    EXPECT_FALSE(written.rows[i].formula.empty());
    EXPECT_TRUE(omitted.rows[i].formula.empty());
    EXPECT_EQ(written.rows[i].verdict, omitted.rows[i].verdict);
    EXPECT_EQ(written.rows[i].note, omitted.rows[i].note);
  }
}

// A formula carries the run's numbers (MR = 22.310543, MO = 5.688515, FS =
// 3.922033, three figures) with the user's decimal separator.
TEST(PracticeCheckBatch, AFormulaInTheUsersNumberFormat) {
  NumberFormat comma;
  comma.decimalSeparator = ",";
  const PracticeCheck check = CheckToCurrentPractice(RecordWith(), CheckDataTexts{}, comma);
  EXPECT_EQ(RowOf(check, PracticeCheckId::Overturning)->formula,
            "FS = MR/MO = 22,3 / 5,69 = 3,92 >= 1,5");
  const PracticeCheck failing = CheckWith({}, {{"FS_overturning_min", "4"}});
  EXPECT_EQ(RowOf(failing, PracticeCheckId::Overturning)->formula,
            "FS = MR/MO = 22.3 / 5.69 = 3.92 < 4");
}

}  // namespace
