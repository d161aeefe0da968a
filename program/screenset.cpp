#include "screenset.h"

#include "Unit1.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"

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
        make<TMainForm>, make<TForm1>, make<TForm2>, make<TForm4>, make<TForm6>, make<TFormMe>,
        make<TForm7>, make<TForm8>, make<TForm9>, make<TForm10>, make<TForm11>, make<TForm12>,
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
