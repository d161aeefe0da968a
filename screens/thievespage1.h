// Thieves' page 1.
#pragma once

#include "screen.h"

#include <memory>

namespace velorna::thievespage1 {

inline constexpr const char *Name = "Form11";

std::unique_ptr<Screen> make(ScreenGroup &screens);

} // namespace velorna::thievespage1
