// Text tattoos list: the sayings used as text tattoos, one per line, in one editable text box.
#pragma once

#include "screen.h"

namespace velorna {

class TForm7 : public Screen
{
public:
    explicit TForm7(ScreenGroup &screens);
};

} // namespace velorna
