/*
 * Hands Screen fixed settings: 260 x 376, placed by the MainScreens rule; adds no controls.
 */
#include "Unit4.h"

namespace velorna {

TForm4::TForm4()
    : Screen({"Form4", "Unit4", QStringLiteral("Татуировки опущенных"), {260, 376}, TitleButtons::Close,
              MonitorRule::MainScreens, {"MS Sans Serif", 11, Weight::Regular, colours::WindowText}})
{
}

} // namespace velorna
