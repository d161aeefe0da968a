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

namespace {

struct Entry
{
    const char *name; // the object name
    std::unique_ptr<Screen> (*make)(ScreenGroup &);
};

// Every screen, in the program's order: the main menu first.
const Entry Program[] = {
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

} // namespace

ScreenSet::ScreenSet() : m_made(std::size(Program))
{
    setMainScreen(made(0));
}

ScreenSet::~ScreenSet()
{
    // The last in the program's order goes first, the main menu last.
    while (!m_made.empty())
        m_made.pop_back();
}

Screen *ScreenSet::screen(const QString &name)
{
    for (std::size_t index = 0; index < std::size(Program); ++index)
        if (name == QLatin1String(Program[index].name))
            return made(index);
    return nullptr;
}

std::vector<Screen *> ScreenSet::everyScreen()
{
    std::vector<Screen *> all;
    for (std::size_t index = 0; index < std::size(Program); ++index)
        all.push_back(made(index));
    return all;
}

Screen *ScreenSet::made(std::size_t index)
{
    if (!m_made[index]) {
        m_made[index] = Program[index].make(*this);
        // The group keeps the program's order whatever order the screens were made in: when the
        // menu is hidden, the first visible screen in that order carries the taskbar entry.
        orderScreens([this](const Screen *screen) {
            const auto found = std::find_if(m_made.begin(), m_made.end(),
                                            [screen](const auto &own) { return own.get() == screen; });
            return int(found - m_made.begin());
        });
    }
    return m_made[index].get();
}

} // namespace velorna
