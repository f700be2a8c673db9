// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <optional>

namespace morvela {

// The pixels of a 24-bit uncompressed Windows bitmap where they are stored, read in place.
struct Bitmap24 {
    const uchar *pixels = nullptr; // the first stored row (the bottom one unless the rows run top-down)
    int width = 0;
    int height = 0;
    qint64 stride = 0; // bytes from one stored row to the next (each padded to four bytes)
    bool bottomUp = true;

    // The stored bytes of the picture's row y (0 at the top).
    const uchar *row(int y) const { return pixels + stride * (bottomUp ? height - 1 - y : y); }
};

// The picture's layout in the bytes of a 24-bit uncompressed Windows bitmap (bottom-up or top-down); nothing
// when the bytes are anything else or do not hold the whole picture.
std::optional<Bitmap24> readBitmap24(const uchar *data, qint64 size);

// Pixels x to x + count - 1 of the picture's row y as RGB32, into out.
void convertBitmapRow(const Bitmap24 &bitmap, int y, int x, int count, QRgb *out);

// A 24-bit uncompressed Windows bitmap (bottom-up or top-down) as an RGB32 image; a null image when the
// bytes are anything else or do not hold the whole picture.
QImage decodeBitmap24(const uchar *data, qint64 size);

} // namespace morvela
