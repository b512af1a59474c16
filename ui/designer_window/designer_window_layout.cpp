#include "ui/designer_window/designer_window_layout.h"

#include <string_view>

namespace {

constexpr Colour kWhite = Rgb(0xFFFFFF);
constexpr Colour kPaleYellow = Rgb(0xFFFF80);

// The picture area, filled by the window with the wall section.
constexpr ControlRow Picture(std::string_view name, TwipRect box) {
  ControlRow row;
  row.name = name;
  row.kind = ControlKind::Picture;
  row.box = box;
  row.font = {8.25, false, Script::Persian};
  return row;
}

// A line of text about the program, 8.25 pt on the window's background.
// Some boxes reach past the window's edges: the text is centred in them.
constexpr ControlRow Line(std::string_view name, TwipRect box, std::string_view caption,
                          Colour colour, Align align) {
  ControlRow row;
  row.name = name;
  row.kind = ControlKind::Label;
  row.box = box;
  row.text = colour;
  row.font = {8.25, false, Script::Persian};
  row.align = align;
  row.caption = caption;
  return row;
}

// The picture is the wall section in small; under it five lines on what
// the program does.
constexpr ControlRow kControls[] = {
    Picture("Image1", {240, 240, 3645, 4275}),
    Line("Label7", {720, 4560, 3135, 255}, "طراحی دیوار حایل طره‌ای بتنی",
         kWhite, Align::Right),
    Line("Label8", {-1800, 4920, 7695, 735}, "برنامه طراحی دیوار حایل بتن مسلح", kWhite,
         Align::Centre),
    Line("Label6", {-2400, 5280, 9375, 735}, "کنترل واژگونی، لغزش و فشار خاک زیر پایه", kWhite,
         Align::Centre),
    Line("Label5(1)", {-360, 5640, 4935, 375}, "طراحی میلگرد پاشنه، پنجه و دیوار", kPaleYellow,
         Align::Centre),
    Line("Label5(2)", {360, 5880, 4935, 375}, "فاصله میلگردها و طول مهاری", kPaleYellow,
         Align::Left),
};

}  // namespace

const WindowLayout kDesignerWindow{
    "Form_des",
    "بيوگرافي طراح برنامه",
    {0, 0, 4170, 6345},
    Rgb(0x000040),
    {14.25, true, Script::Persian},
    {kControls, sizeof kControls / sizeof kControls[0]},
};
