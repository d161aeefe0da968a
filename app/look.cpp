#include "look.h"

namespace velorna {

QFont Font::toQFont() const
{
    QFont font(QString::fromLatin1(face));
    font.setPixelSize(pixels);
    font.setBold(weight == Weight::Bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace velorna
