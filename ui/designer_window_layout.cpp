#include "ui/designer_window_layout.h"

namespace {

// The picture is the wall section in small; under it five lines on what
// the program does.
constexpr ControlRow kControls[] = {
    {"Image1", ControlKind::Picture, {240, 240, 3645, 4275}, kNoColour, kNoColour, {8.25, false, Script::Persian}, Align::Left, false, -1, nullptr, nullptr, {}},
    {"Label7", ControlKind::Label, {720, 4560, 3135, 255}, Rgb(0xFFFFFF), kNoColour, {8.25, false, Script::Persian}, Align::Right, false, -1, "طراحي ديوار حايل طره اي بتني", nullptr, {}},
    {"Label8", ControlKind::Label, {-1800, 4920, 7695, 735}, Rgb(0xFFFFFF), kNoColour, {8.25, false, Script::Persian}, Align::Centre, false, -1, "برنامه طراحي ديوار حايل بتن مسلح", nullptr, {}},
    {"Label6", ControlKind::Label, {-2400, 5280, 9375, 735}, Rgb(0xFFFFFF), kNoColour, {8.25, false, Script::Persian}, Align::Centre, false, -1, "کنترل واژگوني، لغزش و فشار خاک زير پايه", nullptr, {}},
    {"Label5(1)", ControlKind::Label, {-360, 5640, 4935, 375}, Rgb(0xFFFF80), kNoColour, {8.25, false, Script::Persian}, Align::Centre, false, -1, "طراحي ميلگرد پاشنه، پنجه و ديوار", nullptr, {}},
    {"Label5(2)", ControlKind::Label, {360, 5880, 4935, 375}, Rgb(0xFFFF80), kNoColour, {8.25, false, Script::Persian}, Align::Left, false, -1, "فاصله ميلگردها و طول مهاري", nullptr, {}},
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
