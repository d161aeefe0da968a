// The program body: program-wide settings, the screen set, the event loop.
#pragma once

class QApplication;

namespace velorna {

// Style (with the tooltip timing), program icon and program title.
void setUpApplication(QApplication &app);

// The twelve screens, created hidden in their fixed order, each stored in its global; the first,
// the main menu, is the main window. They live until destroyScreenSet().
void createScreenSet();
void destroyScreenSet();

// Shows the main window and delivers events until it is closed; returns the exit code.
int run();

} // namespace velorna
