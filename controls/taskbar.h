// One taskbar entry for the whole program: the main menu's while it is visible, otherwise the
// first visible screen's; every other screen stays off the taskbar. Only X11 has such a hint;
// elsewhere this does nothing.
#pragma once

#include <vector>

namespace velorna {

class Screen;

// Call when a screen is about to be mapped (`mapping`) or has just been hidden (nullptr).
// `screens` are the program's screens in its order; `main` is the main menu, or null.
void updateTaskbar(const std::vector<Screen *> &screens, const Screen *main, const Screen *mapping);

} // namespace velorna
