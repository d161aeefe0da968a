// The desktop's own tooltip: a bare Qt program in the program's style, nothing else set, shows a
// tooltip with the given text at the given place and keeps it up until it is ended. The
// end-to-end tests compare the program's tooltips with it, pixel for pixel.
// Usage: tooltip_reference TEXT X Y
// Prints the desktop's window colour (so the tests know which scheme they run under), then
// "shown" once the tooltip is up.
#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: tooltip_reference TEXT X Y\n");
        return 2;
    }
    int qtArguments = 1;
    QApplication app(qtArguments, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString text = QString::fromUtf8(argv[1]);
    const QPoint at(std::atoi(argv[2]), std::atoi(argv[3]));
    std::printf("window %s\n", qPrintable(QApplication::palette().color(QPalette::Window).name()));
    std::fflush(stdout);
    QTimer::singleShot(0, [&] {
        QToolTip::showText(at, text, nullptr, {}, 600000);
        std::printf("shown\n");
        std::fflush(stdout);
    });
    return app.exec();
}
