// Ring grid page 2.
#pragma once

#include "screen.h"

namespace velorna {

class TForm10 : public Screen
{
public:
    TForm10();
};

inline TForm10 *Form10 = nullptr;

} // namespace velorna
