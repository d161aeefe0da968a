// The program body: program-wide settings, the screen set, the event loop.
#pragma once

class QApplication;

namespace velorna {

// Asks Qt for X11 first and Wayland second, unless the user chose a platform; call before the
// QApplication is made.
void preferX11();

// Style (with the tooltip timing), colours, fonts, program icon and program title. Tooltips keep
// the desktop's font and colours; everything else takes the light scheme.
void setUpApplication(QApplication &app);

// The twelve screens, created hidden in their fixed order, each stored in its global; the first,
// the main menu, is the main window. They live until destroyScreenSet().
void createScreenSet();
void destroyScreenSet();

// Shows the main window and delivers events until it is closed; returns the exit code.
int run();

} // namespace velorna
