// Ring grid page 1.
#pragma once

#include "screen.h"

namespace velorna {

class TForm9 : public Screen
{
public:
    explicit TForm9(ScreenGroup &screens);
};

} // namespace velorna
