#pragma once

#include <cmath>

// The page (from 0) that `y` of a document laid out in pages `pageHeight`
// tall, one under the other, stands on.
inline int PageOf(double y, double pageHeight) {
  return static_cast<int>(std::floor(y / pageHeight));
}
