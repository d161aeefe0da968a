// Rings page 1.
#pragma once

#include "screen.h"

namespace velorna {

class TForm1 : public Screen
{
public:
    explicit TForm1(ScreenGroup &screens);
};

} // namespace velorna
