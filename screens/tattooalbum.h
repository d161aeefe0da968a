// Tattoo album: 84 numbered pictures, one shown at a time, with a description box that the ">"
// button brings into view by widening the window.
#pragma once

#include "descriptionbox.h"
#include "screen.h"

#include <array>

namespace velorna {

class DescriptionBox;
class Panel;

class TattooAlbum : public Screen
{
public:
    explicit TattooAlbum(ScreenGroup &screens);
    static constexpr const char *Name = "Form8";

private:
    void selectNumber(int number);
    void showDescription();
    void hideDescription();

    std::array<Picture *, 84> m_pictures{};
    DescriptionBox *m_description = nullptr;
    Panel *m_show = nullptr; // ">"
    Panel *m_hide = nullptr; // "<"
};

} // namespace velorna
