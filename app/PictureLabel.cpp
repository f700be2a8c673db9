// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PictureLabel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResource>

#include <algorithm>

namespace morvela {

namespace {

// Rows converted at a time when a picture is drawn from its stored bytes: a small buffer, reused.
constexpr int StripRows = 32;

} // namespace

QSize Picture::size() const {
    return stored ? QSize(stored->width, stored->height) : pixmap.size();
}

void Picture::draw(QPainter &painter, const QRect &area) const {
    if (!stored) {
        if (!pixmap.isNull())
            painter.drawPixmap(0, 0, pixmap);
        return;
    }
    const QRect drawn = area.intersected(QRect(QPoint(0, 0), size()));
    if (drawn.isEmpty())
        return;
    QImage strip(drawn.width(), std::min(StripRows, drawn.height()), QImage::Format_RGB32);
    if (strip.isNull())
        return;
    for (int top = drawn.top(); top <= drawn.bottom(); top += strip.height()) {
        const int rows = std::min(strip.height(), drawn.bottom() + 1 - top);
        for (int y = 0; y < rows; ++y)
            convertBitmapRow(*stored, top + y, drawn.left(), drawn.width(),
                             reinterpret_cast<QRgb *>(strip.scanLine(y)));
        if (rows == strip.height())
            painter.drawImage(QPoint(drawn.left(), top), strip);
        else
            painter.drawImage(QPoint(drawn.left(), top), strip, QRect(0, 0, strip.width(), rows));
    }
}

Picture PictureStore::picture(const QString &resource) {
    auto found = m_pictures.constFind(resource);
    if (found != m_pictures.constEnd())
        return *found;
    // A bitmap stored uncompressed is read where it lies in the program's memory, which it never leaves
    // while the program runs; anything else goes through Qt's image readers.
    Picture picture;
    const QResource stored(resource);
    if (stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression)
        picture.stored = readBitmap24(stored.data(), stored.size());
    if (!picture.stored)
        picture.pixmap = QPixmap(resource);
    m_pictures.insert(resource, picture);
    return picture;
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
        m_picture = m_store.picture(m_resource);
    }
    QLabel::showEvent(event);
}

void PictureLabel::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    m_picture.draw(painter, event->rect());
}

} // namespace morvela
