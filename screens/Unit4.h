// Album of the lowered.
#pragma once

#include "screen.h"

namespace velorna {

class TForm4 : public Screen
{
public:
    TForm4();
};

inline TForm4 *Form4 = nullptr;

} // namespace velorna
