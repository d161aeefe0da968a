// Rings page 1.
#pragma once

#include "screen.h"

namespace velorna {

class TForm1 : public Screen
{
public:
    TForm1();
};

inline TForm1 *Form1 = nullptr;

} // namespace velorna
