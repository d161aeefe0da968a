// The program's own start-up, exactly as main() does it, quitting right after the main menu's
// first paint. Prints how many pictures were decoded by then.
#include "picture.h"
#include "program.h"
#include "Unit3.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    int argumentCount = 1;
    QApplication app(argumentCount, argv);
    velorna::setUpApplication(app);
    velorna::createScreenSet();
    const int decodedAtCreation = velorna::Picture::decodeCount();
    FirstPaint watcher;
    velorna::MainForm->installEventFilter(&watcher);
    const int code = velorna::run();
    std::printf("decoded at creation: %d, by first paint: %d\n", decodedAtCreation,
                velorna::Picture::decodeCount());
    velorna::destroyScreenSet();
    return code;
}
