// Picture decoding with libjpeg: header-only size reading and full decoding into a paintable image.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace velorna::jpeg {

// Largest picture side accepted; anything bigger is treated as corrupt rather than allocated.
inline constexpr int MaxSide = 8192;

// The picture's size from its header alone, or an invalid size if the header cannot be read.
QSize readSize(QByteArrayView data);

// Decodes at full size: greyscale to Format_Grayscale8, colour to Format_RGB32. Returns a null image
// for anything libjpeg rejects or warns about (truncated data, bad markers, absurd dimensions),
// and never ends the process.
QImage decode(QByteArrayView data);

} // namespace velorna::jpeg
