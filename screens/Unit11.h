// Thieves' page 1.
#pragma once

#include "screen.h"

namespace velorna {

class TForm11 : public Screen
{
public:
    explicit TForm11(ScreenGroup &screens);
};

} // namespace velorna
