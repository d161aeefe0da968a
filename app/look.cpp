#include "look.h"

#include <QPainter>

namespace velorna {

QFont Font::toQFont() const
{
    QFont font(QString::fromLatin1(face));
    font.setPixelSize(pixels);
    font.setBold(weight == Weight::Bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QRect drawBevelRing(QPainter &painter, const QRect &rect, Bevel bevel, const QPalette &palette)
{
    if (bevel == Bevel::None)
        return rect;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel == Bevel::Raised ? dark : light;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    return rect.adjusted(1, 1, -1, -1);
}

} // namespace velorna
