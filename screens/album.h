// What the two numbered albums share: choosing a number writes its description and shows its
// picture alone.
#pragma once

#include "content.h"
#include "deferred.h"
#include "descriptionbox.h"
#include "picture.h"
#include "screen.h"

#include <array>

namespace velorna::album {

template <std::size_t Count>
void selectNumber(const Screen &album, const std::array<Picture *, Count> &pictures,
                  const Deferred<DescriptionBox> &description, int number)
{
    description->setText(
        content::texts(album.unit()).text(QStringLiteral("Description%1").arg(number)));
    Picture *chosen = pictures[std::size_t(number - 1)];
    chosen->setVisible(true);
    for (Picture *picture : pictures)
        if (picture != chosen)
            picture->setVisible(false);
}

} // namespace velorna::album
