// Thieves' page 2.
#pragma once

#include "screen.h"

namespace velorna {

class ThievesPage2 : public Screen
{
public:
    explicit ThievesPage2(ScreenGroup &screens);
    static constexpr const char *Name = "Form12";
};

} // namespace velorna
