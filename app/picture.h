// Picture: an image box that finds its JPEG the first time it needs it and decodes it the first
// time it is drawn.
#pragma once

#include "surface.h"

#include <QByteArrayView>
#include <QImage>

#include <functional>

namespace velorna {

class Picture : public DrawnControl
{
    Q_OBJECT

public:
    // Where the JPEG bytes are: asked once, when the picture is first drawn or sized.
    using Source = std::function<QByteArrayView()>;

    // With autoSize the box takes the picture's size, read from the JPEG header alone.
    Picture(Surface *surface, const char *name, const QRect &box, Source source,
            bool autoSize = false);
    Picture(Surface *surface, const char *name, const QRect &box, QByteArrayView jpeg,
            bool autoSize = false);

    bool isDecoded() const { return m_decoded; }
    // The decoded picture; null before the first paint or when the JPEG is unreadable.
    const QImage &image() const { return m_image; }

    void paint(QPainter &painter) override;

    // Pictures decoded so far in this process (start-up must decode none).
    static int decodeCount();

private:
    QByteArrayView jpeg();

    Source m_source;
    QByteArrayView m_jpeg;
    QImage m_image;
    bool m_decoded = false;
};

} // namespace velorna
