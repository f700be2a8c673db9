// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures embedded in the program: their file format and size, and what the pages rely on in them
// (light skies under the black captions, a dark about picture under the white texts, the note card under
// the note text box). Picture coordinates are pixels from the picture's top-left corner; a page picture
// sits 24 px below the top of its tab control.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray resourceBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage picture(const QString &name) {
    return QImage(u":/pictures/"_s + name);
}

double luma(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

double lumaBound(const QImage &image, const QRect &area, bool lowest) {
    double bound = lowest ? 255 : 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            bound =
                lowest ? std::min(bound, luma(image.pixel(x, y))) : std::max(bound, luma(image.pixel(x, y)));
    return bound;
}

// The note text box Text36 in picture pixels, and the white margin the card keeps around it.
const QRect NoteTextBox(360, 136, 273, 225);
constexpr int CardMargin = 12;
// The buttons shown together with the note: qkbzt and bcbzt.
const QRect DeleteButton(192, 440, 225, 25), SaveButton(568, 440, 225, 25);

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bitmapIsUncompressed24BitOfExactSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const char *name : {"welcome", "schedule", "datequery", "mail", "note", "note-card", "tools"})
            QTest::newRow(name) << QString::fromLatin1(name) + u".bmp"_s << QSize(987, 537);
        QTest::newRow("about") << u"about.bmp"_s << QSize(990, 563);
        QTest::newRow("emblem") << u"emblem.bmp"_s << QSize(59, 58);
    }
    void bitmapIsUncompressed24BitOfExactSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QByteArray bytes = resourceBytes(u":/pictures/"_s + name);
        QVERIFY2(bytes.size() > 54, "the picture is missing from the resources");
        const auto le32 = [&](int at) { return qFromLittleEndian<qint32>(bytes.constData() + at); };
        const auto le16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(le32(2), bytes.size());
        QCOMPARE(le32(14), 40);            // BITMAPINFOHEADER
        QCOMPARE(le32(18), size.width());  //
        QCOMPARE(le32(22), size.height()); // positive: rows stored bottom-up
        QCOMPARE(le16(26), quint16(1));    // planes
        QCOMPARE(le16(28), quint16(24));   // bits per pixel
        QCOMPARE(le32(30), 0);             // BI_RGB, no compression
        const int stride = (size.width() * 3 + 3) / 4 * 4;
        QCOMPARE(le32(10) + stride * size.height(), bytes.size());

        const QImage image = picture(name);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
    }

    // One design at every size, sampled where the 32 x 32 grid of the design puts its parts: the corners
    // outside the page are transparent, the band between the rings is red, the day "1" is dark ink with white
    // page beside it. The window's sizes are in the program, the desktop's larger ones beside it in the
    // build.
    void iconIsOneDesignAtEverySize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        for (int size : {16, 20, 24, 32, 40, 48, 64})
            QTest::addRow("%d px", size) << u":/icons/morvela-%1.png"_s.arg(size) << size;
#ifdef MORVELA_ICON_DIR
        for (int size : {16, 20, 24, 32, 40, 48, 64, 128, 256})
            QTest::addRow("%d px drawn by the build", size)
                << QString::fromUtf8(MORVELA_ICON_DIR "/morvela-%1.png").arg(size) << size;
#endif
    }
    void iconIsOneDesignAtEverySize() {
        QFETCH(QString, path);
        QFETCH(int, size);
        const QImage icon(path);
        QVERIFY2(!icon.isNull(), qPrintable(path + u" is missing"_s));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        const auto at = [&](double x, double y) {
            return icon.pixel(int(x * size / 32), int(y * size / 32));
        };
        QCOMPARE(qAlpha(at(0, 31.5)), 0);
        QCOMPARE(qAlpha(at(31.5, 31.5)), 0);
        const QRgb band = at(17, 8);
        QCOMPARE(qAlpha(band), 255);
        QCOMPARE_GT(qRed(band), 150);
        QCOMPARE_LT(qGreen(band), 120);
        const QRgb stem = at(16.5, 24), left = at(7, 24), right = at(25, 24);
        QCOMPARE(qAlpha(stem), 255);
        QCOMPARE_LT(luma(stem), 100.0);
        QCOMPARE_GT(luma(left), 240.0);
        QCOMPARE_GT(luma(right), 240.0);
    }

