/*
 * Hands Screen fixed settings: 428 x 281, close button only; adds no controls itself.
 */
#include "Unit6.h"

namespace velorna {

TForm6::TForm6()
    : Screen({"Form6", "Unit6", QStringLiteral("Татуировки аббревиатуры"), {428, 281}, TitleButtons::Close,
              MonitorRule::ActiveScreens, {"MS Sans Serif", 11, Weight::Regular, colours::WindowText}})
{
}

} // namespace velorna
