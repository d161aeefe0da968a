// Thieves' page 2.
#pragma once

#include "screen.h"

#include <memory>

namespace velorna::thievespage2 {

inline constexpr const char *Name = "Form12";

std::unique_ptr<Screen> make(ScreenGroup &screens);

} // namespace velorna::thievespage2
