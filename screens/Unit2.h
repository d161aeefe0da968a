// Rings page 2.
#pragma once

#include "screen.h"

namespace velorna {

class TForm2 : public Screen
{
public:
    explicit TForm2(ScreenGroup &screens);
};

} // namespace velorna
