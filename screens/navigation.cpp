#include "navigation.h"

#include "panel.h"
#include "screen.h"

namespace velorna::navigation {

namespace {

Step show(const char *screen)
{
    return {Action::Show, screen};
}
Step hide(const char *screen)
{
    return {Action::Hide, screen};
}
Step close(const char *screen)
{
    return {Action::Close, screen};
}

} // namespace

const std::vector<Route> &routes()
{
    // Going forward the next screen comes up before the current one goes; going back most pages
    // go first. Only the thieves' pages take the menu's place.
    static const std::vector<Route> table = {
        {"MainForm", "Panel1", {show("Form1")}},
        {"MainForm", "Panel2", {show("Form11"), hide("MainForm")}},
        {"MainForm", "Panel3", {show("Form6")}},
        {"MainForm", "Panel4", {show("Form8")}},
        {"MainForm", "Panel5", {show("Form4")}},
        {"MainForm", "Panel6", {show("FormMe")}},
        {"MainForm", "Panel7", {show("Form7")}},
        {"Form1", "Panel1", {show("Form2"), hide("Form1")}},
        {"Form1", "Panel2", {hide("Form1"), show("MainForm")}},
        // The menu comes up before the page goes; closing a page only hides it.
        {"Form1", "Panel3", {show("MainForm"), close("Form1")}},
        {"Form2", "Panel1", {show("Form1"), hide("Form2")}},
        {"Form2", "Panel2", {show("Form9"), hide("Form2")}},
        {"Form2", "Panel3", {hide("Form2"), show("MainForm")}},
        {"Form9", "Panel1", {hide("Form9"), show("Form2")}},
        {"Form9", "Panel2", {show("Form10"), hide("Form9")}},
        {"Form9", "Panel3", {hide("Form9"), show("MainForm")}},
        {"Form10", "Panel1", {hide("Form10"), show("Form9")}},
        {"Form10", "Panel2", {hide("Form10"), show("MainForm")}},
        {"Form10", "Panel3", {hide("Form10"), show("MainForm")}},
        {"Form11", "Panel1", {hide("Form11"), show("MainForm")}},
        {"Form11", "Panel2", {show("Form12"), hide("Form11")}},
        {"Form11", "Panel3", {hide("Form11"), show("MainForm")}},
        {"Form12", "Panel1", {hide("Form12"), show("Form11")}},
        {"Form12", "Panel2", {show("MainForm"), hide("Form12")}},
        {"Form12", "Panel3", {hide("Form12"), show("MainForm")}},
    };
    return table;
}

const Route *routeOf(const QString &screen, const QString &panel)
{
    for (const Route &route : routes())
        if (screen == QLatin1String(route.screen) && panel == QLatin1String(route.panel))
            return &route;
    return nullptr;
}

void bind(Panel *panel, ScreenGroup &screens)
{
    const Route *route = routeOf(panel->window()->objectName(), panel->objectName());
    Q_ASSERT(route);
    QObject::connect(panel, &Panel::clicked, panel, [route, &screens] {
        for (const Step &step : route->steps) {
            Screen *screen = screens.screen(QString::fromLatin1(step.screen));
            Q_ASSERT(screen);
            switch (step.action) {
            case Action::Show:
                screen->showScreen();
                break;
            case Action::Hide:
                screen->hideScreen();
                break;
            case Action::Close:
                screen->closeScreen();
                break;
            }
        }
    });
}

} // namespace velorna::navigation
