// Text tattoos list: the sayings used as text tattoos, one per line, in one editable text box.
#pragma once

#include "screen.h"

namespace velorna {

class TextTattoosList : public Screen
{
public:
    explicit TextTattoosList(ScreenGroup &screens);
    static constexpr const char *Name = "Form7";
};

} // namespace velorna
