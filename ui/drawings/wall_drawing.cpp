#include "ui/drawings/wall_drawing.h"

namespace {

constexpr Colour kRed = Rgb(0xFF0000);
constexpr Colour kConcrete = Rgb(0x00C000);
constexpr Colour kMenu = Role(ColourRole::Menu);
constexpr Colour kWindow = Role(ColourRole::Window);
constexpr Colour kWindowText = Role(ColourRole::WindowText);
constexpr Colour kBarSection = Rgb(0xFFFF80);
constexpr Colour kBlack = Rgb(0x000000);
constexpr Colour kGrey = Rgb(0x808080);

// Bar sections are 135 twips across (9 px), sitting in boxes 255 high;
// three boxes are 135 high where a taller one would run into the next
// section or into the footing.
constexpr DrawnShape BarSection(std::string_view name, int left, int top, int height = 255,
                                Colour fill = kBarSection) {
  return {name, ShapeKind::Circle, {left, top, 135, height}, Fill::Solid, fill, kBlack, 1, true};
}

// The black panel the section is drawn on, in a light rounded border two
// pixels wide.
constexpr DrawnShape Panel(std::string_view name, TwipRect box) {
  return {name, ShapeKind::RoundedRectangle, box, Fill::Solid, kBlack, Rgb(0xE0E0E0), 2};
}

// A filled rectangle in a border one pixel wide: the surcharge band, the
// blinding and the shear key.
constexpr DrawnShape FilledRectangle(std::string_view name, TwipRect box, Colour fill,
                                     Colour border, Fill pattern = Fill::Solid) {
  return {name, ShapeKind::Rectangle, box, pattern, fill, border};
}

// Red rings 255 across that mark the bars a result box speaks of.
constexpr DrawnShape Callout(std::string_view name, int left, int top) {
  return {name, ShapeKind::Circle, {left, top, 375, 255}, Fill::None, kNoColour, kRed, 1, true};
}

constexpr DrawnShape kShapes[] = {
    Panel("Shape1(0)", {6240, 1080, 7335, 7575}),
    FilledRectangle("Shape6", {9720, 1320, 3255, 495}, Rgb(0xFFC080), kMenu, Fill::VerticalLines),
    FilledRectangle("Shape7", {8160, 7440, 3975, 135}, kGrey, Role(ColourRole::ActiveBorder)),
    FilledRectangle("Shape8", {10200, 7440, 615, 615}, kGrey, Rgb(0x00FF00)),
    {"Shape2", ShapeKind::Circle, {7920, 3960, 15, 15}, Fill::Solid, kWindowText, kWindowText},
    // Vertical bars in section along the front face of the stem.
    BarSection("Shape3(0)", 9240, 2040),
    BarSection("Shape3(1)", 9240, 2400),
    BarSection("Shape3(2)", 9240, 2760),
    BarSection("Shape3(3)", 9240, 3120, 255, Rgb(0xFFFFC0)),
    BarSection("Shape3(4)", 9240, 3480, 255, Rgb(0xFFFFC0)),
    BarSection("Shape3(5)", 9240, 3840),
    BarSection("Shape3(6)", 9240, 4200),
    BarSection("Shape3(7)", 9240, 4560, 135),
    BarSection("Shape3(8)", 9240, 4800),
    BarSection("Shape3(9)", 9240, 5160),
    BarSection("Shape3(10)", 9240, 5520),
    BarSection("Shape3(11)", 9240, 5880),
    BarSection("Shape3(12)", 9240, 6240, 135),
    BarSection("Shape3(13)", 9240, 6480, 135),
    // ... and along the battered back face.
    BarSection("Shape3(14)", 9480, 2040),
    BarSection("Shape3(15)", 9600, 2520),
    BarSection("Shape3(16)", 9720, 3000),
    BarSection("Shape3(17)", 9720, 3480),
    BarSection("Shape3(18)", 9840, 3960),
    BarSection("Shape3(19)", 9960, 4560),
    BarSection("Shape3(20)", 9960, 5040),
    BarSection("Shape3(21)", 10080, 5640),
    BarSection("Shape3(22)", 10080, 6120),
    // Longitudinal bars of the footing.
    BarSection("Shape3(24)", 10200, 6720),
    BarSection("Shape3(36)", 11520, 7080),
    Callout("Shape4", 9720, 3960),
    Callout("Shape5(0)", 9120, 4200),
    Callout("Shape5(1)", 11400, 7080),
    Callout("Shape5(2)", 10080, 6720),
};

constexpr DrawnLine kLines[] = {
    // Stem: front face, battered back face, top.
    {"Line2", 9120, 1800, 9120, 6720, kConcrete},
    {"Line7", 9600, 1800, 10440, 6720, kConcrete},
    {"Line88", 9120, 1800, 9600, 1800, Rgb(0x00FF00)},
    // Footing: toe top, heel top, toe end, heel end, base.
    {"Line3", 8280, 6720, 9120, 6720, kConcrete},
    {"Line4", 10440, 6720, 12000, 6720, kConcrete},
    {"Line5", 8280, 6720, 8280, 7440, kConcrete},
    {"Line6", 12000, 6720, 12000, 7440, kConcrete},
    {"Line8", 8280, 7440, 12000, 7440, kConcrete},
    // Backfill surface, broken where the surcharge label stands, and the
    // ground in front of the wall.
    {"Line1", 9600, 1800, 11880, 1800, kMenu},
    {"Line89", 12120, 1800, 13320, 1800, kMenu},
    {"Line9", 6240, 6240, 9120, 6240, kMenu},
    // Soil hatching: under the backfill surface, 240 deep, then under the
    // front ground, 120 deep; strokes slant both ways.
    {"Line18", 9840, 1800, 10080, 2040, kRed},
    {"Line19", 10290, 1800, 9930, 2040, kRed},
    {"Line20", 10020, 1800, 10260, 2040, kRed},
    {"Line22", 10350, 1800, 10110, 2040, kRed},
    {"Line24", 10200, 1800, 10560, 2040, kRed},
    {"Line25", 10530, 1800, 10290, 2040, kRed},
    {"Line26", 10380, 1800, 10620, 2040, kRed},
    {"Line27", 10830, 1800, 10470, 2040, kRed},
    {"Line29", 10560, 1800, 10800, 2040, kRed},
    {"Line30", 10890, 1800, 10650, 2040, kRed},
    {"Line23(0)", 10740, 1800, 11100, 2040, kRed},
    {"Line23(1)", 11070, 1800, 10830, 2040, kRed},
    {"Line23(2)", 10920, 1800, 11160, 2040, kRed},
    {"Line23(3)", 11370, 1800, 11010, 2040, kRed},
    {"Line23(4)", 11100, 1800, 11340, 2040, kRed},
    {"Line23(7)", 11430, 1800, 11190, 2040, kRed},
    {"Line23(8)", 11280, 1800, 11640, 2040, kRed},
    {"Line23(9)", 11610, 1800, 11370, 2040, kRed},
    {"Line23(10)", 11460, 1800, 11700, 2040, kRed},
    {"Line28(0)", 11910, 1800, 11550, 2040, kRed},
    {"Line28(1)", 11640, 1800, 11880, 2040, kRed},
    {"Line28(2)", 11970, 1800, 11730, 2040, kRed},
    {"Line28(3)", 11820, 1800, 12180, 2040, kRed},
    {"Line28(4)", 12150, 1800, 11910, 2040, kRed},
    {"Line28(5)", 12000, 1800, 12240, 2040, kRed},
    {"Line23(5)", 6360, 6240, 6600, 6360, kRed},
    {"Line23(6)", 6720, 6240, 6480, 6360, kRed},
    {"Line31(0)", 6600, 6240, 6840, 6360, kRed},
    {"Line31(2)", 6960, 6240, 6720, 6360, kRed},
    {"Line31(4)", 6840, 6240, 7080, 6360, kRed},
    {"Line31(5)", 7200, 6240, 6960, 6360, kRed},
    {"Line32(0)", 7080, 6240, 7320, 6360, kRed},
    {"Line32(2)", 7440, 6240, 7200, 6360, kRed},
    {"Line32(3)", 7320, 6240, 7560, 6360, kRed},
    {"Line32(4)", 7680, 6240, 7440, 6360, kRed},
    // Surcharge: the load arrows down onto the backfill.
    {"Line12", 9720, 1320, 9720, 1800, kRed},
    {"Line13", 9960, 1320, 9960, 1800, kRed},
    {"Line14", 10200, 1320, 10200, 1800, kRed},
    {"Line15", 10440, 1320, 10440, 1800, kRed},
    {"Line16", 10680, 1320, 10680, 1800, kRed},
    {"Line17", 10920, 1320, 10920, 1800, kRed},
    {"Line54", 11160, 1320, 11160, 1800, kRed},
    {"Line55", 11400, 1320, 11400, 1800, kRed},
    {"Line56", 11640, 1320, 11640, 1800, kRed},
    // Width of the stem top (30 cm), with end ticks.
    {"Line49", 9120, 1560, 9600, 1560, kRed},
    {"Line50", 9120, 1440, 9120, 1680, kRed},
    {"Line51", 9600, 1440, 9600, 1680, kRed},
    // Backfill height, from the backfill surface to the front ground.
    {"Line52", 8640, 1560, 8640, 6360, Rgb(0xFFFF00)},
    {"Line53", 8400, 1800, 8880, 1800, Rgb(0xFFFF00)},
    {"Line112", 8520, 6360, 8760, 6120, Rgb(0xFFFF80)},
    // Main bars: back-face stem bar with its hook, the dowel into the
    // footing, the heel top bar and the toe bottom bar with their legs.
    {"Line41", 9480, 1920, 10080, 6360, kRed, 4},
    {"Line44", 9480, 1920, 9240, 2040, kRed, 4},
    {"Line57", 9840, 5520, 10080, 7200, kRed, 4},
    {"Line46", 9240, 6960, 11760, 6960, kRed, 4},
    {"Line47", 11760, 6960, 11760, 7200, kRed, 4},
    {"Line48", 8520, 7200, 10440, 7200, kRed, 4},
    {"Line45", 8520, 6960, 8520, 7200, kRed, 4},
    // Front-face bars of the stem.
    {"Line42", 9360, 1920, 9360, 3120, Rgb(0x00FFFF), 2},
    {"Line38(0)", 9360, 3120, 9360, 6480, Rgb(0x00FFFF), 2},
    {"Line38(1)", 9480, 5520, 9480, 7200, Rgb(0x00FFFF), 2},
    {"Line39", 9480, 7200, 9000, 7080, Rgb(0x00FFFF), 2},
    {"Line40", 9480, 2160, 9360, 1920, Rgb(0x80FFFF), 2},
    // Distribution bars of the footing, bottom and top, with their legs.
    {"Line21", 8400, 7320, 11880, 7320, kWindow, 2},
    {"Line33", 8400, 7200, 8400, 7320, kWindow, 2},
    {"Line34", 11880, 7200, 11880, 7320, kWindow, 2},
    {"Line36", 8400, 6840, 11880, 6840, kMenu, 2},
    {"Line35", 8400, 6840, 8400, 7080, kWindow, 2},
    {"Line37", 11880, 6840, 11880, 7080, kWindow, 2},
    // Ends of the development lengths Ld.
    {"Line92", 10440, 6840, 10440, 7080, Rgb(0xFFFFFF)},
    {"Line93", 9120, 6960, 9120, 7200, Rgb(0xFFFFFF)},
    // Leaders from the bars to their result boxes.
    {"Line64", 9720, 3360, 11040, 2760, kRed},  // Text25
    {"Line97", 11040, 2760, 11760, 2760, kRed},
    {"Line76", 9960, 4080, 11040, 3600, kRed},  // Text29
    {"Line100", 11040, 3600, 11760, 3600, kRed},
    {"Line62", 9840, 4920, 11160, 4440, kRed},  // Text26
    {"Line98", 11160, 4440, 11880, 4440, kRed},
    {"Line58", 9960, 6720, 11040, 5400, kRed},  // Text27
    {"Line99", 11040, 5400, 11880, 5400, kRed},
    {"Line59", 11280, 6960, 11880, 5880, kRed},  // Text22
    {"Line95", 11880, 5880, 12240, 5880, kRed},
    {"Line60", 11520, 6840, 11880, 6240, kRed},  // Text33
    {"Line104", 11880, 6240, 12240, 6240, kRed},
    {"Line109", 10320, 6840, 12120, 7920, kRed},  // Text35
    {"Line110", 11640, 7200, 12120, 7920, kRed},
    {"Line111", 12120, 7920, 12480, 7920, kRed},
    {"Line65", 9360, 3480, 8040, 3000, kRed},  // Text31
    {"Line102", 8040, 3000, 7680, 3000, kRed},
    {"Line77", 9240, 4320, 7920, 4320, kRed},  // Text28
    {"Line63", 9360, 5160, 7920, 4920, kRed},  // Text32
    {"Line61", 9480, 6240, 7920, 4920, kRed},
    {"Line101", 7920, 4920, 7200, 4920, kRed},
    {"Line43", 8520, 7080, 7680, 7200, kRed},  // Text12
    {"Line94", 8520, 7080, 8280, 7200, kRed},
    {"Line96", 7680, 7200, 7320, 7200, kRed},
    {"Line105", 8520, 7320, 7920, 7800, kRed},  // Text34
    {"Line107", 8520, 7320, 8400, 7560, kRed},
    {"Line108", 7920, 7800, 7560, 7800, kRed},
    {"Line114", 9120, 2640, 8760, 2280, Rgb(0xFFFFFF)},  // Text16
    {"Line113", 8760, 2280, 8520, 2280, kMenu},
    {"Line115", 8760, 7440, 8400, 8160, kMenu},  // Text15
    // Footing width (Text18).
    {"Line71", 8160, 7800, 12120, 7800, kRed},
    {"Line69", 12000, 7560, 12000, 7920, kRed},
    {"Line70", 8280, 7560, 8280, 7920, kRed},
    // Heel length (Text20).
    {"Line73", 10320, 6480, 12120, 6480, kRed},
    {"Line72", 12000, 6360, 12000, 6600, kRed},
    {"Line79", 10080, 6360, 10080, 6600, kRed},
    {"Line87", 10440, 6360, 10320, 6600, kRed},
    // Toe length (Text21).
    {"Line75", 8040, 6480, 9360, 6480, kRed},
    {"Line74", 8280, 6360, 8280, 6720, kRed},
    {"Line85", 9000, 6600, 9240, 6360, kRed},
    {"Line86", 8400, 6360, 8160, 6600, kRed},
    // Footing thickness (Text19).
    {"Line68", 12360, 6600, 12360, 7560, kRed},
    {"Line66", 12240, 6720, 12600, 6720, kRed},
    {"Line67", 12240, 7440, 12600, 7440, kRed},
    // Frost depth, from the front ground to the footing base (Text40).
    {"Line11", 7800, 6000, 7800, 7560, kRed},
    {"Line10", 8280, 7440, 7560, 7440, kRed},
    {"Line116", 7920, 6120, 7680, 6360, kRed},
    {"Line117", 7920, 7320, 7680, 7560, kRed},
    // Shear key: width (Text38), depth (Text37) and its label (Text36).
    {"Line119", 10080, 8400, 10920, 8400, kRed},
    {"Line121", 10200, 8280, 10200, 8520, kRed},
    {"Line122", 10800, 8280, 10800, 8520, kRed},
    {"Line123", 11040, 7440, 11040, 8160, kRed},
    {"Line124", 10800, 8040, 11280, 8040, kRed},
    {"Line125", 10560, 7920, 11400, 8400, kRed},
    {"Line126", 11400, 8400, 12120, 8400, kRed},
    // Short marks where the leaders leave the bars.
    {"Line78", 9840, 4920, 10200, 4680, Rgb(0xC00000)},
    {"Line81", 9720, 3360, 9960, 3120, Rgb(0xC00000)},
    {"Line82", 9360, 3480, 9240, 3360, Rgb(0xC00000)},
    {"Line83", 9360, 5160, 9120, 5040, Rgb(0xC00000)},
    {"Line84", 9480, 6240, 9360, 6000, Rgb(0xC00000)},
    {"Line90", 11520, 6600, 11520, 6840, Rgb(0xC00000)},
    {"Line91", 9960, 6720, 10200, 6600, Rgb(0xC00000)},
    {"Line80", 11280, 6720, 11280, 6960, Rgb(0xC00000)},
    {"Line103", 12600, 6360, 12600, 6480, kWindowText},
    {"Line106", 8760, 8040, 8760, 8160, kWindowText},
};

}  // namespace

const Drawing kWallDrawing{kShapes, sizeof kShapes / sizeof kShapes[0], kLines,
                           sizeof kLines / sizeof kLines[0]};
