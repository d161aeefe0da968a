// The program body: program-wide settings, the screen set, the event loop.
#pragma once

class QApplication;

namespace velorna {

class ScreenSet;

// Asks Qt for X11 first and Wayland second, unless the user chose a platform; call before the
// QApplication is made.
void preferX11();

// Style (with the tooltip timing), colours, fonts, program icon and program title. Tooltips keep
// the desktop's font and colours; everything else takes the light scheme.
void setUpApplication(QApplication &app);

// Shows the set's main menu and delivers events until it is closed; returns the exit code.
int run(ScreenSet &screens);

} // namespace velorna
