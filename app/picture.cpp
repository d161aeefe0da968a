#include "picture.h"

#include "jpeg.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velorna {

namespace {
int decoded = 0;
}

Picture::Picture(Surface *surface, const char *name, const QRect &box, Source source,
                 bool autoSize)
    : DrawnControl(surface, name, box), m_source(std::move(source))
{
    if (autoSize) {
        const QSize size = jpeg::readSize(jpeg());
        if (size.isValid())
            m_geometry.setSize(size);
    }
}

Picture::Picture(Surface *surface, const char *name, const QRect &box, QByteArrayView jpeg,
                 bool autoSize)
    : Picture(surface, name, box, [jpeg] { return jpeg; }, autoSize)
{
}

QByteArrayView Picture::jpeg()
{
    if (m_source)
        m_jpeg = std::exchange(m_source, nullptr)();
    return m_jpeg;
}

void Picture::paint(QPainter &painter)
{
    if (!m_decoded) {
        m_decoded = true;
        ++decoded;
        m_image = jpeg::decode(jpeg());
    }
    // Unscaled from the box's top-left; the surface clips to the box, and where the picture is
    // smaller (or unreadable) the surface's background stays. On a scaled display a picture pixel
    // becomes a whole number of device pixels (2 x 2 at 200 %, 1 x 1 at 125 or 150 %), so
    // pictures stay sharp rather than being resampled unevenly.
    if (m_image.isNull())
        return;
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal ratio = scale / std::max(1.0, std::floor(scale));
    if (m_image.devicePixelRatio() != ratio)
        m_image.setDevicePixelRatio(ratio);
    painter.drawImage(m_geometry.topLeft(), m_image);
}

int Picture::decodeCount()
{
    return decoded;
}

} // namespace velorna
