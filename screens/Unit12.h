// Thieves' page 2.
#pragma once

#include "screen.h"

namespace velorna {

class TForm12 : public Screen
{
public:
    explicit TForm12(ScreenGroup &screens);
};

} // namespace velorna
