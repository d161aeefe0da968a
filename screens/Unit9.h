// Ring grid page 1.
#pragma once

#include "screen.h"

namespace velorna {

class TForm9 : public Screen
{
public:
    TForm9();
};

inline TForm9 *Form9 = nullptr;

} // namespace velorna
