// Rings page 2.
#pragma once

#include "screen.h"

namespace velorna {

class RingsPage2 : public Screen
{
public:
    explicit RingsPage2(ScreenGroup &screens);
    static constexpr const char *Name = "Form2";
};

} // namespace velorna
