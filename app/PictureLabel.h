// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QStringList>

#include <future>

namespace morvela {

// The window's pictures, each decoded once when first needed and then shared by every label that shows it.
class PictureStore final : public QObject {
    Q_OBJECT
public:
    explicit PictureStore(QObject *parent = nullptr) : QObject(parent) {}

    // The picture of the resource, decoded on the first request. A missing resource gives a null pixmap.
    QPixmap picture(const QString &resource);
    // The resources decoded so far, in the order of their names.
    QStringList decoded() const;
    // Starts decoding an uncompressed bitmap on another thread, for a page about to be shown: picture() then
    // takes that result instead of decoding it again. Anything else is left to picture().
    void prefetch(const QString &resource);

private:
    QHash<QString, QPixmap> m_pictures;
    QHash<QString, std::shared_future<QImage>> m_prefetched; // being decoded, not asked for yet
};

// A picture drawn at its natural size from its top-left corner. The pixmap is fetched when the label is
// first shown, so a page's picture costs nothing until the page is opened.
class PictureLabel final : public QLabel {
    Q_OBJECT
public:
    PictureLabel(PictureStore &store, const QString &resource, QWidget *parent = nullptr);

    bool isLoaded() const { return m_loaded; }

protected:
    void showEvent(QShowEvent *event) override;
    // Drawn the same whether enabled or not: a picture is no control, and the window behind a message box
    // keeps its looks.
    void paintEvent(QPaintEvent *event) override;

private:
    PictureStore &m_store;
    QString m_resource;
    bool m_loaded = false;
};

} // namespace morvela
