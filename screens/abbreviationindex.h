// Abbreviation index: a row of letters; a click on one lists its abbreviation tattoos on the ten
// result lines below.
#pragma once

#include "screen.h"

#include <array>

namespace velorna {

class Label;

class AbbreviationIndex : public Screen
{
public:
    explicit AbbreviationIndex(ScreenGroup &screens);
    static constexpr const char *Name = "Form6";

private:
    void listLetter(const QString &letter);

    std::array<Label *, 10> m_lines{}; // result lines, from the top
};

} // namespace velorna
