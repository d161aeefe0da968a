// Main menu: the main window, with a button for every part of the reference.
#pragma once

#include "screen.h"

namespace velorna {

class TMainForm : public Screen
{
public:
    TMainForm();

    // The font of the seven buttons.
    static inline const Font MenuFont{"Palatino Linotype", 12, Weight::Bold, colours::DarkBlue};
};

inline TMainForm *MainForm = nullptr;

} // namespace velorna
