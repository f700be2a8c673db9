// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BitmapDecoder.h"

#include <QtEndian>

#include <cstring>

namespace morvela {

// Returns a view whose pixels point into data itself, so data must stay alive for as long as the
// view is used.
std::optional<Bitmap24> readBitmap24(const uchar *data, qint64 size) {
    // BITMAPFILEHEADER (14 bytes) then BITMAPINFOHEADER (40 bytes or a later, longer version).
    if (!data || size < 54 || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const quint32 pixelsAt = qFromLittleEndian<quint32>(data + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(data + 14);
    const qint32 width = qFromLittleEndian<qint32>(data + 18);
    const qint32 height = qFromLittleEndian<qint32>(data + 22);
    const quint16 planes = qFromLittleEndian<quint16>(data + 26);
    const quint16 bitCount = qFromLittleEndian<quint16>(data + 28);
    const quint32 compression = qFromLittleEndian<quint32>(data + 30);
    // Only uncompressed 24-bit pictures pass; the size limits keep stride times rows well inside a
    // qint64.
    if (infoSize < 40 || planes != 1 || bitCount != 24 || compression != 0 || width <= 0 || height == 0 ||
        width > 32768 || height > 32768 || height < -32768)
        return std::nullopt;
    const int rows = height < 0 ? -height : height;
    // Each row is padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to a
    // stride of 16.
    const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
    // The pixels must begin after both headers, and every row must lie inside the given size.
    if (qint64(pixelsAt) < 14 + qint64(infoSize) || qint64(pixelsAt) + stride * rows > size)
        return std::nullopt;
    // Rows are stored bottom-up unless the height is negative.
    return Bitmap24{
        .pixels = data + pixelsAt, .width = width, .height = rows, .stride = stride, .bottomUp = height > 0};
}

void convertBitmapRow(const Bitmap24 &bitmap, int y, int x, int count, QRgb *out) {
    // The caller keeps x + count within the bitmap's width; nothing here checks it.
    const uchar *in = bitmap.row(y) + qint64(x) * 3;
    int i = 0;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Four pixels (twelve bytes: B G R B | G R B G | R B G R) from three 32-bit words at a time.
    for (; i + 4 <= count; i += 4, in += 12) {
        quint32 a, b, c;
        std::memcpy(&a, in, 4);
        std::memcpy(&b, in + 4, 4);
        std::memcpy(&c, in + 8, 4);
        // In memory the bytes B0 G0 R0 B1 read as the word 0xB1R0G0B0, so its low 24 bits are
        // already 0xRRGGBB.
        out[i] = 0xFF000000u | (a & 0xFFFFFFu);
        // B1 is the top byte of a, and G1 R1 are the low two bytes of b, shifted above it.
        out[i + 1] = 0xFF000000u | (a >> 24) | ((b & 0xFFFFu) << 8);
        out[i + 2] = 0xFF000000u | (b >> 16) | ((c & 0xFFu) << 16);
        out[i + 3] = 0xFF000000u | (c >> 8);
    }
#endif
    // The pixels left over, and every pixel on big-endian machines, are done one at a time.
    for (; i < count; ++i, in += 3)
        out[i] = 0xFF000000u | (QRgb(in[2]) << 16) | (QRgb(in[1]) << 8) | QRgb(in[0]);
}

QImage decodeBitmap24(const uchar *data, qint64 size) {
    const std::optional<Bitmap24> bitmap = readBitmap24(data, size);
    if (!bitmap)
        return {};
    QImage image(bitmap->width, bitmap->height, QImage::Format_RGB32);
    // A null image means the allocation failed.
    if (image.isNull())
        return {};
    for (int y = 0; y < bitmap->height; ++y)
        convertBitmapRow(*bitmap, y, 0, bitmap->width, reinterpret_cast<QRgb *>(image.scanLine(y)));
    return image;
}

} // namespace morvela
