// Decoding all of the program's pictures: through the program's own decoder, and through a plain
// libjpeg loop over the same in-memory JPEGs into the same formats, as the floor. The 1x set and
// the 2x set are measured apart; one line each, 1x first: pictures, compressed bytes, decoded
// bytes, program µs per picture, floor µs per picture.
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

// One pass over every picture: µs per picture, and the decoded bytes.
template <typename Decode>
double pass(const std::vector<QByteArray> &pictures, Decode decode, qint64 *bytes)
{
    QElapsedTimer timer;
    timer.start();
    qint64 total = 0;
    for (const QByteArray &picture : pictures)
        total += decode(picture).sizeInBytes();
    *bytes = total;
    return double(timer.nsecsElapsed()) / 1000.0 / double(pictures.size());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Measures one set; false if the two decoders disagree about what they made.
bool measure(const std::vector<QByteArray> &pictures)
{
    qint64 compressed = 0;
    for (const QByteArray &picture : pictures)
        compressed += picture.size();
    const auto own = [](const QByteArray &p) { return velorna::jpeg::decode(p); };
    qint64 decodedBytes = 0, floorBytes = 0;
    // Warm both paths once, then alternate passes, each going first every other round, so
    // neither gets a quieter machine or warmer caches.
    pass(pictures, own, &decodedBytes);
    pass(pictures, plainDecode, &floorBytes);
    std::vector<double> programRounds, floorRounds;
    for (int round = 0; round < 31; ++round) {
        if (round % 2) {
            programRounds.push_back(pass(pictures, own, &decodedBytes));
            floorRounds.push_back(pass(pictures, plainDecode, &floorBytes));
        } else {
            floorRounds.push_back(pass(pictures, plainDecode, &floorBytes));
            programRounds.push_back(pass(pictures, own, &decodedBytes));
        }
    }
    const double program = median(programRounds), floor = median(floorRounds);
    std::printf("%zu %lld %lld %.1f %.1f\n", pictures.size(), static_cast<long long>(compressed),
                static_cast<long long>(decodedBytes), program, floor);
    return decodedBytes == floorBytes;
}

} // namespace

int main()
{
    std::vector<QByteArray> ordinary, sharp;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QResource resource(path);
        if (resource.size() > 0)
            (path.endsWith(QLatin1String("@2x.jpg")) ? sharp : ordinary)
                .emplace_back(reinterpret_cast<const char *>(resource.data()), resource.size());
    }
    const bool agreed = measure(ordinary);
    return agreed && measure(sharp) ? 0 : 1;
}
