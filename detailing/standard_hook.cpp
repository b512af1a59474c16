#include "detailing/standard_hook.h"

namespace {

// Table 25.3.2, by the bar's diameter in mm (No. 3 to No. 8, No. 9 to No. 11).
constexpr double kSmallBarsLargest = 25;
constexpr double kMiddleBarsLargest = 36;
constexpr double kSmallBend = 6;
constexpr double kMiddleBend = 8;
constexpr double kLargeBend = 10;

}  // namespace

double HookBendDiameter(double db) {
  if (db <= kSmallBarsLargest) return kSmallBend * db;
  if (db <= kMiddleBarsLargest) return kMiddleBend * db;
  return kLargeBend * db;
}

double HookLeg(double db) { return kHookExtensionDiameters * db + HookBendDiameter(db) / 2 + db; }
