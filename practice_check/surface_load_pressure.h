#pragma once

// A strip's or a line load's lateral pressure on a vertical plane, the type
// the check's steps share (the equations and their source: surface_loads.h).

// One strip or line load on a plane of height H: its pressure by depth.
struct SurfaceLoadPressure {
  enum class Kind { Strip, Line } kind = Kind::Strip;
  double load = 0;  // q, t/m2, or Q, t/m
  double b = 0;     // m, the strip's width
  double a = 0;     // m from the plane
  double H = 0;     // m, the plane's height (the line load's m and n)

  double At(double z) const;  // t/m2
  // The resultant from the top down to z (t/m), and its moment about the level z (t.m/m).
  double ForceAbove(double z) const;
  double MomentAbout(double z) const;
};
