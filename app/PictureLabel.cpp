// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PictureLabel.h"

#include "app/BitmapDecoder.h"

#include <QPainter>
#include <QResource>

#include <system_error>

namespace morvela {

QPixmap PictureStore::picture(const QString &resource) {
    auto found = m_pictures.constFind(resource);
    if (found != m_pictures.constEnd())
        return *found;
    // A bitmap stored uncompressed is read straight from the program's memory; anything else goes
    // through Qt's image readers.
    QPixmap decoded;
    if (const auto prefetched = m_prefetched.constFind(resource); prefetched != m_prefetched.constEnd()) {
        QImage image = prefetched->get();
        m_prefetched.erase(prefetched);
        decoded = QPixmap::fromImage(std::move(image));
    }
    const QResource stored(resource);
    if (decoded.isNull() && stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression)
        decoded = QPixmap::fromImage(decodeBitmap24(stored.data(), stored.size()));
    if (decoded.isNull())
        decoded = QPixmap(resource);
    m_pictures.insert(resource, decoded);
    return decoded;
}

void PictureStore::prefetch(const QString &resource) {
    if (m_pictures.contains(resource) || m_prefetched.contains(resource))
        return;
    const QResource stored(resource);
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression)
        return;
    // The resource's bytes are the program's own and stay where they are as long as it runs.
    const uchar *data = stored.data();
    const qint64 size = stored.size();
    try {
        m_prefetched.insert(
            resource, std::async(std::launch::async, [data, size] { return decodeBitmap24(data, size); }));
    } catch (const std::system_error &) {
        // No thread to be had: picture() decodes it when it is asked for.
    }
}

QStringList PictureStore::decoded() const {
    QStringList resources = m_pictures.keys();
    resources.sort();
    return resources;
}

PictureLabel::PictureLabel(PictureStore &store, const QString &resource, QWidget *parent)
    : QLabel(parent), m_store(store), m_resource(resource) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setFocusPolicy(Qt::NoFocus);
}

void PictureLabel::showEvent(QShowEvent *event) {
    if (!m_loaded) {
        m_loaded = true;
        const QPixmap pixmap = m_store.picture(m_resource);
        if (!pixmap.isNull())
            setPixmap(pixmap);
    }
    QLabel::showEvent(event);
}

void PictureLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap());
}

} // namespace morvela
