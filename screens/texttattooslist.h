// Text tattoos list: the sayings used as text tattoos, one per line, in one editable text box.
#pragma once

#include "screen.h"

namespace velorna {

class TextTattoosList : public Screen
{
public:
    explicit TextTattoosList(ScreenGroup &screens);
};

} // namespace velorna
