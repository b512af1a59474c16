#pragma once

#include <vector>

#include "design/number_text.h"
#include "practice_check/check_types.h"

// The rows of the dimensions and of the four stability checks, each with
// its demand, capacity, ratio, verdict and clause, and its formula with the
// run's numbers in the user's format.

// The wall can be built: its dimensions, m.
PracticeCheckRow DimensionsRow(const CheckWall& wall, const NumberFormat& format,
                               CheckFormulas formulas);
// The wall cannot be built: the notice says which dimension to change.
PracticeCheckRow RefusedDimensionsRow(const std::string& notice);

// Overturning, sliding, middle third and bearing, in that order.
std::vector<PracticeCheckRow> StabilityRows(const StabilityCase& s, const CheckWall& wall,
                                            const CheckSoil& soil, const NumberFormat& format,
                                            CheckFormulas formulas);

// The seismic case's four rows: FS against their seismic limits, |e| <= B/3,
// qmax against the allowable times its seismic factor.
std::vector<PracticeCheckRow> SeismicStabilityRows(const StabilityCase& s, const CheckWall& wall,
                                                   const CheckSoil& soil,
                                                   const NumberFormat& format,
                                                   CheckFormulas formulas);
// phi - beta - psi < 0: Mononobe-Okabe has no solution.
PracticeCheckRow SeismicUnstableRow(const NumberFormat& format, const CheckSoil& soil,
                                    CheckFormulas formulas);

// The clause of the stability limits.
inline constexpr std::string_view kStabilityClause = "IBC 2021 §1807.2.3";
// The allowable soil pressure and a base with no tension under it.
inline constexpr std::string_view kBearingClause = "IBC 2021 §1806.1";
// The ultimate bearing capacity by the general equation with Vesic's factors.
inline constexpr std::string_view kBearingCapacityClause =
    "Das, Principles of Foundation Engineering (Vesic)";
// The resultant in the middle two thirds in an earthquake.
inline constexpr std::string_view kSeismicMiddleClause = "AASHTO LRFD 11.6.5";
// Mononobe-Okabe's seismic earth pressure.
inline constexpr std::string_view kMononobeOkabeClause = "AASHTO LRFD 11.6.5.3";
