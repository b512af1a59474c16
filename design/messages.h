#pragma once

#include <string_view>

#include "design/persian_spelling.h"

// The texts of the design run as the program first wrote them (Arabic yeh
// beside Persian kaf, words run together), each shown as Persian writes it:
// a text here reads as its spelling, and AsWritten() gives the first text.
// The pieces that are Latin stay as they are.
namespace wall_text {

// The size factor k is above 5: this method does not apply.
inline constexpr PersianWords MsgSizeFactor =
    " شما بدليل پايين بودن مقاومت مجاز خاک زير پايه و بالا بودن بارهاي وارده  مجاز  به استفاده از "
    "اين روش نميباشيد لطفا از روشهاي ديکر نظير خاک مسلج استفاده کنيد ";
// Overturning or bearing failed: raise the size factor.
inline constexpr PersianWords MsgStability =
    "          لطفابا افزايش ضريب ضخامت پايه  و يا طول پايه قدري افزايش داده شود  ";
// The resultant left the middle third: raise the size factor.
inline constexpr PersianWords MsgEccentricity =
    "          لطفا با افزايش ضريب ضخامت پايه  و يا طول پايه قدري افزايش داده شود  ";
// A section fails in shear: thicken the footing.
inline constexpr PersianWords MsgShear = "          لطفاضخامت پايه را افزايش دهيد  ";
// A section cannot be reinforced: raise the size factor.
inline constexpr PersianWords MsgFlexure = "     لطفابا افزايش ضريب ضخامت پايه را افزايش دهيد     ";
// A section passed; the design is complete so far.
inline constexpr PersianWords MsgComplete =
    " طراحي کامل ميباشد  با داشتن سطح مقطع قطر ميلگرد مورد نظر و فاصله نسبت به هم راانتخاب نماييد  "
    " ";
// Sliding is not safe: provide a shear key (Text17).
inline constexpr PersianWords MsgShearKey =
    "          لطفا يک زبانه برشي براي شالوده منظور گردد ميلگرد ريشه ديوار به همراه ميلگردهاي "
    "حرارتي در داخل زبانه ادامه يابند  ";
// The shear key's label on the drawing (Text36).
inline constexpr PersianWords LabelShearKey = "زبانه برشي ";

// Pieces of the result texts.
inline constexpr PersianWords kBackfillHeightWords = "ارتفاع خاکريز پشت ديوار";
inline constexpr PersianWords kFootingLabel = "  پايه";
inline constexpr PersianWords kWallLabel = "  ديوار";
inline constexpr PersianWords kBackfillLabel = "  خاکريز پشت ديوار";
inline constexpr PersianWords kFrostDepthWords = "عمق يخبندان";
inline constexpr std::string_view kMetreSuffix = "m ";
inline constexpr std::string_view kAreaSuffix = "  cm2/m";
inline constexpr std::string_view kCmSuffix = "cm";

// Pieces of the bar calculator's texts.
inline constexpr std::string_view kBarPrefix = "T";
inline constexpr std::string_view kSpacingPrefix = " @";
inline constexpr std::string_view kSpacingSuffix = "cm  C/C";
inline constexpr std::string_view kLengthUnit = "   cm   ";
inline constexpr PersianWords kTopLengthWords = "طول مهاري ميلگرد در بالاي مقطع Ld";
inline constexpr PersianWords kBottomLengthWords = "طول مهاري ميلگرد در پايين مقطع Ld";

// The words of each input's label, to name the box a notice asks to fix.
inline constexpr PersianWords kHeightName = "ارتفاع خاکريز پشت ديوار";         // Text1
inline constexpr PersianWords kUnitWeightName = "وزن مخصوص خاکريز پشت ديوار";  // Text2
inline constexpr PersianWords kConcreteStrengthName =
    "مقاومت نمونه 28روزه استوانه بتن F'c";                                                 // Text3
inline constexpr PersianWords kYieldStressName = "تنش تسليم ميلگرد مورد استفاده Fy";       // Text4
inline constexpr PersianWords kAllowablePressureName = "فشار مجازخاک زير پايه qa";         // Text5
inline constexpr PersianWords kSurchargeName = "سرباروارده روي سطح خاکريز پشت ديوار";      // Text7
inline constexpr PersianWords kFrostDepthName = "عمق يخبندان";                             // Text8
inline constexpr PersianWords kFrictionAngleName = "زاويه اصطکاک داخلي خاکريز پشت ديوار";  // Text9
inline constexpr PersianWords kBaseFrictionName = "ضريب اصطکاک بين سطح زير پايه وخاک";     // Text10
inline constexpr PersianWords kSizeFactorName = "ضريب افزايش ضخامت و طول پايه";            // Text11
inline constexpr PersianWords kCohesionName = "مقاومت چسبندگي خاکريز پشت ديوار C";         // Text39

}  // namespace wall_text
