#include "practice_check/practice_check.h"

#include <algorithm>
#include <cmath>

#include "design/single_precision.h"
#include "practice_check/check_data_reading.h"
#include "practice_check/check_drawing.h"
#include "practice_check/check_members.h"
#include "practice_check/check_notices.h"
#include "practice_check/check_wall.h"
#include "practice_check/factored_loads.h"
#include "practice_check/stability_checks.h"
#include "practice_check/stability_rows.h"
#include "practice_check/stability_verdicts.h"
#include "practice_check/wall_loads.h"

int PracticeCheck::FailingCount() const {
  int count = 0;
  for (const PracticeCheckRow& row : rows) {
    if (row.verdict == PracticeVerdict::Failed) ++count;
  }
  return count;
}

namespace {

constexpr std::string_view kStaticPassiveNote =
    "مقاومت مقاوم جلوی زبانه در زلزله همان مقدار حالت ایستا منظور شد";
constexpr std::string_view kStaticPassiveFrontNote =
    "مقاومت مقاوم جلوی پی در زلزله همان مقدار حالت ایستا منظور شد";
constexpr std::string_view kNoHydrodynamicNote =
    "افزایش رانش در زلزله با وزن مخصوص خشک روی تمام ارتفاع و بدون فشار هیدرودینامیکی آب (خاکریز با نفوذپذیری کم)";
constexpr std::string_view kOneThirdIncreaseNote =
    "تنش مجاز خاک در ترکیب بار با زلزله یک‌سوم افزایش یافت (IBC 2021 §1806.1)";
constexpr std::string_view kWoodNote =
    "دیوار با فشار خاک در حالت سکون جابه‌جا نمی‌شود: افزایش رانش در زلزله از Wood، ΔP = kh γ H'^2 در 0.6 H' (AASHTO LRFD 11.6.5.3)، نه مونونوبه-اوکابه";
constexpr std::string_view kSaturatedDefaultNote =
    "وزن مخصوص اشباع خاکریز زیر آب 2 t/m3 (یا وزن مخصوص خاکریز اگر بیشتر باشد) گرفته شد";
constexpr std::string_view kCohesionDroppedNote =
    "با آب پشت دیوار چسبندگی خاکریز نادیده گرفته شد (بدون ترک کششی)";

void Refuse(PracticeCheck& check, CheckOutcome outcome, std::string_view word,
            const std::string& notice) {
  check.outcome = outcome;
  check.outcomeWord = word;
  check.notice = notice;
}

// Complete, or the first failing check names the outcome.
void Conclude(PracticeCheck& check) {
  check.outcome = CheckOutcome::Complete;
  check.outcomeWord = "complete";
  for (const PracticeCheckRow& row : check.rows) {
    if (row.verdict == PracticeVerdict::Failed) {
      check.outcome = CheckOutcome::Failed;
      check.outcomeWord = row.word;
      return;
    }
  }
}

// The largest bar on a formed face (the stem's faces, the footing's top), mm; 0 with none.
double LargestFormedFaceBar(const std::vector<SteelRow>& steel) {
  double largest = 0;
  for (const SteelRow& row : steel) {
    const bool formed = row.id == SteelId::Stem || row.id == SteelId::Heel ||
                        row.id == SteelId::StemHorizontalFront ||
                        row.id == SteelId::StemHorizontalBack ||
                        row.id == SteelId::FootingLongitudinalTop;
    if (formed && std::isfinite(row.diameter)) largest = std::max(largest, row.diameter);
  }
  return largest;
}

}  // namespace

