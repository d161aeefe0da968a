// Ring grid page 2.
#pragma once

#include "screen.h"

#include <memory>

namespace velorna::ringgridpage2 {

inline constexpr const char *Name = "Form10";

std::unique_ptr<Screen> make(ScreenGroup &screens);

} // namespace velorna::ringgridpage2
