// Tattoo album: 84 numbered pictures, one shown at a time, with a description box that the ">"
// button brings into view by widening the window.
#pragma once

#include "deferred.h"
#include "screen.h"

#include <array>

namespace velorna {

class DescriptionBox;
class Panel;

class TattooAlbum : public Screen
{
public:
    explicit TattooAlbum(ScreenGroup &screens);

private:
    void selectNumber(int number);
    void showDescription();
    void hideDescription();

    std::array<Picture *, 84> m_pictures{};
    Deferred<DescriptionBox> m_description;
    Panel *m_show = nullptr; // ">"
    Panel *m_hide = nullptr; // "<"
};

} // namespace velorna
