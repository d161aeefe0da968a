// Ring grid page 1.
#pragma once

#include "screen.h"

#include <memory>

namespace velorna::ringgridpage1 {

inline constexpr const char *Name = "Form9";

std::unique_ptr<Screen> make(ScreenGroup &screens);

} // namespace velorna::ringgridpage1
