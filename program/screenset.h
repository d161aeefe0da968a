// The screen set: makes and owns the program's twelve screens and names the main menu as the main
// screen. main() owns it; the screens reach one another through it, by object name.
#pragma once

#include "screen.h"

#include <memory>
#include <vector>

namespace velorna {

class ScreenSet : public ScreenGroup
{
public:
    // Every screen, hidden, in the program's order: the main menu first.
    ScreenSet();
    ~ScreenSet() override;

    Screen *mainMenu() const { return mainScreen(); }

private:
    std::vector<std::unique_ptr<Screen>> m_owned;
};

} // namespace velorna
