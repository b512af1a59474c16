#pragma once

#include <array>
#include <string>
#include <string_view>

#include "batch/station_columns.h"
#include "design/design_record.h"
#include "design/memory_boxes.h"

// The results of one station, as the cells of its row after the inputs.
struct StationResult {
  std::string_view outcome;                              // StopKindName of where the run ended
  std::array<std::string, kStationResultCount> numbers;  // in the order of kStationResults
  std::string smallestK;  // the smallest passing size factor, "" when none up to 5
  std::string warnings;   // the unit-slip warnings' short names joined by ";"
  std::string notice;     // the run's notice for invalid data or a limit of the method
  DesignRecord record;    // what the run computed, for the check to current practice
};

// Designs one wall from the texts of its eleven data (in the order of
// kDesignData), typed with the point as decimal separator, as a window
// just started would: the numbers are those its result boxes would show,
// without their units ("252", "3.63"), empty where the run wrote nothing.
// `boxes` is scratch memory kept from one station to the next.
void DesignStation(const std::array<std::string_view, kStationInputCount>& inputs, bool smallestK,
                   MemoryBoxes& boxes, StationResult& result);
