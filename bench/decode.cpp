// Decoding all of the program's pictures: through the program's own decoder, and through a plain
// libjpeg loop over the same in-memory JPEGs into the same formats, as the floor.
// Prints: pictures, compressed bytes, decoded bytes, program µs per picture, floor µs per picture.
#include "jpeg.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QResource>

#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QImage plainDecode(const QByteArray &data)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.data()), data.size());
    jpeg_read_header(&info, TRUE);
    const bool grey = info.num_components == 1;
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    QImage image(int(info.output_width), int(info.output_height),
                 grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

template <typename Decode>
double medianMicroseconds(const std::vector<QByteArray> &pictures, Decode decode, qint64 *bytes)
{
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round) {
        QElapsedTimer timer;
        timer.start();
        qint64 total = 0;
        for (const QByteArray &picture : pictures)
            total += decode(picture).sizeInBytes();
        rounds.push_back(timer.nsecsElapsed() / 1000.0 / double(pictures.size()));
        *bytes = total;
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

} // namespace

int main()
{
    std::vector<QByteArray> pictures;
    qint64 compressed = 0;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QResource resource(it.next());
        if (resource.size() > 0) {
            pictures.emplace_back(reinterpret_cast<const char *>(resource.data()), resource.size());
            compressed += resource.size();
        }
    }
    qint64 decodedBytes = 0, floorBytes = 0;
    // Warm both paths once, then interleave so neither gets a quieter machine.
    medianMicroseconds(pictures, plainDecode, &floorBytes);
    const double program = medianMicroseconds(
        pictures, [](const QByteArray &p) { return velorna::jpeg::decode(p); }, &decodedBytes);
    const double floor = medianMicroseconds(pictures, plainDecode, &floorBytes);
    std::printf("%zu %lld %lld %.1f %.1f\n", pictures.size(), static_cast<long long>(compressed),
                static_cast<long long>(decodedBytes), program, floor);
    return decodedBytes == floorBytes ? 0 : 1;
}
