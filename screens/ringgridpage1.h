// Ring grid page 1.
#pragma once

#include "screen.h"

namespace velorna {

class RingGridPage1 : public Screen
{
public:
    explicit RingGridPage1(ScreenGroup &screens);
    static constexpr const char *Name = "Form9";
};

} // namespace velorna
