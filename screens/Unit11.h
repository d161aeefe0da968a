// Thieves' page 1.
#pragma once

#include "screen.h"

namespace velorna {

class TForm11 : public Screen
{
public:
    TForm11();
};

inline TForm11 *Form11 = nullptr;

} // namespace velorna
