// Rings page 1.
#pragma once

#include "screen.h"

#include <memory>

namespace velorna::ringspage1 {

inline constexpr const char *Name = "Form1";

std::unique_ptr<Screen> make(ScreenGroup &screens);

} // namespace velorna::ringspage1
