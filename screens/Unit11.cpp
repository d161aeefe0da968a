/*
 * Hands Screen fixed settings: 512 x 384, minimise and close buttons, ActiveScreens rule; adds no
 * controls.
 */
#include "Unit11.h"

namespace velorna {

TForm11::TForm11()
    : Screen({"Form11", "Unit11", QStringLiteral("Татуировки блатных"), {512, 384}, TitleButtons::MinimiseClose,
              MonitorRule::ActiveScreens, {"MS Sans Serif", 11, Weight::Regular, colours::WindowText}})
{
}

} // namespace velorna
