#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a window that explains the main window goes when it first opens:
// beside the main window, on the side with room for it (the right first,
// where the buttons are), at the main window's top. Where neither side has
// room it lies over the main window, at its own width (every page's title
// in view), ending before the button column: the design and details
// buttons stay in reach, and the details cover the drawing whose figures
// they explain, and as much of the input panel as they must. Later
// openings, in this run and the next, keep the size and place the user
// gave it (the settings' kDetailsGeometryKey).
struct DetailsPlacement {
  QRect mainWindow;   // the main window's frame on the screen
  QRect screenArea;   // the screen's available area
  QSize client;       // the window's client size wanted
  QMargins frame;     // the window manager's frame around the client area
  int coverFrom = 0;  // over the main window: x, from its left, the window starts after
  int coverUpTo = 0;  // and ends before
};

// Over the main window: from the input panel's frame (Image2) to the button
// column, in twips from the main window's left (times the main window's
// zoom).
inline constexpr int kDetailsCoverFromTwips = 360 + 5775;
inline constexpr int kDetailsCoverUpToTwips = 13920;

inline constexpr int kDetailsGap = 8;           // pixels between the window and what it lies beside
inline constexpr int kDetailsLeastWidth = 640;  // the client width its tables read well at

// The frame geometry (position and size including the frame) to give the
// window; its height and width are cut to the screen. Over the main window
// it starts after coverFrom where it can, and ends before coverUpTo.
QRect PlaceDetails(const DetailsPlacement& placement);

// The window's size and place as the user left it (QWidget::saveGeometry).
inline constexpr char kDetailsGeometryKey[] = "detailsWindow/geometry";
