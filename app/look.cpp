#include "look.h"

namespace velorna {

QFont Font::toQFont() const
{
    QFont font(QString::fromLatin1(face));
    font.setPixelSize(pixels);
    font.setBold(weight == Weight::Bold);
    return font;
}

} // namespace velorna
