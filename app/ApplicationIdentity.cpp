// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationIdentity.h"

#include "common/AppTexts.h"
#include "platform/SystemStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QResource>

#include <optional>

using namespace Qt::StringLiterals;

namespace morvela {

namespace {

constexpr int IconSizes[] = {16, 20, 24, 32, 40, 48, 64};

QString iconResource(int size) {
    return u":/icons/morvela-%1.png"_s.arg(size);
}

// The icon's pictures, read the first time a window system (or anything else) asks the icon for one: on
// X11 and Windows when the window is made, never on the offscreen platform. Each picture is read as the
// PNG it is, so that Qt does not load every image format plugin to ask which one can read it.
QIcon loadProgramIcon() {
    QIcon icon;
    for (int size : IconSizes) {
        QImageReader reader(iconResource(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// Hands every question on to the icon read by loadProgramIcon(), read at the first question that needs
// its pictures. Sizes are device pixels here, as an engine's are, so the icon is asked at a pixel ratio of 1.
class ProgramIconEngine final : public QIconEngine {
public:
    ProgramIconEngine() = default;
    explicit ProgramIconEngine(const std::optional<QIcon> &loaded) : m_loaded(loaded) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Null only if none of the pictures is in the program, which the resources say without reading them.
    bool isNull() override {
        if (m_loaded)
            return m_loaded->isNull();
        for (int size : IconSizes) {
            if (QResource(iconResource(size)).isValid())
                return false;
        }
        return true;
    }
    QString key() const override { return u"morvela-program-icon"_s; }
    QIconEngine *clone() const override { return new ProgramIconEngine(m_loaded); }

private:
    const QIcon &icon() {
        if (!m_loaded)
            m_loaded = loadProgramIcon();
        return *m_loaded;
    }

    std::optional<QIcon> m_loaded;
};

} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

void applyApplicationIdentity() {
    QCoreApplication::setApplicationName(AppTitle);
    QGuiApplication::setDesktopFileName(DesktopFileName);
    QApplication::setWindowIcon(programIcon());
    applySystemStyle();
}

} // namespace morvela
