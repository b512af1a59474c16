#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bars/bar_calculator.h"
#include "design/design_inputs.h"
#include "design/design_record.h"
#include "design/memory_boxes.h"
#include "design/number_text.h"
#include "design/project_fields.h"
#include "design/sensitivity.h"
#include "design/size_factor_search.h"
#include "design/unit_slips.h"
#include "design_file/saved_design.h"
#include "detailing/detailed_section.h"
#include "practice_check/practice_check.h"

// The wall designed to current practice as the report shows it: the
// dimensions the design keeps as designed, with what governed each when
// the design found them, and the method's wall to set beside it. The
// designed wall is the wall checked (`practice`), whose texts hold the
// figures found; the search is not run again.
struct ReportDesign {
  std::array<bool, kWallDimensionKeys.size()> designed{};
  std::array<std::string, kWallDimensionKeys.size()> governing;  // batch words, "" for none
  PracticeCheck methodsCheck;  // the method's wall: every dimension the method's
};

// Everything the calculation report shows, from a fresh design run on a
// design's inputs: never from the texts a window's boxes hold.
struct CalculationReport {
  NumberFormat format;  // the numbers' decimal separator
  QString fileName;     // the design file's name, "" when the design is not saved
  QString designHash;   // the first 12 hex digits of the SHA-256 of the saved design
  QDate date;

  MemoryBoxes boxes;  // the inputs and what the run (and the bar calculator) wrote
  DesignRecord record;
  std::optional<int> barDiameterMm;          // the bar calculator ran for this diameter
  BarRecord bars{kNotReached, kNotReached};  // what the bar calculator computed
  SmallestSizeFactor smallest;
  std::vector<UnitSlipWarning> slips;
  std::vector<RefusedInput> refused;  // every input the run refuses, each judged on its own
  // The notice of fc or fy refused, when one is: the bar calculator, which
  // reads both, then shows no figures (they would come from that datum).
  std::string barsRefused;
  // Who designed and checked which wall of which project, as the design
  // keeps them (kProjectFields order): the pages' header and the sign-off.
  std::array<QString, kProjectFields.size()> project;
  Sensitivity sensitivity;  // how the factors of safety move with the soil data
  // The check's data as the design keeps them (kCheckData order, in
  // `format`; "" a default), and the wall checked to current practice with them.
  CheckDataTexts checkTexts;
  PracticeCheck practice;
  // That wall's reinforcement detailed over the wall's length of the project
  // fields: the schedule and the section, or why there are none.
  DetailedSection detailing;
  // When the design keeps a designed dimension.
  std::optional<ReportDesign> design;
};

// `design` holds the inputs as a design file keeps them (the point as
// decimal mark); they are typed in `format` for the run. `savedBytes` are
// the bytes of the design as saved (its file), hashed for the header.
CalculationReport MakeCalculationReport(const SavedDesign& design, const NumberFormat& format,
                                        const QString& fileName, const QByteArray& savedBytes,
                                        const QDate& date);

// The first 12 hex digits of the SHA-256 of `bytes`.
QString DesignHash(const QByteArray& bytes);
