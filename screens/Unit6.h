// Abbreviation index.
#pragma once

#include "screen.h"

namespace velorna {

class TForm6 : public Screen
{
public:
    TForm6();
};

inline TForm6 *Form6 = nullptr;

} // namespace velorna
