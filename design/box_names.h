#pragma once

// Every box of the main window named once, by what it holds. The window's
// own names ("Text1" ... "Text41", "List1") are the objectNames of its
// widgets and the keys of the box operations; code everywhere else uses
// these constants, so a box is never named by a bare literal.
namespace box {

// The eleven design data, in the order the design run reads them.
inline constexpr const char* kHeight = "Text1";             // H, m
inline constexpr const char* kUnitWeight = "Text2";         // gamma, t/m3
inline constexpr const char* kConcreteStrength = "Text3";   // fc, kg/cm2
inline constexpr const char* kYieldStress = "Text4";        // fy, kg/cm2
inline constexpr const char* kAllowablePressure = "Text5";  // qa, kg/cm2
inline constexpr const char* kSurcharge = "Text7";          // q, t/m2
inline constexpr const char* kFrostDepth = "Text8";         // Df, m
inline constexpr const char* kFrictionAngle = "Text9";      // phi, degrees
inline constexpr const char* kBaseFriction = "Text10";      // mu
inline constexpr const char* kSizeFactor = "Text11";        // k
inline constexpr const char* kCohesion = "Text39";          // c, kg/cm2

// The two message lines along the bottom.
inline constexpr const char* kMessageLine = "Text6";
inline constexpr const char* kShearKeyMessage = "Text17";

// Steel areas, cm2/m.
inline constexpr const char* kStemSteelHalf = "Text25";    // As at half the stem height
inline constexpr const char* kStemSteel08 = "Text26";      // As at 0.8 of the stem height
inline constexpr const char* kStemSteelBase = "Text27";    // As at the stem base
inline constexpr const char* kHorizontalFront = "Text28";  // two thirds of AsT
inline constexpr const char* kHorizontalBack = "Text29";   // one third of AsT
inline constexpr const char* kFrontUpperSteel = "Text31";  // fixed 2.25
inline constexpr const char* kFrontLowerSteel = "Text32";  // fixed 3.75
inline constexpr const char* kHeelEndSteel = "Text33";     // fixed 6.25
inline constexpr const char* kToeEndSteel = "Text34";      // fixed 2.5
inline constexpr const char* kFootingBarSteel = "Text35";  // fixed 6.25
inline constexpr const char* kHeelSteel = "Text22";        // AsHeel
inline constexpr const char* kToeSteel = "Text12";         // AsToe

// Footing dimensions, cm.
inline constexpr const char* kFootingWidth = "Text18";      // B
inline constexpr const char* kFootingThickness = "Text19";  // t
inline constexpr const char* kHeelLength = "Text20";        // x3 = B/2
inline constexpr const char* kToeLength = "Text21";         // x3 - t

// Labels of the drawing.
inline constexpr const char* kHeightLabel = "Text30";
inline constexpr const char* kFootingLabel = "Text15";
inline constexpr const char* kWallLabel = "Text16";
inline constexpr const char* kBackfillLabel = "Text41";
inline constexpr const char* kFrostDepthLabel = "Text40";

// The shear key.
inline constexpr const char* kShearKeyLabel = "Text36";
inline constexpr const char* kShearKeyDepth = "Text37";  // hKey, cm
inline constexpr const char* kShearKeyWidth = "Text38";  // hKey, cm

// The bar calculator.
inline constexpr const char* kDiameterList = "List1";
inline constexpr const char* kRequiredArea = "Text24";    // AsReq, cm2/m
inline constexpr const char* kBarArrangement = "Text23";  // "T12 @22cm  C/C"
inline constexpr const char* kTopLength = "Text14";       // ldTop, cm
inline constexpr const char* kBottomLength = "Text13";    // ldBottom, cm

// The 26 boxes the design run writes, in the order of a complete run
// (the message line first, as the first write of every run is to it).
inline constexpr const char* kDesignResults[] = {
    kMessageLine,     kStemSteelHalf,   kStemSteel08,      kStemSteelBase, kHorizontalFront,
    kHorizontalBack,  kFrontUpperSteel, kFrontLowerSteel,  kHeelEndSteel,  kToeEndSteel,
    kFootingBarSteel, kFootingWidth,    kFootingThickness, kHeelLength,    kToeLength,
    kHeelSteel,       kToeSteel,        kHeightLabel,      kFootingLabel,  kWallLabel,
    kBackfillLabel,   kFrostDepthLabel, kShearKeyMessage,  kShearKeyLabel, kShearKeyDepth,
    kShearKeyWidth,
};

// The 3 boxes the bar calculator writes, in its order.
inline constexpr const char* kBarResults[] = {kBarArrangement, kTopLength, kBottomLength};

}  // namespace box
