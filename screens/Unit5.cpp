/*
 * Hands Screen fixed settings: 292 x 173, with a maroon default font; adds no controls.
 */
#include "Unit5.h"

namespace velorna {

TFormMe::TFormMe()
    : Screen({"FormMe", "Unit5", QStringLiteral("О программе..."), {292, 173}, TitleButtons::Close,
              MonitorRule::ActiveScreens, {"MS Sans Serif", 11, Weight::Regular, colours::Maroon}})
{
}

} // namespace velorna
