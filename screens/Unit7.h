// Text tattoos list.
#pragma once

#include "screen.h"

namespace velorna {

class TForm7 : public Screen
{
public:
    TForm7();
};

inline TForm7 *Form7 = nullptr;

} // namespace velorna
