#include "ui/details_window/details_placement.h"

#include <algorithm>

QRect PlaceDetails(const DetailsPlacement& p) {
  const QMargins& f = p.frame;
  const int width = p.client.width() + f.left() + f.right();
  const int height = std::min(p.client.height() + f.top() + f.bottom(), p.screenArea.height());
  const QRect& main = p.mainWindow;
  const QRect& screen = p.screenArea;
  const int top = std::clamp(main.top(), screen.top(), screen.bottom() + 1 - height);

  const int rightRoom = screen.right() - main.right() - kDetailsGap;
  if (rightRoom >= width) return QRect(main.right() + 1 + kDetailsGap, top, width, height);
  const int leftRoom = main.left() - screen.left() - kDetailsGap;
  if (leftRoom >= width) return QRect(main.left() - kDetailsGap - width, top, width, height);

  int start = std::max(screen.left(), main.left() + p.coverFrom + kDetailsGap);
  const int end = std::min(screen.right() + 1, main.left() + p.coverUpTo - kDetailsGap);
  int across = end - start;
  // A main window mostly off the screen leaves too little of its right part
  // in view: the window then keeps its own width, at the screen's edge.
  if (across < kLeastDetailsWidth) {
    across = std::min(width, screen.width());
    start = std::clamp(end - across, screen.left(), screen.right() + 1 - across);
  }
  return QRect(start, top, across, height);
}
