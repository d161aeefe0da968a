/*
 * Hands Screen fixed settings: 360 x 511, size 13 font, MainScreens rule; adds no controls.
 */
#include "Unit8.h"

namespace velorna {

TForm8::TForm8()
    : Screen({"Form8", "Unit8", QStringLiteral("Татуировки "), {360, 511}, TitleButtons::Close,
              MonitorRule::MainScreens, {"MS Sans Serif", 13, Weight::Regular, colours::WindowText}})
{
}

} // namespace velorna
