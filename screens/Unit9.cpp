/*
 * Hands Screen fixed settings: 512 x 395, minimise and close buttons; adds no controls.
 */
#include "Unit9.h"

namespace velorna {

TForm9::TForm9()
    : Screen({"Form9", "Unit9", QStringLiteral("Перстни"), {512, 395}, TitleButtons::MinimiseClose,
              MonitorRule::ActiveScreens, {"MS Sans Serif", 11, Weight::Regular, colours::WindowText}})
{
}

} // namespace velorna
