// Rings page 2.
#pragma once

#include "screen.h"

namespace velorna {

class TForm2 : public Screen
{
public:
    TForm2();
};

inline TForm2 *Form2 = nullptr;

} // namespace velorna
