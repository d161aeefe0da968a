// Main menu: the main window, with a button for every part of the reference.
#pragma once

#include "screen.h"

namespace velorna {

class MainMenu : public Screen
{
public:
    explicit MainMenu(ScreenGroup &screens);
    static constexpr const char *Name = "MainForm";

    // The font of the seven buttons.
    static inline const Font MenuFont{"Palatino Linotype", 12, Weight::Bold, colours::DarkBlue};
};

} // namespace velorna
