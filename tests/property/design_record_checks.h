#pragma once

#include <string>
#include <vector>

#include "design/design_record.h"
#include "tests/recording_boxes.h"

// Rules that the record of a run keeps beside the boxes the same run wrote:
// it ends where the message line says, exactly one check (or limit) decided
// a stopped run and none a complete one, every check before it passed and
// every one after it was not reached, the steel areas shown are the
// record's, and no view text shows a number without value or a symbol the
// program's faces lack.
std::vector<std::string> JudgeDesignRecord(const DesignRecord& record, const RecordingBoxes& boxes,
                                           const NumberFormat& format);
