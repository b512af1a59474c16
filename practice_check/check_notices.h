#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/number_text.h"
#include "practice_check/check_data.h"

// The check's own notices: a datum it refuses and a wall that cannot be
// built. Each names the datum or dimension by its label's words and says
// what to change. The notices of a text that is no number are the design
// data's own (design/notices.h).
namespace check_notice {

// An option that is none of the datum's words: lists the words it takes.
std::string UnknownOption(const CheckDatum& datum);
// The tension crack is taken for a level backfill only.
std::string TensionCrackNeedsLevelBackfill(const CheckDatum& datum);
// A number outside its physical range: names the range's bounds, as the
// datum's row gives them and as numbers in its unit (`limits`).
std::string OutsideRange(const CheckDatum& datum, const RangeLimits& limits,
                         const NumberFormat& format);
// A saturated unit weight below the water's (1 t/m3) with water behind the wall.
std::string SaturatedBelowWater(const CheckDatum& datum);
// A formed face's cover below 50 mm with bars of 18 mm or more on it: names
// the bar, `diameter` mm.
std::string CoverBelowMinimumForBar(const CheckDatum& datum, double least, double diameter);

// Both prices 0: no wall would cost more than another.
std::string PricesBothZero(const CheckDatum& concrete, const CheckDatum& steel);

// Pressure at rest with the backfill's cohesion as a tension crack: Rankine's crack only.
std::string TensionCrackNeedsActive(const CheckDatum& datum);
// A strip load's q given with no width.
std::string StripWithoutWidth(const CheckDatum& width);

// Dimensions that cannot be built, each named by its datum.
std::string DimensionNotPositive(const CheckDatum& datum);
std::string HeelNotPositive();
std::string FootingNotBelowTop();
std::string StemThinnerAtBase();
// The front face's batter is not negative and leaves the back face its slope:
// stem base - stem top - batter >= 0.
std::string BatterNegative(const CheckDatum& datum);
std::string BatterBeyondStem();
std::string KeyNegative(const CheckDatum& datum);
std::string KeyHalfGiven(const CheckDatum& missing);
std::string KeyTooWide();

// The wall's loads or moments have no value that can be held (a dimension
// or datum of an absurd size): names the dimensions the engineer set, or
// with none set asks to review the design data.
std::string FiguresBeyondReach(const std::vector<const CheckDatum*>& dimensionsSet);

}  // namespace check_notice
