// Rings page 2.
#pragma once

#include "screen.h"

#include <memory>

namespace velorna::ringspage2 {

inline constexpr const char *Name = "Form2";

std::unique_ptr<Screen> make(ScreenGroup &screens);

} // namespace velorna::ringspage2
