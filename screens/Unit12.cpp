/*
 * Sets up its Screen base with a 512 x 384 size, minimise and close buttons, and no controls.
 */
#include "Unit12.h"

namespace velorna {

TForm12::TForm12()
    : Screen({"Form12", "Unit12", QStringLiteral("Татуировки блатных"), {512, 384}, TitleButtons::MinimiseClose,
              MonitorRule::ActiveScreens, {"MS Sans Serif", 11, Weight::Regular, colours::WindowText}})
{
}

} // namespace velorna
