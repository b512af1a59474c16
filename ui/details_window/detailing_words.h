#pragma once

#include <QString>
#include <array>
#include <string_view>

#include "design/number_text.h"
#include "detailing/detailed_bar.h"

struct WallDetailing;

// The bar schedule's columns, and the decimals its lengths (m) and masses
// (kg) are shown to, alike in the details window and the report.
inline constexpr std::array<std::string_view, 7> kScheduleColumns = {
    "نشانه",      "قطر (mm)", "شکل و پایه‌ها (mm)", "طول برش (mm)", "تعداد",
    "طول کل (m)", "وزن (kg)"};
inline constexpr int kScheduleLengthDecimals = 2;
inline constexpr int kScheduleMassDecimals = 3;

// A bar's shape as the schedule names it.
QString ShapeWords(BarShape shape);

// The sentences the details window's page and the report say of a detailed
// wall beside its schedule: where half the stem's bars stop and by which
// clauses, or why none stops; and how the stem's bars meet the footing.
QString CutoffWords(const WallDetailing& detailing, const NumberFormat& format);
QString StemBaseWords(const WallDetailing& detailing, const NumberFormat& format);
