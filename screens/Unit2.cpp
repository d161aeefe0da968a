/*
 * Hands Screen fixed settings: 518 x 395, close button only; adds no controls itself.
 */
#include "Unit2.h"

namespace velorna {

TForm2::TForm2()
    : Screen({"Form2", "Unit2", QStringLiteral("Перстни "), {518, 395}, TitleButtons::Close,
              MonitorRule::ActiveScreens, {"MS Sans Serif", 11, Weight::Regular, colours::WindowText}})
{
}

} // namespace velorna
