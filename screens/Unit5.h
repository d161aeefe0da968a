// About screen.
#pragma once

#include "screen.h"

namespace velorna {

class TFormMe : public Screen
{
public:
    TFormMe();
};

inline TFormMe *FormMe = nullptr;

} // namespace velorna
