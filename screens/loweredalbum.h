// Album of the lowered: twelve numbered pictures, one shown at a time, with a description box
// that the ">" button brings into view by widening the window.
#pragma once

#include "descriptionbox.h"
#include "screen.h"

#include <array>

namespace velorna {

class DescriptionBox;
class Panel;

class LoweredAlbum : public Screen
{
public:
    explicit LoweredAlbum(ScreenGroup &screens);
    static constexpr const char *Name = "Form4";

private:
    void selectNumber(int number);
    void showDescription();
    void hideDescription();

    std::array<Picture *, 12> m_pictures{};
    DescriptionBox *m_description = nullptr;
    Panel *m_remove = nullptr; // "Убрать "
    Panel *m_show = nullptr;   // ">"
};

} // namespace velorna
