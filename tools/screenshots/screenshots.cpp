// Renders every screen of the program, and the key states a reader wants to see, to PNG files: a
// look at the program without a display. Usage: screenshots OUTPUT_DIR
//
// It builds the real screen set and drives it as a user would, through the controls' click
// signals, found by their names. Each file is the client area only (no title bar), in device
// pixels: under QT_SCALE_FACTOR=1.5 a 386 x 143 screen comes out 579 x 215.
//
// Exits 1, naming what is missing, when a screen or control it drives is not there.
#include "program.h"
#include "screen.h"
#include "screenset.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTextStream>

#include <cstdlib>
#include <iterator>

using namespace velorna;

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

Screen *screenNamed(ScreenSet &screens, const char *name)
{
    if (Screen *screen = screens.screen(QLatin1String(name)))
        return screen;
    err() << "screenshots: no screen " << name << Qt::endl;
    std::exit(1);
}

// A click as the user makes it: the control's clicked() signal, which runs its handler.
void click(Screen *screen, const char *control)
{
    QObject *target = screen->findChild<QObject *>(QLatin1String(control));
    if (!target || !QMetaObject::invokeMethod(target, "clicked", Qt::DirectConnection)) {
        err() << "screenshots: no clickable " << control << " on " << screen->objectName()
              << Qt::endl;
        std::exit(1);
    }
}

class Shooter
{
public:
    explicit Shooter(const QDir &out) : m_out(out) {}

    void shoot(Screen *screen, const QString &file)
    {
        // Let resizes and repaints that the handlers asked for arrive first.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage image = screen->grab().toImage();
        const QString path = m_out.filePath(file + QStringLiteral(".png"));
        // Quality 0 is zlib's strongest compression: the files go into the repository.
        if (image.isNull() || !image.save(path, "PNG", 0)) {
            err() << "screenshots: could not write " << path << Qt::endl;
            std::exit(1);
        }
        QTextStream(stdout) << path << ' ' << image.width() << 'x' << image.height() << Qt::endl;
    }

private:
    QDir m_out;
};

// The offscreen platform says, for every window, that it cannot raise it or pass on size hints:
// true and of no interest here.
QtMessageHandler standardHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    standardHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    setUpApplication(app);
    ScreenSet set;
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    out.mkpath(QStringLiteral("."));
    Shooter shooter(out);

    // Every screen at its first showing, in the order the screen set holds them.
    const struct
    {
        const char *screen;
        const char *file;
    } screens[] = {
        {"MainForm", "main-menu"},       {"Form1", "rings-1"},
        {"Form2", "rings-2"},            {"Form4", "album-of-the-lowered"},
        {"Form6", "abbreviations"},      {"FormMe", "about"},
        {"Form7", "text-tattoos"},       {"Form8", "tattoo-album"},
        {"Form9", "ring-grid-1"},        {"Form10", "ring-grid-2"},
        {"Form11", "thieves-1"},         {"Form12", "thieves-2"},
    };
    if (set.everyScreen().size() != std::size(screens)) {
        err() << "screenshots: " << set.everyScreen().size() << " screens, expected "
              << std::size(screens) << Qt::endl;
        return 1;
    }
    for (const auto &entry : screens) {
        Screen *screen = screenNamed(set, entry.screen);
        screen->showScreen();
        shooter.shoot(screen, QString::fromLatin1(entry.file));
    }

    // The key states.
    Screen *rings = screenNamed(set, "Form1");
    click(rings, "Image12");
    shooter.shoot(rings, QStringLiteral("rings-1-described"));

    Screen *album = screenNamed(set, "Form8");
    click(album, "Panel1"); // ">"
    click(album, "Label12");
    shooter.shoot(album, QStringLiteral("tattoo-album-described"));

    Screen *lowered = screenNamed(set, "Form4");
    click(lowered, "Panel14"); // ">"
    click(lowered, "Panel5");
    shooter.shoot(lowered, QStringLiteral("album-of-the-lowered-described"));

    Screen *index = screenNamed(set, "Form6");
    click(index, "Label15"); // "П"
    shooter.shoot(index, QStringLiteral("abbreviations-letter"));

    Screen *about = screenNamed(set, "FormMe");
    click(about, "Panel1"); // "Еще..."
    shooter.shoot(about, QStringLiteral("about-enlarged"));

    return 0;
}
