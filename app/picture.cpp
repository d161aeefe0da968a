#include "picture.h"

#include "jpeg.h"

#include <QPainter>

namespace velorna {

namespace {
int decoded = 0;
}

Picture::Picture(Surface *surface, const char *name, const QRect &box, QByteArrayView jpeg,
                 bool autoSize)
    : DrawnControl(surface, name, box), m_jpeg(jpeg)
{
    if (autoSize) {
        const QSize size = jpeg::readSize(jpeg);
        if (size.isValid())
            m_geometry.setSize(size);
    }
}

void Picture::paint(QPainter &painter)
{
    if (!m_decoded) {
        m_decoded = true;
        ++decoded;
        m_image = jpeg::decode(m_jpeg);
    }
    // Unscaled from the box's top-left; the surface clips to the box, and where the picture is
    // smaller (or unreadable) the surface's background stays.
    if (!m_image.isNull())
        painter.drawImage(m_geometry.topLeft(), m_image);
}

int Picture::decodeCount()
{
    return decoded;
}

} // namespace velorna
