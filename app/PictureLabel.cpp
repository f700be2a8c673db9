// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PictureLabel.h"

#include "app/BitmapDecoder.h"

#include <QPainter>
#include <QResource>

namespace morvela {

QPixmap PictureStore::picture(const QString &resource) {
    auto found = m_pictures.constFind(resource);
    if (found != m_pictures.constEnd())
        return *found;
    // A bitmap stored uncompressed is read straight from the program's memory; anything else goes
    // through Qt's image readers.
    QPixmap decoded;
    const QResource stored(resource);
    if (stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression)
        decoded = QPixmap::fromImage(decodeBitmap24(stored.data(), stored.size()));
    if (decoded.isNull())
        decoded = QPixmap(resource);
    m_pictures.insert(resource, decoded);
    return decoded;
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
