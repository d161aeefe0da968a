// Text tattoos list: the sayings used as text tattoos, one per line, in one editable text box.
#pragma once

#include "screen.h"

#include <memory>

namespace velorna::texttattooslist {

inline constexpr const char *Name = "Form7";

std::unique_ptr<Screen> make(ScreenGroup &screens);

} // namespace velorna::texttattooslist
