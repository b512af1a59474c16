#include "ui/details_placement.h"

#include <algorithm>

QRect PlaceDetails(const DetailsPlacement& p) {
  const QMargins& f = p.frame;
  const int width = p.client.width() + f.left() + f.right();
  const int height =
      std::min(p.client.height() + f.top() + f.bottom(), p.screenArea.height());
  const QRect& main = p.mainWindow;
  const QRect& screen = p.screenArea;
  const int top = std::clamp(main.top(), screen.top(), screen.bottom() + 1 - height);

  const int rightRoom = screen.right() - main.right() - kDetailsGap;
  if (rightRoom >= width) return QRect(main.right() + 1 + kDetailsGap, top, width, height);
  const int leftRoom = main.left() - screen.left() - kDetailsGap;
  if (leftRoom >= width) return QRect(main.left() - kDetailsGap - width, top, width, height);

  const int end = main.left() + p.coverUpTo - kDetailsGap;
  const int left = std::max(screen.left(), std::min(end - width, screen.right() + 1 - width));
  return QRect(left, top, width, height);
}
