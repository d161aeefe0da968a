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

namespace velorna {

namespace {

template <typename ScreenClass>
std::unique_ptr<Screen> make(ScreenGroup &group)
{
    return std::make_unique<ScreenClass>(group);
}

} // namespace

ScreenSet::ScreenSet()
{
    using Maker = std::unique_ptr<Screen> (*)(ScreenGroup &);
    const Maker makers[] = {
        make<MainMenu>, make<RingsPage1>, make<RingsPage2>, make<LoweredAlbum>, make<AbbreviationIndex>, make<AboutScreen>,
        make<TextTattoosList>, make<TattooAlbum>, make<RingGridPage1>, make<RingGridPage2>, make<ThievesPage1>, make<ThievesPage2>,
    };
    for (const Maker maker : makers)
        m_owned.push_back(maker(*this));
    setMainScreen(m_owned.front().get());
}

ScreenSet::~ScreenSet()
{
    // The last made goes first, the main menu last.
    while (!m_owned.empty())
        m_owned.pop_back();
}

} // namespace velorna
