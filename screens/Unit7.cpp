/*
 * Hands Screen fixed settings: 538 x 312, close button only; adds no controls itself.
 */
#include "Unit7.h"

namespace velorna {

TForm7::TForm7()
    : Screen({"Form7", "Unit7", QStringLiteral("Текстовые татуировки."), {538, 312}, TitleButtons::Close,
              MonitorRule::ActiveScreens, {"MS Sans Serif", 11, Weight::Regular, colours::WindowText}})
{
}

} // namespace velorna
