#include "ui/main_window/main_window_layout.h"

#include <string_view>

#include "bars/bar_diameters.h"
#include "design/box_names.h"
#include "design/messages.h"
#include "ui/details_window/details_caption.h"

namespace {

constexpr Colour kWhite = Rgb(0xFFFFFF);
constexpr Colour kBlack = Rgb(0x000000);
constexpr Colour kNavy = Rgb(0x000040);
constexpr Colour kMaroon = Rgb(0x400000);
constexpr Colour kLightGrey = Rgb(0xE0E0E0);
constexpr Colour kRed = Rgb(0xFF0000);
constexpr Colour kGreen = Rgb(0x00FF00);
constexpr Colour kYellow = Rgb(0xFFFF00);
constexpr Colour kDesktop = Role(ColourRole::Desktop);
constexpr Colour kWindowColour = Role(ColourRole::Window);
constexpr Colour kWindowText = Role(ColourRole::WindowText);
constexpr Colour kWindowFrame = Role(ColourRole::WindowFrame);
constexpr Colour kMenu = Role(ColourRole::Menu);
constexpr Colour kMenuText = Role(ColourRole::MenuText);
constexpr Colour kButtonText = Role(ColourRole::ButtonText);
constexpr Colour kHighlightedText = Role(ColourRole::HighlightedText);
constexpr Colour kInactiveTitleBar = Role(ColourRole::InactiveTitleBar);

// A static text: white, right-aligned, 9 pt, on no background of its own.
constexpr ControlRow Label(std::string_view name, TwipRect box, std::string_view caption) {
  ControlRow row;
  row.name = name;
  row.kind = ControlKind::Label;
  row.box = box;
  row.text = kWhite;
  row.font = {9.0, false, Script::Persian};
  row.align = Align::Right;
  row.caption = caption;
  return row;
}

// The label of a design-data row: 4815 x 375 from x = 480, at `top`.
constexpr ControlRow RowLabel(std::string_view name, int top, std::string_view caption) {
  return Label(name, {480, top, 4815, 375}, caption);
}

// A box the user types a figure into: single border, window-text colour on
// #E0E0E0, 9.75 pt bold, left-aligned. Screen readers hear its name and
// then its unit.
constexpr ControlRow InputBox(std::string_view name, TwipRect box, int tabIndex,
                              std::string_view accessibleName, std::string_view unit = {}) {
  ControlRow row;
  row.name = name;
  row.kind = ControlKind::InputBox;
  row.box = box;
  row.text = kWindowText;
  row.back = kLightGrey;
  row.font = {9.75, true, Script::Persian};
  row.border = true;
  row.tabIndex = tabIndex;
  row.accessibleName = accessibleName;
  row.unit = unit;
  return row;
}

// A box a procedure writes: borderless, 9 pt bold, left-aligned; most lie
// on the drawing and take its colours.
constexpr ControlRow ResultBox(std::string_view name, TwipRect box, int tabIndex,
                               std::string_view accessibleName) {
  ControlRow row;
  row.name = name;
  row.kind = ControlKind::ResultBox;
  row.box = box;
  row.font = {9.0, true, Script::Persian};
  row.tabIndex = tabIndex;
  row.accessibleName = accessibleName;
  return row;
}

// A coloured push button, 8.25 pt bold, its caption read out as its name.
constexpr ControlRow Button(std::string_view name, TwipRect box, std::string_view caption,
                            Colour face, int tabIndex) {
  ControlRow row;
  row.name = name;
  row.kind = ControlKind::Button;
  row.box = box;
  row.text = kButtonText;
  row.back = face;
  row.font = {8.25, true, Script::Persian};
  row.align = Align::Centre;
  row.tabIndex = tabIndex;
  row.caption = caption;
  row.accessibleName = caption;
  return row;
}

// An empty area with a single border in the window-frame colour.
constexpr ControlRow Frame(std::string_view name, TwipRect box) {
  ControlRow row;
  row.name = name;
  row.kind = ControlKind::Frame;
  row.box = box;
  row.text = kWindowFrame;
  row.border = true;
  return row;
}

// The bar diameters, black on #FFFFC0, 14.25 pt bold in the Western face;
// its tooltip is one blank.
constexpr ControlRow DiameterList(std::string_view name, TwipRect box, int tabIndex) {
  ControlRow row;
  row.name = name;
  row.kind = ControlKind::List;
  row.box = box;
  row.text = kBlack;
  row.back = Rgb(0xFFFFC0);
  row.font = {14.25, true, Script::Western};
  row.border = true;
  row.tabIndex = tabIndex;
  row.tooltip = " ";
  row.accessibleName = "قطر میلگرد";
  row.items = {kBarDiameterCaptions.data(), kBarDiameterCaptions.size()};
  return row;
}

// Window order: the frames and labels lie under the boxes, buttons and list
// whatever their place here (the window raises those).
constexpr ControlRow kControls[] = {
    // The title banner and the design data, a label and a box in each row.
    Label("Label17(0)", {5280, 480, 9375, 615}, "طراحي کامل ديوار حايل طره اي بتني")
        .On(kNavy)
        .Points(15.75)
        .Bold()
        .Aligned(Align::Centre),
    Frame("Image2", {360, 720, 5775, 4335})
        .Named("داده‌های طراحی")
        .Read(ReadAs::Group),
    // A banner on a button's face: it takes no focus, does nothing and is
    // read as the label it is.
    Button("Command5", {480, 840, 5535, 405},
           " Please  Enter Design Data     لطفا اطلاعات طراحي را وارد کنيد", Rgb(0xFFE0C0), -1)
        .Named("لطفا اطلاعات طراحی را وارد کنید")
        .Read(ReadAs::Label),
    RowLabel("Label1(0)", 1320, "ارتفاع خاکريز پشت ديوار  (m )   ").On(kBlack).Points(9.75),
    InputBox(box::kHeight, {5280, 1320, 735, 345}, 0, wall_text::kHeightName, "m")
        .Colours(Rgb(0x170000), kLightGrey),
    RowLabel("Label3(0)", 1680, "سرباروارده  روي سطح خاکريز پشت ديوار  q(t / m2 )    ").On(kMaroon),
    InputBox(box::kSurcharge, {5280, 1680, 735, 345}, 1, wall_text::kSurchargeName, "t/m2"),
    RowLabel("Label1(8)", 2040, "مقاومت نمونه 28روزه استوانه بتن  F'c  (kg/cm2 )    ").On(kBlack),
    InputBox(box::kConcreteStrength, {5280, 2040, 735, 420}, 2, wall_text::kConcreteStrengthName,
             "kg/cm2"),
    RowLabel("Label2", 2400, "تنش تسليم ميلگرد مورد استفاده   Fy (kg/cm2 )    ").On(kMaroon),
    InputBox(box::kYieldStress, {5280, 2400, 735, 420}, 3, wall_text::kYieldStressName, "kg/cm2")
        .Tip("AIII Fy=4000 , AII  Fy=3000  kg/cm2"),
    RowLabel("Label3(2)", 2760,
             "                      فشار مجازخاک زير پايه qa   (kg/cm2 )              ")
        .On(kBlack),
    InputBox(box::kAllowablePressure, {5280, 2760, 735, 345}, 4, wall_text::kAllowablePressureName,
             "kg/cm2"),
    RowLabel("Label1(2)", 3120, " وزن مخصوص خاکريز پشت ديوار   (t /m3 )    ").On(kMaroon),
    InputBox(box::kUnitWeight, {5280, 3120, 735, 345}, 5, wall_text::kUnitWeightName, "t/m3"),
    RowLabel("Label1(3)", 3480, "  عمق يخبندان  (m )    ").On(kBlack),
    InputBox(box::kFrostDepth, {5280, 3480, 735, 405}, 6, wall_text::kFrostDepthName, "m"),
    RowLabel("Label1(4)", 3840, "  (زاويه اصطکاک داخلي خاکريز پشت ديوار (درجه ")
        .On(kMaroon)
        .Points(9.75)
        .Aligned(Align::Centre),
    InputBox(box::kFrictionAngle, {5280, 3840, 735, 405}, 7, wall_text::kFrictionAngleName, "درجه"),
    RowLabel("Label1(5)", 4200, "                       ضريب اصطکاک بين سطح زير پايه وخاک ")
        .On(kBlack)
        .Aligned(Align::Centre),
    InputBox(box::kBaseFriction, {5280, 4200, 735, 375}, 8, wall_text::kBaseFrictionName),
    RowLabel("Label1(10)", 4560, "       مقاومت چسبندگي خاکريز پشت ديوار C (kg /cm2 )    ")
        .On(kMaroon),
    InputBox(box::kCohesion, {5280, 4560, 735, 390}, 9, wall_text::kCohesionName, "kg/cm2"),
    // The size factor, with its hint under it.
    Frame("Image4", {360, 5160, 5775, 735})
        .Named("ضریب افزایش ضخامت و طول پایه")
        .Read(ReadAs::Group),
    Label("Label1(6)", {480, 5280, 4935, 375},
          "  ضريب افزايش  ضخامت و طول پايه در حال محاسبه توسط برنامه ")
        .Points(8.25)
        .Aligned(Align::Centre),
    InputBox(box::kSizeFactor, {5400, 5280, 615, 495}, 10, wall_text::kSizeFactorName)
        .Colours(kWindowText, kInactiveTitleBar)
        .Points(12.0)
        .Aligned(Align::Centre),
    Label("Label1(9)", {480, 5520, 4935, 255}, "  مقادير را باافزايش تدريجي  0/1 وارد کنيد ")
        .Colours(kYellow, kNoColour)
        .Aligned(Align::Centre),
    // The bar calculator.
    Frame("Image3(0)", {600, 6120, 4815, 2535})
        .Named("محاسبه قطر و فاصله میلگرد")
        .Read(ReadAs::Group),
    Label("Label7(0)", {720, 6240, 4575, 375}, " As=cm2/m محاسبه قطروفاصله ميلگرد با داشتن     ")
        .Colours(kWindowText, Rgb(0x80FFFF))
        .Points(9.75)
        .Aligned(Align::Centre),
    DiameterList(box::kDiameterList, {720, 6600, 3495, 810}, 15),
    Button("Command2", {4200, 6600, 1095, 825}, "محاسبه ميلگرد", kGreen, 17)
        .Points(9.75)
        .Bold(false),
    Label("Label1(7)", {720, 7440, 1455, 375}, " As (cm2/m )").On(kBlack).Aligned(Align::Centre),
    InputBox(box::kRequiredArea, {2160, 7440, 855, 345}, 16, "سطح مقطع میلگرد لازم As (cm2/m)")
        .Colours(kWindowText, kWindowColour)
        .Points(11.25),
    ResultBox(box::kBarArrangement, {3000, 7440, 2295, 390}, 18, "قطر و فاصله میلگرد")
        .Colours(kWindowColour, kWindowFrame)
        .Points(9.75)
        .Aligned(Align::Centre)
        .Bordered(),
    ResultBox(box::kTopLength, {720, 7800, 4575, 360}, 19, "طول مهاری میلگرد بالای مقطع")
        .Colours(kBlack, kLightGrey)
        .Aligned(Align::Centre)
        .Bordered(),
    ResultBox(box::kBottomLength, {720, 8160, 4575, 360}, 20, "طول مهاری میلگرد پایین مقطع")
        .Colours(kBlack, kLightGrey)
        .Aligned(Align::Centre)
        .Bordered(),
    // Labels and result boxes of the drawing; its own marks ("30", "q",
    // "Ld") mean nothing read out of the picture.
    Label("Label4(2)", {9240, 1320, 255, 375}, "30")
        .Colours(kGreen, kBlack)
        .Points(9.75)
        .Bold()
        .Aligned(Align::Centre)
        .Read(ReadAs::Nothing),
    Label("Label4(3)", {11040, 1320, 375, 375}, "q")
        .Colours(kButtonText, Rgb(0xFFC080))
        .Points(11.25)
        .Bold()
        .Aligned(Align::Centre)
        .Read(ReadAs::Nothing),
    Label("Label4(0)", {9600, 6480, 255, 255}, "Ld")
        .Colours(kHighlightedText, kBlack)
        .Points(9.75)
        .Bold()
        .Aligned(Align::Centre)
        .Read(ReadAs::Nothing),
    Label("Label4(4)", {9720, 7200, 255, 255}, "Ld")
        .Colours(kHighlightedText, kBlack)
        .Points(9.75)
        .Bold()
        .Aligned(Align::Centre)
        .Read(ReadAs::Nothing),
    ResultBox(box::kToeSteel, {6360, 7080, 1335, 255}, 37, "سطح مقطع میلگرد پنجه")
        .Colours(kRed, kDesktop)
        .Aligned(Align::Centre),
    ResultBox(box::kFootingLabel, {7800, 8160, 975, 375}, 42, "برچسب پایه")
        .Colours(kMenu, kBlack)
        .Points(14.25)
        .Aligned(Align::Right),
    ResultBox(box::kWallLabel, {7080, 2040, 1455, 615}, 21, "برچسب دیوار")
        .Colours(kMenu, kDesktop)
        .Points(14.25)
        .Aligned(Align::Right),
    ResultBox(box::kFootingWidth, {8640, 7665, 1095, 270}, 38, "عرض پایه")
        .Colours(kGreen, kDesktop)
        .Points(9.75)
        .Aligned(Align::Centre),
    ResultBox(box::kFootingThickness, {12120, 6960, 1095, 390}, 36, "ضخامت پایه")
        .Colours(kGreen, kDesktop)
        .Points(9.75),
    ResultBox(box::kHeelLength, {10560, 6360, 855, 270}, 34, "طول پاشنه")
        .Colours(kGreen, kDesktop)
        .Points(9.75),
    ResultBox(box::kToeLength, {8400, 6360, 615, 270}, 33, "طول پنجه")
        .Colours(kGreen, kDesktop)
        .Points(8.25)
        .Aligned(Align::Right),
    ResultBox(box::kHeelSteel, {12000, 5760, 1455, 255}, 31, "سطح مقطع میلگرد پاشنه")
        .Colours(kRed, kDesktop),
    ResultBox(box::kStemSteelHalf, {11520, 2640, 1455, 255}, 22, "میلگرد دیوار در نیمه ارتفاع")
        .Colours(kRed, kDesktop),
    ResultBox(box::kStemSteel08, {11520, 4320, 1695, 255}, 28, "میلگرد دیوار در هشت دهم ارتفاع")
        .Colours(kRed, kMenuText),
    ResultBox(box::kStemSteelBase, {11400, 5280, 1815, 255}, 30, "میلگرد ریشه دیوار")
        .Colours(kRed, kBlack),
    ResultBox(box::kHorizontalFront, {6480, 4200, 1815, 375}, 27, "میلگرد افقی جلوی دیوار")
        .Colours(kWindowColour, kDesktop)
        .Aligned(Align::Right),
    ResultBox(box::kHorizontalBack, {11280, 3480, 1935, 375}, 24, "میلگرد افقی پشت دیوار")
        .Colours(kMenu, kBlack),
    ResultBox(box::kHeightLabel, {6360, 3720, 2655, 375}, 25, "برچسب ارتفاع خاکریز")
        .Colours(kYellow, kDesktop)
        .Aligned(Align::Right),
    ResultBox(box::kFrontUpperSteel, {6480, 2880, 1215, 390}, 23, "میلگرد قائم جلوی دیوار بالا")
        .Colours(kMenu, kBlack)
        .Aligned(Align::Right),
    ResultBox(box::kFrontLowerSteel, {6360, 4800, 1215, 420}, 29, "میلگرد قائم جلوی دیوار پایین")
        .Colours(kMenu, kBlack)
        .Aligned(Align::Right),
    ResultBox(box::kHeelEndSteel, {12000, 6120, 1455, 255}, 32, "میلگرد بالای پایه")
        .Colours(kMenu, kDesktop),
    ResultBox(box::kToeEndSteel, {6480, 7680, 1215, 255}, 39, "میلگرد پایین پایه")
        .Colours(kWindowColour, kBlack)
        .Aligned(Align::Right),
    ResultBox(box::kFootingBarSteel, {12240, 7800, 1215, 240}, 40, "میلگرد طولی پایه")
        .Colours(kWindowColour, kBlack)
        .Points(8.25)
        .Aligned(Align::Right),
    ResultBox(box::kShearKeyLabel, {11640, 8280, 1215, 255}, 44, "برچسب زبانه برشی")
        .Colours(kYellow, kDesktop)
        .Points(8.25),
    ResultBox(box::kShearKeyDepth, {11160, 7920, 615, 225}, 41, "عمق زبانه برشی")
        .Colours(kYellow, kWindowText)
        .Points(8.25),
    ResultBox(box::kShearKeyWidth, {10200, 8160, 495, 225}, 43, "عرض زبانه برشی")
        .Colours(kYellow, kDesktop)
        .Points(8.25),
    ResultBox(box::kFrostDepthLabel, {6480, 6600, 1695, 375}, 35, "برچسب عمق یخبندان")
        .Colours(kWindowColour, kDesktop)
        .Points(9.75)
        .Aligned(Align::Centre),
    ResultBox(box::kBackfillLabel, {11040, 3840, 2175, 375}, 26, "برچسب خاکریز")
        .Colours(kMenu, kDesktop)
        .Points(12.0)
        .Aligned(Align::Right),
    // The button column and the two message lines.
    Button("Command1", {13920, 1560, 1695, 405}, "طراحي ديوار حايل", kGreen, 11)
        .Points(9.0)
        .Tip("اجراء  برنامه   "),
    Button("Command3", {13920, 2040, 1695, 375}, "طراح برنامه", Rgb(0xFF8000), 12),
    Button("Command4", {13920, 2520, 1695, 375}, "خروج از برنامه", kRed, 13),
    Button("Command6", {13920, 3000, 1695, 375}, kDetailsCaption, Rgb(0x00FFFF), 14),
    ResultBox(box::kMessageLine, {0, 8760, 13575, 315}, 45, "پیام طراحی")
        .Colours(kWindowColour, kNavy)
        .Points(8.25)
        .Aligned(Align::Right),
    ResultBox(box::kShearKeyMessage, {0, 9120, 13575, 375}, 46, "پیام زبانه برشی")
        .Colours(kWindowColour, kNavy)
        .Points(9.75)
        .Aligned(Align::Right),
};

}  // namespace

const WindowLayout kMainWindow{
    "Form_KESTOR",
    " طراحي ديوار حايل طره اي بتوني ",
    {0, 0, 15975, 9735},
    kNavy,
    {18.0, true, Script::Persian},
    {kControls, sizeof kControls / sizeof kControls[0]},
};
