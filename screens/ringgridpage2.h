// Ring grid page 2.
#pragma once

#include "screen.h"

namespace velorna {

class RingGridPage2 : public Screen
{
public:
    explicit RingGridPage2(ScreenGroup &screens);
    static constexpr const char *Name = "Form10";
};

} // namespace velorna
