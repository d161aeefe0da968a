#include "Unit3.h"

#include "Unit1.h"
#include "Unit11.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "pushpanel.h"

namespace velorna {

namespace {

struct MenuButton
{
    const char *name;
    QRect geometry;
    const char *caption;
    const char *hint;
    void (*click)();
};

// In creation order. Each button opens its part of the reference; only the thieves' pages take
// the menu's place, and they come up before the menu goes.
const MenuButton Buttons[] = {
    {"Panel1", {2, 27, 105, 25}, "Перстни ", "Перстаки", [] { Form1->showScreen(); }},
    {"Panel2", {2, 67, 105, 25}, "Блатные...", "Блатные татуировки",
     [] { Form11->showScreen(); MainForm->hideScreen(); }},
    {"Panel3", {2, 115, 120, 25}, "Аббревиатуры", "Татуировки - аббревиатуры",
     [] { Form6->showScreen(); }},
    {"Panel4", {130, 115, 120, 25}, "Татуировки ", "Татуировки", [] { Form8->showScreen(); }},
    {"Panel5", {278, 27, 105, 25}, "Опущенных", "Татуировки опущенных",
     [] { Form4->showScreen(); }},
    {"Panel6", {278, 67, 105, 25}, "О программе...", "О создателе прораммы",
     [] { FormMe->showScreen(); }},
    {"Panel7", {259, 115, 120, 25}, "Текстовые ", "Текстовые татуировки",
     [] { Form7->showScreen(); }},
};

} // namespace

TMainForm::TMainForm()
    : Screen({"MainForm", "Unit3", QStringLiteral("Велорна v2.0  "), {386, 143}, TitleButtons::Close,
              MonitorRule::None, ScreenFont})
{
    // A strip of barbed wire (400 x 19, cut to the box and the client area) and playing cards.
    addPicture("Image1", {0, 0, 393, 17});
    addPicture("Image2", {114, 20, 161, 89});

    for (const MenuButton &row : Buttons) {
        auto *panel = new Panel(this, row.name, row.geometry, QString::fromUtf8(row.caption),
                                TMainForm::MenuFont, colours::White);
        panel->setInnerBevel(Bevel::Lowered);
        panel->setCursor(Qt::PointingHandCursor);
        panel->setHint(QString::fromUtf8(row.hint), true);
        givePressFeedback(panel, FeedbackRing::Outer);
        connect(panel, &Panel::clicked, this, row.click);
    }
}

} // namespace velorna
