/*
 * Hands Screen fixed settings: 512 x 395, minimise and close buttons; adds no controls.
 */
#include "Unit10.h"

namespace velorna {

TForm10::TForm10()
    : Screen({"Form10", "Unit10", QStringLiteral("Перстни"), {512, 395}, TitleButtons::MinimiseClose,
              MonitorRule::ActiveScreens, {"MS Sans Serif", 11, Weight::Regular, colours::WindowText}})
{
}

} // namespace velorna
