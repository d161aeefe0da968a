// The floor for start-up: the least a Qt Widgets program does to show one window of the main
// menu's size with one line of text in it, quitting right after its first paint.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(QFont(QStringLiteral("Palatino Linotype"), 9, QFont::Bold));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Перстни"));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.setFixedSize(386, 143);
    window.setWindowTitle(QStringLiteral("Велорна v2.0  "));
    window.show();
    return app.exec();
}