#ifdef MORVELA_ICON_DIR
    // The Windows icon the build drew holds every size Explorer and the task bar ask for, 256 px as PNG, the
    // others as 32-bit bitmaps with their transparency mask; each is the same picture as the PNG of its size.
    void windowsIconHoldsEverySize() {
        QFile file(QString::fromUtf8(MORVELA_ICON_DIR "/morvela.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.size() > 6);
        const auto le16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
        const auto le32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
        QCOMPARE(le16(0), quint16(0));
        QCOMPARE(le16(2), quint16(1));
        const QList<int> sizes = {16, 20, 24, 32, 40, 48, 64, 256};
        QCOMPARE(int(le16(4)), sizes.size());
        QVERIFY(bytes.size() >= 6 + 16 * sizes.size());
        for (int i = 0; i < sizes.size(); ++i) {
            const int size = sizes[i];
            const qsizetype entry = 6 + 16 * i;
            QCOMPARE(int(quint8(bytes[entry])), size % 256); // 0 stands for 256
            QCOMPARE(int(quint8(bytes[entry + 1])), size % 256);
            const quint32 length = le32(entry + 8), offset = le32(entry + 12);
            QVERIFY(offset + length <= quint32(bytes.size()));
            const QByteArray image = bytes.mid(offset, length);
            const QImage png(QString::fromUtf8(MORVELA_ICON_DIR "/morvela-%1.png").arg(size));
            QCOMPARE(png.size(), QSize(size, size));
            if (size == 256) {
                QVERIFY(image.startsWith("\x89PNG\r\n\x1a\n"));
                const QImage decoded = QImage::fromData(image);
                QCOMPARE(decoded.size(), QSize(256, 256));
                QVERIFY(decoded.convertToFormat(QImage::Format_ARGB32) ==
                        png.convertToFormat(QImage::Format_ARGB32));
                continue;
            }
            const auto at32 = [&](qsizetype at) {
                return qFromLittleEndian<quint32>(image.constData() + at);
            };
            QCOMPARE(at32(0), 40u);                                                    // BITMAPINFOHEADER
            QCOMPARE(qFromLittleEndian<qint32>(image.constData() + 4), size);          // width
            QCOMPARE(qFromLittleEndian<qint32>(image.constData() + 8), 2 * size);      // colour and mask
            QCOMPARE(qFromLittleEndian<quint16>(image.constData() + 14), quint16(32)); // bits per pixel
            const qsizetype maskStride = (size + 31) / 32 * 4;
            QCOMPARE(image.size(), 40 + 4 * size * size + maskStride * size);
            // Rows bottom-up: the colours (BGRA, i.e. little-endian ARGB), then the AND mask, set where the
            // pixel shows what lies behind the icon.
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const qsizetype row = size - 1 - y;
                    const QRgb colour = at32(40 + 4 * (row * size + x));
                    const QRgb expected = png.pixel(x, y);
                    if (colour != expected && (qAlpha(colour) != 0 || qAlpha(expected) != 0))
                        QFAIL(qPrintable(u"%1 px differs from its PNG at %2, %3"_s.arg(size).arg(x).arg(y)));
                    const bool masked =
                        quint8(image[40 + 4 * size * size + row * maskStride + x / 8]) & (0x80 >> (x % 8));
                    if (masked != (qAlpha(expected) < 128))
                        QFAIL(qPrintable(u"%1 px: wrong mask at %2, %3"_s.arg(size).arg(x).arg(y)));
                }
        }
    }

    // The scalable icon the build drew is well-formed SVG on the design's 32 x 32 grid.
    void scalableIconIsSvg() {
        QFile file(QString::fromUtf8(MORVELA_ICON_DIR "/morvela.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), u"svg"_s);
        QCOMPARE(xml.namespaceUri(), u"http://www.w3.org/2000/svg"_s);
        QCOMPARE(xml.attributes().value(u"viewBox"_s), u"0 0 32 32"_s);
        int shapes = 0;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement)
                ++shapes;
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE_GT(shapes, 0);
    }
#endif

    // Black 12 pt captions and the controls stay legible: the sky is light wherever they sit.
    void skyIsLightWhereControlsSit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("area");
        QTest::newRow("schedule grid and buttons") << u"schedule.bmp"_s << QRect(88, 32, 810, 482);
        QTest::newRow("date query box and buttons") << u"datequery.bmp"_s << QRect(184, 128, 618, 178);
        QTest::newRow("mail buttons") << u"mail.bmp"_s << QRect(160, 160, 666, 170);
        QTest::newRow("note buttons") << u"note.bmp"_s << QRect(192, 232, 601, 233);
        QTest::newRow("note card buttons") << u"note-card.bmp"_s << DeleteButton.united(SaveButton);
        QTest::newRow("tool pages, whole picture") << u"tools.bmp"_s << QRect(0, 0, 987, 537);
    }
    void skyIsLightWhereControlsSit() {
        QFETCH(QString, name);
        QFETCH(QRect, area);
        const QImage image = picture(name);
        QVERIFY(image.rect().contains(area));
        QCOMPARE_GE(lumaBound(image, area, true), 200.0);
    }

    void aboutIsDarkUnderTheTexts() {
        const QImage about = picture(u"about.bmp"_s);
        QCOMPARE_LE(lumaBound(about, QRect(152, 88, 249, 173), false), 60.0);
    }

    void emblemBlendsIntoTheAboutPicture() {
        const QImage about = picture(u"about.bmp"_s), emblem = picture(u"emblem.bmp"_s);
        const QPoint at(64, 80); // Image12 on the about page, less the picture's own offset
        for (int x = 0; x < emblem.width(); ++x)
            for (int y : {0, emblem.height() - 1})
                QCOMPARE(emblem.pixel(x, y), about.pixel(at + QPoint(x, y)));
        for (int y = 0; y < emblem.height(); ++y)
            for (int x : {0, emblem.width() - 1})
                QCOMPARE(emblem.pixel(x, y), about.pixel(at + QPoint(x, y)));
        QCOMPARE_GE(luma(emblem.pixel(22, 45)), 200.0); // the white page
    }

    // note-card is note with the card drawn in: the two differ only on a card-sized patch that lies under
    // the note box and keeps off the buttons.
    void noteCardChangesOnlyTheCard() {
        const QImage note = picture(u"note.bmp"_s), card = picture(u"note-card.bmp"_s);
        QCOMPARE(card.size(), note.size());
        QRect changed;
        for (int y = 0; y < note.height(); ++y)
            for (int x = 0; x < note.width(); ++x)
                if (note.pixel(x, y) != card.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        QVERIFY(changed.contains(NoteTextBox.adjusted(-CardMargin, -CardMargin, CardMargin, CardMargin)));
        QCOMPARE_LE(changed.width(), 400);
        QCOMPARE_LE(changed.height(), 380);
        QVERIFY(!changed.intersects(DeleteButton));
        QVERIFY(!changed.intersects(SaveButton));
    }

    void noteCardIsWhiteUnderTheNoteBox() {
        const QImage card = picture(u"note-card.bmp"_s);
        const QRect body = NoteTextBox.adjusted(-CardMargin, -CardMargin, CardMargin, CardMargin);
        for (int y = body.top(); y <= body.bottom(); ++y)
            for (int x = body.left(); x <= body.right(); ++x)
                if (card.pixel(x, y) != qRgb(255, 255, 255))
                    QFAIL(qPrintable(u"not white at %1, %2"_s.arg(x).arg(y)));
    }

    // Above the white body: a thin dark line, and a red band above it.
    void noteCardHasRedBandAboveADarkLine() {
        const QImage card = picture(u"note-card.bmp"_s);
        const int x = NoteTextBox.center().x();
        int line = NoteTextBox.top() - CardMargin;
        while (line > 40 && luma(card.pixel(x, line)) >= 90)
            --line;
        QVERIFY2(line > 40, "no dark line above the card's white body");
        QCOMPARE(card.pixel(x, line + 3), qRgb(255, 255, 255));
        const QRgb band = card.pixel(x, line - 6);
        QCOMPARE_GT(qRed(band), 150);
        QCOMPARE_LT(qGreen(band), 120);
        QCOMPARE_LT(qBlue(band), 120);
    }

    static bool sameUpToRounding(const QImage &a, const QImage &b) {
        if (a.isNull() || b.isNull() || a.size() != b.size())
            return false;
        const QImage x = a.convertToFormat(QImage::Format_ARGB32),
                     y = b.convertToFormat(QImage::Format_ARGB32);
        for (int row = 0; row < x.height(); ++row)
            for (int col = 0; col < x.width(); ++col) {
                const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
                if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
                    std::abs(qBlue(p) - qBlue(q)) > 1 || qAlpha(p) != qAlpha(q))
                    return false;
            }
        return true;
    }

    // The generator draws the same pictures on every run: a fresh run matches the committed page pictures
    // byte for byte, and the icons the build drew (the PNGs pixel for pixel to within a rounding step, the
    // others byte for byte); the program carries exactly these pictures and icons.
    void generatorRedrawsTheSameFiles() {
#ifndef MORVELA_PICTUREGEN
        QSKIP("the picture generator does not run on this machine");
#else
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const auto run = [](const QStringList &arguments) {
            QProcess generator;
            generator.start(QString::fromUtf8(MORVELA_PICTUREGEN), arguments);
            QVERIFY(generator.waitForFinished(120000));
            QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
            QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
        };
        run({out.path()});
        QVERIFY(!QTest::currentTestFailed());
        run({u"--icons"_s, out.filePath(u"icons"_s)});
        QVERIFY(!QTest::currentTestFailed());

        const QList<std::pair<QString, QDir>> folders = {
            {u"pictures"_s, QDir(QString::fromUtf8(MORVELA_ASSETS_DIR "/pictures"))},
            {u"icons"_s, QDir(QString::fromUtf8(MORVELA_ICON_DIR))}};
        for (const auto &[folder, kept] : folders) {
            const QStringList names = kept.entryList(QDir::Files, QDir::Name);
            QVERIFY(!names.isEmpty());
            QCOMPARE(QDir(out.filePath(folder)).entryList(QDir::Files, QDir::Name), names);
            for (const QString &name : names) {
                const QString path = folder + u'/' + name;
                QFile drawn(out.filePath(path)), keptFile(kept.filePath(name));
                QVERIFY(drawn.open(QIODevice::ReadOnly) && keptFile.open(QIODevice::ReadOnly));
                const QByteArray keptBytes = keptFile.readAll();
                const QByteArray drawnBytes = drawn.readAll();
                if (name.endsWith(u".png"_s)) {
                    // A PNG's compressed bytes follow the machine's zlib, and a few half-transparent edge
                    // pixels of the icons came out one step apart on another machine with the same Qt (the
                    // painter's rounding of blended colours): the icons are compared pixel by pixel, each
                    // colour channel to within one step, alpha exactly.
                    QVERIFY2(sameUpToRounding(QImage::fromData(drawnBytes), QImage::fromData(keptBytes)),
                             qPrintable(path + u" differs when redrawn"_s));
                } else {
                    QVERIFY2(drawnBytes == keptBytes, qPrintable(path + u" differs when redrawn"_s));
                }
                if (QFile::exists(u":/"_s + path))
                    QVERIFY2(resourceBytes(u":/"_s + path) == keptBytes, qPrintable(path + u" is stale"_s));
            }
        }
#endif
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
