#include "ui/details_window/details_placement.h"

#include <algorithm>

QRect PlaceDetails(const DetailsPlacement& p) {
  const QMargins& f = p.frame;
  const int width = std::min(p.client.width() + f.left() + f.right(), p.screenArea.width());
  const int height = std::min(p.client.height() + f.top() + f.bottom(), p.screenArea.height());
  const QRect& main = p.mainWindow;
  const QRect& screen = p.screenArea;
  const int top = std::clamp(main.top(), screen.top(), screen.bottom() + 1 - height);

  const int rightRoom = screen.right() - main.right() - kDetailsGap;
  if (rightRoom >= width) return QRect(main.right() + 1 + kDetailsGap, top, width, height);
  const int leftRoom = main.left() - screen.left() - kDetailsGap;
  if (leftRoom >= width) return QRect(main.left() - kDetailsGap - width, top, width, height);

  // After the input panel where the room up to the buttons is enough,
  // else ending before the buttons, over the inputs as far as it must; on
  // the screen whatever the main window's place.
  const int from = main.left() + p.coverFrom + kDetailsGap;
  const int end = main.left() + p.coverUpTo - kDetailsGap;
  const int start = end - from >= width ? from : end - width;
  return QRect(std::clamp(start, screen.left(), screen.right() + 1 - width), top, width, height);
}
