// Thieves' page 2.
#pragma once

#include "screen.h"

namespace velorna {

class TForm12 : public Screen
{
public:
    TForm12();
};

inline TForm12 *Form12 = nullptr;

} // namespace velorna
