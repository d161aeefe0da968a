// Screen: one top-level window of the program, with its placement, sizing and closing rules.
#pragma once

#include "look.h"
#include "picture.h"
#include "surface.h"

#include <QMargins>
#include <QSize>

#include <functional>
#include <vector>

namespace velorna {

// The font most screens give controls that have none of their own.
inline const Font ScreenFont{"MS Sans Serif", 11, Weight::Regular, colours::WindowText};

enum class TitleButtons { Close, MinimiseClose };

// Which monitor a screen is brought onto when it is shown on a multi-monitor desktop.
enum class MonitorRule { None, MainScreens, ActiveScreens };

struct ScreenSettings
{
    const char *name; // the global's name, used as object name
    const char *unit; // where its content lives: content/texts/<unit>.txt, content/pictures/<unit>/
    QString caption;
    QSize client;
    TitleButtons buttons;
    MonitorRule monitor;
    Font font;
};

class Screen : public Surface
{
    Q_OBJECT

public:
    explicit Screen(const ScreenSettings &settings);
    ~Screen() override;

    // The main window: the first screen created. Closing it ends the program.
    static Screen *mainScreen();
    static const std::vector<Screen *> &all();
    QString unit() const { return m_unit; }
    bool isMainScreen() const { return mainScreen() == this; }

    // Shows the screen (placed on its first showing only), brings it to the front and activates
    // it; a minimised screen stays minimised.
    void showScreen();
    void hideScreen();
    // The main menu's close ends the program; any other screen's close hides it.
    void closeScreen();
    // Outer sizes: frame and title bar included; the other dimension and left, top stay.
    void setOuterWidth(int width);
    void setOuterHeight(int height);

    // A picture of this screen's unit, on the screen itself or on one of its group boxes; with
    // autoSize the box takes the picture's size.
    Picture *addPicture(const char *name, const QRect &box, Surface *on = nullptr,
                        bool autoSize = false);

    // Runs step just before the screen is first shown (at once if it has been shown already).
    void beforeFirstShowing(std::function<void()> step);
    void setVisible(bool visible) override;

    // Where the screen goes on its first showing, for a given frame (outer sizes, truncating
    // division, negative left/top clamped to 0).
    QPoint placement(const QMargins &frame) const;
    // The frame around the client area, as far as it is known yet.
    QMargins frameMargins() const;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void learnFrame();
    void applyMonitorRule();
    static bool anyScreenVisible(const Screen *except);

    QString m_unit;
    MonitorRule m_monitor;
    bool m_placed = false;
    // From the first showing until the window manager has told us the real frame: the placement
    // is redone with it.
    int m_placementTries = 0;
    QRect m_lastFrame; // outer geometry while last visible
    bool m_shownOnce = false;
    std::vector<std::function<void()>> m_firstShowingSteps;
};

} // namespace velorna
