// What the two numbered albums share: numbered pictures, and choosing a number, which writes its
// description and shows its picture alone.
#pragma once

#include "content.h"
#include "descriptionbox.h"
#include "picture.h"
#include "screen.h"

#include <array>

namespace velorna::album {

// The description a number writes.
inline QString description(const Screen &album, int number)
{
    return content::texts(album.unit()).text(QStringLiteral("Description%1").arg(number));
}

// Picture ImageN, visible only if it is the one shown first. A screen reader hears the description
// its number writes, looked up when asked.
inline Picture *addPicture(Screen &album, int number, const QRect &box, int firstShown)
{
    Picture *picture = album.addPicture(qPrintable(QStringLiteral("Image%1").arg(number)), box);
    picture->setVisible(number == firstShown);
    picture->setAccessibleDescription([&album, number] { return description(album, number); });
    return picture;
}

template <std::size_t Count>
void selectNumber(const Screen &album, const std::array<Picture *, Count> &pictures,
                  DescriptionBox *description, int number)
{
    description->setText(album::description(album, number));
    Picture *chosen = pictures[std::size_t(number - 1)];
    chosen->setVisible(true);
    for (Picture *picture : pictures)
        if (picture != chosen)
            picture->setVisible(false);
}

} // namespace velorna::album
