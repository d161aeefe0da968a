// Rings page 1.
#pragma once

#include "screen.h"

namespace velorna {

class RingsPage1 : public Screen
{
public:
    explicit RingsPage1(ScreenGroup &screens);
    static constexpr const char *Name = "Form1";
};

} // namespace velorna
