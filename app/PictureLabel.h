// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BitmapDecoder.h"

#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QStringList>

class QPainter;

namespace morvela {

// One of the window's pictures: an uncompressed bitmap is drawn straight from the program's own bytes of
// it (no decoded copy lives in memory); any other picture is decoded once into a pixmap.
struct Picture {
    std::optional<Bitmap24> stored; // the bitmap in the program's bytes, when it can be read in place
    QPixmap pixmap;                 // otherwise, the picture decoded

    bool isNull() const { return !stored && pixmap.isNull(); }
    QSize size() const;
    // Draws the part of the picture that lies in area, the picture's top-left corner at (0, 0).
    void draw(QPainter &painter, const QRect &area) const;
};

// The window's pictures, each made ready once when first needed and then shared by every label that shows it.
class PictureStore final : public QObject {
    Q_OBJECT
public:
    explicit PictureStore(QObject *parent = nullptr) : QObject(parent) {}

    // The picture of the resource, made ready on the first request. A missing resource gives a null picture.
    Picture picture(const QString &resource);

private:
    QHash<QString, Picture> m_pictures;
};

// A picture drawn at its natural size from its top-left corner. The picture is fetched when the label is
// first shown, so a page's picture costs nothing until the page is opened. Assistive tools see it as a
// graphic once it is loaded (app/Accessibility.cpp), as they see a label showing a pixmap.
class PictureLabel final : public QLabel {
    Q_OBJECT
public:
    PictureLabel(PictureStore &store, const QString &resource, QWidget *parent = nullptr);

    // The size of the picture shown; empty before it is loaded or when there is none.
    QSize pictureSize() const { return m_picture.size(); }

protected:
    void showEvent(QShowEvent *event) override;
    // Drawn the same whether enabled or not: a picture is no control, and the window behind a message box
    // keeps its looks.
    void paintEvent(QPaintEvent *event) override;

private:
    PictureStore &m_store;
    QString m_resource;
    Picture m_picture;
    bool m_loaded = false;
};

} // namespace morvela
