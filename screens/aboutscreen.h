// About screen: title, the creator's photo and name, the feedback addresses, and "Еще..." which
// enlarges the window to uncover a message from the creator.
#pragma once

#include "screen.h"

namespace velorna {

class AboutScreen : public Screen
{
public:
    explicit AboutScreen(ScreenGroup &screens);
    static constexpr const char *Name = "FormMe";
};

} // namespace velorna
