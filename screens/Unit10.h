// Ring grid page 2.
#pragma once

#include "screen.h"

namespace velorna {

class TForm10 : public Screen
{
public:
    explicit TForm10(ScreenGroup &screens);
};

} // namespace velorna
