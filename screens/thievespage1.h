// Thieves' page 1.
#pragma once

#include "screen.h"

namespace velorna {

class ThievesPage1 : public Screen
{
public:
    explicit ThievesPage1(ScreenGroup &screens);
    static constexpr const char *Name = "Form11";
};

} // namespace velorna
