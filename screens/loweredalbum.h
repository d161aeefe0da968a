// Album of the lowered: twelve numbered pictures, one shown at a time, with a description box
// that the ">" button brings into view by widening the window.
#pragma once

#include "deferred.h"
#include "screen.h"

#include <array>

namespace velorna {

class DescriptionBox;
class Panel;

class LoweredAlbum : public Screen
{
public:
    explicit LoweredAlbum(ScreenGroup &screens);

private:
    void selectNumber(int number);
    void showDescription();
    void hideDescription();

    std::array<Picture *, 12> m_pictures{};
    Deferred<DescriptionBox> m_description;
    Panel *m_remove = nullptr; // "Убрать "
    Panel *m_show = nullptr;   // ">"
};

} // namespace velorna
