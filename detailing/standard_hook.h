#pragma once

// The standard 90-degree hook of ACI 318-19 Table 25.3.1: a bend of the
// inside diameter of Table 25.3.2 and a straight extension of 12 db. Its leg,
// as the schedule gives it, is out to out: the extension, half the bend's
// inside diameter and the bar itself. db in mm, lengths in mm.

inline constexpr double kHookExtensionDiameters = 12;  // 12 db, Table 25.3.1

// The bend's least inside diameter, Table 25.3.2: 6 db up to 25 mm, 8 db for
// 28 to 36 mm, 10 db above.
double HookBendDiameter(double db);

// The hook's leg, out to out: 12 db + D/2 + db.
double HookLeg(double db);
