// Tattoo album.
#pragma once

#include "screen.h"

namespace velorna {

class TForm8 : public Screen
{
public:
    TForm8();
};

inline TForm8 *Form8 = nullptr;

} // namespace velorna
