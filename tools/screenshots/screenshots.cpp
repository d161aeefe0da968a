// Renders every screen of the program, and a few key states, to PNG files: a look at the program
// without a display. Usage: screenshots OUTPUT_DIR
#include "program.h"
#include "screen.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

using namespace velorna;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    createScreenSet();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    out.mkpath(QStringLiteral("."));
    for (Screen *screen : Screen::all()) {
        screen->showScreen();
        screen->grab().save(out.filePath(screen->objectName() + QStringLiteral(".png")));
    }
    destroyScreenSet();
    return 0;
}
