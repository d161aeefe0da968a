// Main menu: the main window, with a button for every part of the reference.
#pragma once

#include "screen.h"

namespace velorna {

class TMainForm : public Screen
{
public:
    TMainForm();
};

inline TMainForm *MainForm = nullptr;

} // namespace velorna
