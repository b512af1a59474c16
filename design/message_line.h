#pragma once

#include <string_view>

#include "design/boxes.h"

// Shows a message the way the message lines always do: the box is emptied
// first, then set, so a listener on the box sees "" and then the message.
inline void ShowMessage(Boxes& boxes, std::string_view box, std::string_view message) {
  boxes.SetText(box, "");
  boxes.SetText(box, message);
}
