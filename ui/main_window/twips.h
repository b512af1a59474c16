#pragma once

// The layout is measured in twips, 1/1440 inch: 15 twips make one pixel at
// 96 dots per inch, and Qt's device-independent pixels scale that to other
// displays. Every figure of the layout is a multiple of 15, so the division
// is exact.
constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

// A control's box: left, top, width and height in twips.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
