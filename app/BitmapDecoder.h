// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace morvela {

// A 24-bit uncompressed Windows bitmap (bottom-up or top-down) as an RGB32 image; a null image when the
// bytes are anything else or do not hold the whole picture.
QImage decodeBitmap24(const uchar *data, qint64 size);

} // namespace morvela
