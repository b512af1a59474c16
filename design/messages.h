#pragma once

#include <string_view>

// The texts of the design run, exactly as the program has always shown them:
// blanks, letters (Arabic yeh beside Persian kaf) and all.
namespace wall_text {

// The size factor k is above 5: this method does not apply.
inline constexpr std::string_view MsgSizeFactor =
    " شما بدليل پايين بودن مقاومت مجاز خاک زير پايه و بالا بودن بارهاي وارده  مجاز  به استفاده از "
    "اين روش نميباشيد لطفا از روشهاي ديکر نظير خاک مسلج استفاده کنيد ";
// Overturning or bearing failed: raise the size factor.
inline constexpr std::string_view MsgStability =
    "          لطفابا افزايش ضريب ضخامت پايه  و يا طول پايه قدري افزايش داده شود  ";
// The resultant left the middle third: raise the size factor.
inline constexpr std::string_view MsgEccentricity =
    "          لطفا با افزايش ضريب ضخامت پايه  و يا طول پايه قدري افزايش داده شود  ";
// A section fails in shear: thicken the footing.
inline constexpr std::string_view MsgShear = "          لطفاضخامت پايه را افزايش دهيد  ";
// A section cannot be reinforced: raise the size factor.
inline constexpr std::string_view MsgFlexure =
    "     لطفابا افزايش ضريب ضخامت پايه را افزايش دهيد     ";
// A section passed; the design is complete so far.
inline constexpr std::string_view MsgComplete =
    " طراحي کامل ميباشد  با داشتن سطح مقطع قطر ميلگرد مورد نظر و فاصله نسبت به هم راانتخاب نماييد  "
    " ";
// Sliding is not safe: provide a shear key (Text17).
inline constexpr std::string_view MsgShearKey =
    "          لطفا يک زبانه برشي براي شالوده منظور گردد ميلگرد ريشه ديوار به همراه ميلگردهاي "
    "حرارتي در داخل زبانه ادامه يابند  ";
// The shear key's label on the drawing (Text36).
inline constexpr std::string_view LabelShearKey = "زبانه برشي ";

// Pieces of the result texts.
inline constexpr std::string_view kBackfillHeightWords = "ارتفاع خاکريز پشت ديوار";
inline constexpr std::string_view kFootingLabel = "  پايه";
inline constexpr std::string_view kWallLabel = "  ديوار";
inline constexpr std::string_view kBackfillLabel = "  خاکريز پشت ديوار";
inline constexpr std::string_view kFrostDepthWords = "عمق يخبندان";
inline constexpr std::string_view kMetreSuffix = "m ";
inline constexpr std::string_view kAreaSuffix = "  cm2/m";
inline constexpr std::string_view kCmSuffix = "cm";

// Pieces of the bar calculator's texts.
inline constexpr std::string_view kBarPrefix = "T";
inline constexpr std::string_view kSpacingPrefix = " @";
inline constexpr std::string_view kSpacingSuffix = "cm  C/C";
inline constexpr std::string_view kLengthUnit = "   cm   ";
inline constexpr std::string_view kTopLengthWords = "طول مهاري ميلگرد در بالاي مقطع Ld";
inline constexpr std::string_view kBottomLengthWords = "طول مهاري ميلگرد در پايين مقطع Ld";

// The words of each input's label, to name the box a notice asks to fix.
inline constexpr std::string_view kHeightName = "ارتفاع خاکريز پشت ديوار";         // Text1
inline constexpr std::string_view kUnitWeightName = "وزن مخصوص خاکريز پشت ديوار";  // Text2
inline constexpr std::string_view kConcreteStrengthName =
    "مقاومت نمونه 28روزه استوانه بتن F'c";                                                 // Text3
inline constexpr std::string_view kYieldStressName = "تنش تسليم ميلگرد مورد استفاده Fy";   // Text4
inline constexpr std::string_view kAllowablePressureName = "فشار مجازخاک زير پايه qa";     // Text5
inline constexpr std::string_view kSurchargeName = "سرباروارده روي سطح خاکريز پشت ديوار";  // Text7
inline constexpr std::string_view kFrostDepthName = "عمق يخبندان";                         // Text8
inline constexpr std::string_view kFrictionAngleName =
    "زاويه اصطکاک داخلي خاکريز پشت ديوار";  // Text9
inline constexpr std::string_view kBaseFrictionName =
    "ضريب اصطکاک بين سطح زير پايه وخاک";                                                // Text10
inline constexpr std::string_view kSizeFactorName = "ضريب افزايش ضخامت و طول پايه";     // Text11
inline constexpr std::string_view kCohesionName = "مقاومت چسبندگي خاکريز پشت ديوار C";  // Text39

}  // namespace wall_text
