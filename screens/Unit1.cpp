/*
 * Hands Screen fixed settings: 438 x 381, close button only; adds no controls itself.
 */
#include "Unit1.h"

namespace velorna {

TForm1::TForm1()
    : Screen({"Form1", "Unit1", QStringLiteral("Перстни "), {438, 381}, TitleButtons::Close,
              MonitorRule::ActiveScreens, {"MS Sans Serif", 11, Weight::Regular, colours::WindowText}})
{
}

} // namespace velorna
