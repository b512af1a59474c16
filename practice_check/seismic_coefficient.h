#pragma once

#include <array>
#include <string_view>

// The horizontal seismic coefficient the details window offers: kh = A/2
// from the design base acceleration A of the zone of Standard 2800, the
// usual half for a wall free to move 25 to 50 mm (AASHTO LRFD 11.6.5.2.2).
// For a wall that cannot move, or on soft ground, the engineer types a
// larger kh.

// The zones of Standard 2800 by their relative seismic hazard.
enum class SeismicZone { VeryHigh, High, Moderate, Low };

struct SeismicZoneFacts {
  SeismicZone zone;
  std::string_view name;  // Persian, as the offer lists it
  double A;               // design base acceleration, in g
};

// Very high 0.35, high 0.30, moderate 0.25, low 0.20 (Standard 2800, Table 1).
inline constexpr std::array<SeismicZoneFacts, 4> kSeismicZones{{
    {SeismicZone::VeryHigh, "پهنه با خطر نسبی خیلی زیاد", 0.35},
    {SeismicZone::High, "پهنه با خطر نسبی زیاد", 0.30},
    {SeismicZone::Moderate, "پهنه با خطر نسبی متوسط", 0.25},
    {SeismicZone::Low, "پهنه با خطر نسبی کم", 0.20},
}};

// The share of A taken for a wall free to move 25 to 50 mm.
inline constexpr double kYieldingWallShare = 0.5;

// kh = A/2 of the zone.
double SuggestedKh(SeismicZone zone);

// What the offer says of itself (Persian): the half of A, its clause, and
// when to type a larger kh.
std::string_view SuggestedKhNote();
