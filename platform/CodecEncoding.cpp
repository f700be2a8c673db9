// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodecEncoding.h"

namespace morvela {

// Makes a fresh encoder in place (neither moved nor move-assigned: a moved ICU-backed QStringEncoder
// silently drops what it cannot encode instead of reporting it).
void CodecEncoding::renew() {
    m_encoder.emplace(m_name.constData());
}

// An encoder that has met an unrepresentable character stays in error, so a fresh one is made in its place
// after every error.
std::optional<QByteArray> CodecEncoding::bytes(QStringView text) {
    if (!m_encoder)
        renew();
    QByteArray out = m_encoder->encode(text);
    if (m_encoder->hasError()) {
        renew();
        return std::nullopt;
    }
    return out;
}

} // namespace morvela
