#include "screenset.h"

#include "abbreviationindex.h"
#include "aboutscreen.h"
#include "loweredalbum.h"
#include "mainmenu.h"
#include "ringgridpage1.h"
#include "ringgridpage2.h"
#include "ringspage1.h"
#include "ringspage2.h"
#include "tattooalbum.h"
#include "texttattooslist.h"
#include "thievespage1.h"
#include "thievespage2.h"

#include <algorithm>
#include <iterator>

namespace velorna {

struct ScreenSet::Slot
{
    const char *name;
    std::unique_ptr<Screen> (*make)(ScreenGroup &);
    std::unique_ptr<Screen> screen;
};

ScreenSet::ScreenSet()
{
    const struct
    {
        const char *name;
        std::unique_ptr<Screen> (*make)(ScreenGroup &);
    } program[] = {
        {mainmenu::Name, mainmenu::make},
        {ringspage1::Name, ringspage1::make},
        {ringspage2::Name, ringspage2::make},
        {loweredalbum::Name, loweredalbum::make},
        {abbreviationindex::Name, abbreviationindex::make},
        {aboutscreen::Name, aboutscreen::make},
        {texttattooslist::Name, texttattooslist::make},
        {tattooalbum::Name, tattooalbum::make},
        {ringgridpage1::Name, ringgridpage1::make},
        {ringgridpage2::Name, ringgridpage2::make},
        {thievespage1::Name, thievespage1::make},
        {thievespage2::Name, thievespage2::make},
    };
    m_slots.reserve(std::size(program));
    for (const auto &entry : program)
        m_slots.push_back({entry.name, entry.make, nullptr});
    setMainScreen(make(m_slots.front()));
}

ScreenSet::~ScreenSet()
{
    // The last in the program's order goes first, the main menu last.
    for (auto slot = m_slots.rbegin(); slot != m_slots.rend(); ++slot)
        slot->screen.reset();
}

Screen *ScreenSet::screen(const QString &name)
{
    for (Slot &slot : m_slots)
        if (name == QLatin1String(slot.name))
            return slot.screen ? slot.screen.get() : make(slot);
    return nullptr;
}

std::vector<Screen *> ScreenSet::everyScreen()
{
    std::vector<Screen *> all;
    for (Slot &slot : m_slots)
        all.push_back(slot.screen ? slot.screen.get() : make(slot));
    return all;
}

Screen *ScreenSet::make(Slot &slot)
{
    slot.screen = slot.make(*this);
    // The group keeps the program's order whatever order the screens were made in: when the menu
    // is hidden, the first visible screen in that order carries the taskbar entry.
    orderScreens([this](const Screen *screen) {
        const auto found = std::find_if(m_slots.begin(), m_slots.end(),
                                        [screen](const Slot &s) { return s.screen.get() == screen; });
        return int(found - m_slots.begin());
    });
    return slot.screen.get();
}

} // namespace velorna
