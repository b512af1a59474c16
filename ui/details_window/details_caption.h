#pragma once

#include <string_view>

// The caption of the button that opens the details window, and that
// window's title.
inline constexpr std::string_view kDetailsCaption = "جزئیات محاسبات";
