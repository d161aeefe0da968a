// libFuzzer target: any bytes given to the picture decoder or the header-only size reader must
// come back as a picture or as a refusal, never as a crash, a hang or a leak.
#include "jpeg.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QSize header = velorna::jpeg::readSize(bytes);
    const QImage image = velorna::jpeg::decode(bytes);
    // A picture that decodes has the size its header gives.
    if (!image.isNull() && image.size() != header)
        __builtin_trap();
    return 0;
}
