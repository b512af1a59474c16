#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/boxes.h"
#include "design/check_relation.h"
#include "design/number_text.h"
#include "design/stage_result.h"

// The eleven design data as the run reads them. The ten numbers are single
// precision, rounded as they are read; the surcharge stays text until
// ReadSurcharge converts it, after the size-factor gate.
struct DesignInputs {
  float H = 0;                // height of the backfill behind the wall, m        (Text1)
  float gamma = 0;            // unit weight of the backfill, t/m3                (Text2)
  float fc = 0;               // 28-day cylinder strength of the concrete, kg/cm2 (Text3)
  float fy = 0;               // yield stress of the steel, kg/cm2                (Text4)
  float qa = 0;               // allowable soil pressure under the footing, kg/cm2 (Text5)
  std::string surchargeText;  // surcharge q on the backfill, t/m2     (Text7)
  float Df = 0;               // frost depth, m                                   (Text8)
  float phi = 0;              // internal friction angle of the backfill, degrees (Text9)
  float mu = 0;               // friction coefficient, footing base on soil       (Text10)
  float k = 0;                // size factor of footing thickness and width       (Text11)
  float c = 0;                // cohesion of the backfill, kg/cm2                 (Text39)
};

// Why an input stopped the run.
enum class InputFault { None, NotANumber, TooLarge, OutsideRange };

// The input box that stopped the run, and why.
struct InputStop {
  std::string_view box;  // a name of box_names.h; empty when no input stopped the run
  InputFault fault = InputFault::None;
};

// Reads the eleven boxes in order and converts the ten numbers, each checked
// as it is converted: first that it is a number that fits, then that it lies
// in its physical range (H, gamma, fc, fy, qa and k above zero; Df, mu and c
// not negative; phi from 0 up to but not including 90 degrees). The first
// that fails stops the run with a notice that names its box by the label's
// words, and says which in `stop` when given. A stopped reading hands on the
// numbers read before the one that stopped it.
StageResult<DesignInputs> ReadDesignInputs(const Boxes& boxes, const NumberFormat& format,
                                           InputStop* stop = nullptr);

// Converts the surcharge text, t/m2, to double precision: after the
// size-factor gate, so that a run the gate stops never reads it as a number.
// Stops on a text that is not a number, too large, or a negative surcharge.
StageResult<double> ReadSurcharge(const DesignInputs& inputs, const NumberFormat& format,
                                  InputStop* stop = nullptr);

// An input the run refuses: a text that is no number it holds, or a value
// outside its physical range.
struct RefusedInput {
  std::string_view box;  // a name of box_names.h
  std::string notice;    // the notice the run shows for it, naming it by its label's words
};

// Every input the run would refuse, each judged on its own as the run judges
// it (the run itself stops at the first): the ten numbers in reading order,
// then the surcharge.
std::vector<RefusedInput> RefusedInputs(const Boxes& boxes, const NumberFormat& format);

// The bound of its physical range that an input's value outside it lies
// beyond: 0 for every input, and 90 for a friction angle of 90 or more.
double RangeBoundPassed(std::string_view box, double value);

// The words of an input's label, by which the notices name it; empty for a
// box that is no input of the design run.
std::string_view InputLabelWords(std::string_view box);

// The value the run holds of one of the ten numbers read first, by its box;
// NaN for another box (the surcharge is read later, in double precision).
double InputValueOf(const DesignInputs& inputs, std::string_view box);

// The size factor above which the method does not apply: k <= 5.
inline constexpr float kLargestSizeFactor = 5;
inline constexpr Relation kSizeFactorRelation = Relation::AtMost;