namespace {

// The dimensions of `given` that have a value, over those read.
void Override(SetDimensions& set, const SetDimensions& given) {
  for (double SetDimensions::*dimension :
       {&SetDimensions::B, &SetDimensions::t, &SetDimensions::toe, &SetDimensions::stemTop,
        &SetDimensions::stemBase, &SetDimensions::keyDepth, &SetDimensions::keyWidth}) {
    if (!std::isnan(given.*dimension)) set.*dimension = given.*dimension;
  }
}

// Without the method's B and t the wall stands only on the engineer's dimensions.
bool Reached(const DesignRecord& record, const CheckDataTexts& texts) {
  return RunGaveProportions(record) || (RunGaveHeight(record) && AllDimensionsSet(texts));
}

// The check with its data read (`data`, of `texts`). `stabilityOnly`: stop
// after the rows of the wall's stability.
PracticeCheck CheckRead(const DesignRecord& record, const CheckDataTexts& texts,
                        CheckDataReading data, const SetDimensions* given,
                        const NumberFormat& format, CheckFormulas formulas,
                        bool stabilityOnly = false) {
  PracticeCheck check;
  if (!Reached(record, texts)) return check;  // not reached

  // The data first, then the dimensions.
  if (given != nullptr) Override(data.set, *given);
  check.soil = data.soil;
  if (!data.refusal.empty()) {
    Refuse(check, CheckOutcome::Data, "data", data.refusal);
    return check;
  }
  const WallReading wall = CheckWallOf(record, data.set);
  check.wall = wall.wall;
  if (!wall.refusal.empty()) {
    Refuse(check, CheckOutcome::Dimensions, "dimensions", wall.refusal);
    check.rows.push_back(RefusedDimensionsRow(wall.refusal));
    return check;
  }
  check.rows.reserve(static_cast<std::size_t>(PracticeCheckId::KeyShear) + 1);
  check.rows.push_back(DimensionsRow(check.wall, format, formulas));

  const WallLoads loads = ComputeWallLoads(check.wall, check.soil);
  check.Ka = loads.Ka;
  check.K0 = loads.K0;
  check.wood = loads.wood;
  check.surfaceLoads = loads.surface;
  check.Kp = loads.Kp;
  check.Hvirtual = loads.Hvirtual;
  check.crackDepth = loads.crackDepth;
  check.loads = loads.loads;
  check.stability = CheckWallStability(loads, check.wall, check.soil);
  if (!FiguresWithinReach(check.stability)) {
    // Dimensions or data of an absurd size: no figure made from them.
    const SetDimensions& set = data.set;
    const struct {
      double value;
      const char* key;
    } dimensions[] = {{set.B, "B_check_cm"},          {set.t, "t_check_cm"},
                      {set.toe, "toe_check_cm"},      {set.stemTop, "stem_top_cm"},
                      {set.stemBase, "stem_base_cm"}, {set.keyDepth, "key_depth_cm"},
                      {set.keyWidth, "key_width_cm"}, {set.frontBatter, "stem_front_batter_cm"}};
    std::vector<const CheckDatum*> named;
    for (const auto& dimension : dimensions) {
      if (!std::isnan(dimension.value))
        named.push_back(&kCheckData[CheckDatumIndex(dimension.key)]);
    }
    PracticeCheck refused;
    refused.soil = check.soil;
    refused.wall = check.wall;
    const std::string notice = check_notice::FiguresBeyondReach(named);
    if (!named.empty()) {
      Refuse(refused, CheckOutcome::Dimensions, "dimensions", notice);
      refused.rows.push_back(RefusedDimensionsRow(notice));
    } else {
      Refuse(refused, CheckOutcome::Data, "data", notice);
    }
    return refused;
  }
  for (PracticeCheckRow& row :
       StabilityRows(check.stability, check.wall, check.soil, format, formulas)) {
    check.rows.push_back(std::move(row));
  }
  if (loads.cohesionDropped) check.rows[1].note = kCohesionDroppedNote;
  if (loads.hw > 0 && texts[CheckDatumIndex("gamma_sat")].empty()) {
    std::string& note = check.rows[1].note;
    if (!note.empty()) note += "؛ ";
    note += kSaturatedDefaultNote;
  }

  // The earthquake, beside the static case.
  check.seismicCase = loads.seismic;
  check.seismicUnstable = loads.unstable;
  check.KAE = loads.KAE;
  bool seismicLeaves = false;
  if (loads.seismic && loads.unstable) {
    check.rows.push_back(SeismicUnstableRow(format, check.soil, formulas));
  } else if (loads.seismic) {
    check.seismicLoads = loads.increments;
    check.seismic = CheckSeismicStability(loads, check.wall, check.soil);
    seismicLeaves = check.seismic.resultantLeaves;
    for (PracticeCheckRow& row :
         SeismicStabilityRows(check.seismic, check.wall, check.soil, format, formulas)) {
      if (row.id == PracticeCheckId::SeismicOverturning && loads.hw > 0) {
        row.note = kNoHydrodynamicNote;
      }
      if (row.id == PracticeCheckId::SeismicOverturning && loads.wood) {
        if (!row.note.empty()) row.note += "؛ ";
        row.note += kWoodNote;
      }
      if (row.id == PracticeCheckId::SeismicSliding && loads.passive > 0) {
        row.note = check.soil.passiveFront ? kStaticPassiveFrontNote : kStaticPassiveNote;
      }
      if (row.id == PracticeCheckId::SeismicBearing && !check.soil.bearingComputed) {
        if (!row.note.empty()) row.note += "؛ ";
        row.note += kOneThirdIncreaseNote;
      }
      check.rows.push_back(std::move(row));
    }
  }

  if (stabilityOnly) {
    Conclude(check);
    return check;
  }

  // Heel and toe need a service resultant within the base as well as their factored one.
  const MemberForces forces =
      ComputeMemberForces(loads, check.wall, check.soil, check.stability.resultantLeaves,
                          seismicLeaves, formulas == CheckFormulas::Written);
  AddMemberChecks(check, forces, format, formulas);
  const double largeBar = LargestFormedFaceBar(check.steel);
  if (check.soil.coverFormed < kCoverFormedLargeBarMin && largeBar >= kCoverFormedLargeBar) {
    PracticeCheck refused;
    refused.soil = check.soil;
    refused.wall = check.wall;
    Refuse(refused, CheckOutcome::Data, "data",
           check_notice::CoverBelowMinimumForBar(kCheckData[CheckDatumIndex("cover_formed_mm")],
                                                 kCoverFormedLargeBarMin, largeBar));
    return refused;
  }
  check.drawing = DrawingOf(check.wall, loads, check.soil, check.stability);
  Conclude(check);
  return check;
}

PracticeCheck Check(const DesignRecord& record, const CheckDataTexts& texts,
                    const SetDimensions* given, const NumberFormat& format, CheckFormulas formulas,
                    bool stabilityOnly = false) {
  if (!Reached(record, texts)) return PracticeCheck{};
  return CheckRead(record, texts, ReadCheckData(record, texts, format), given, format, formulas,
                   stabilityOnly);
}

void SetVerdicts(StabilityScreen& screen, const PracticeCheckId (&ids)[4],
                 const CaseVerdicts& verdicts) {
  const bool holds[4] = {verdicts.overturning, verdicts.sliding, verdicts.middleThird,
                         verdicts.bearing};
  for (std::size_t i = 0; i < 4; ++i) {
    screen.verdicts[static_cast<std::size_t>(ids[i])] =
        holds[i] ? PracticeVerdict::Passed : PracticeVerdict::Failed;
  }
}

}  // namespace

PracticeCheck CheckToCurrentPractice(const DesignRecord& record, const CheckDataTexts& texts,
                                     const NumberFormat& format, CheckFormulas formulas) {
  return Check(record, texts, nullptr, format, formulas);
}

PracticeCheck CheckToCurrentPractice(const DesignRecord& record, const CheckDataTexts& texts,
                                     const SetDimensions& dimensions, const NumberFormat& format,
                                     CheckFormulas formulas) {
  return Check(record, texts, &dimensions, format, formulas);
}

PracticeCheck CheckToCurrentPractice(const DesignRecord& record, const CheckDataTexts& texts,
                                     const CheckDataReading& data, const SetDimensions& dimensions,
                                     const NumberFormat& format, CheckFormulas formulas) {
  return CheckRead(record, texts, data, &dimensions, format, formulas);
}

PracticeCheck CheckStabilityToCurrentPractice(const DesignRecord& record,
                                              const CheckDataTexts& texts,
                                              const SetDimensions& dimensions,
                                              const NumberFormat& format) {
  return Check(record, texts, &dimensions, format, CheckFormulas::Omitted, true);
}

StabilityScreen ScreenStability(const DesignRecord& record, const CheckDataTexts& texts,
                                const CheckDataReading& data, const SetDimensions& dimensions) {
  StabilityScreen screen;
  if (!Reached(record, texts) || !data.refusal.empty()) return screen;
  SetDimensions set = data.set;
  Override(set, dimensions);
  const WallReading reading = CheckWallOf(record, set);
  constexpr std::size_t kDimensions = static_cast<std::size_t>(PracticeCheckId::Dimensions);
  screen.verdicts[kDimensions] = PracticeVerdict::Failed;
  if (!reading.refusal.empty()) return screen;
  const CheckSoil& soil = data.soil;
  const WallLoads loads = ComputeWallLoads(reading.wall, soil);
  const StabilityCase stability = CheckWallStability(loads, reading.wall, soil);
  if (!FiguresWithinReach(stability)) return screen;
  screen.verdicts[kDimensions] = PracticeVerdict::Passed;
  screen.sumV = stability.sumV;
  screen.eWithout = stability.eWithout;
  SetVerdicts(screen,
              {PracticeCheckId::Overturning, PracticeCheckId::Sliding, PracticeCheckId::MiddleThird,
               PracticeCheckId::Bearing},
              VerdictsOf(stability, reading.wall, soil, StaticLimits(soil)));
  if (loads.seismic && loads.unstable) {
    screen.verdicts[static_cast<std::size_t>(PracticeCheckId::SeismicUnstable)] =
        PracticeVerdict::Failed;
  } else if (loads.seismic) {
    const StabilityCase seismic = CheckSeismicStability(loads, reading.wall, soil);
    SetVerdicts(screen,
                {PracticeCheckId::SeismicOverturning, PracticeCheckId::SeismicSliding,
                 PracticeCheckId::SeismicMiddleThird, PracticeCheckId::SeismicBearing},
                VerdictsOf(seismic, reading.wall, soil, SeismicLimits(soil)));
  }
  return screen;
}

bool StabilityScreen::Stands() const {
  for (const PracticeVerdict verdict : verdicts) {
    if (verdict == PracticeVerdict::Failed) return false;
  }
  return verdicts[static_cast<std::size_t>(PracticeCheckId::Dimensions)] == PracticeVerdict::Passed;
}
