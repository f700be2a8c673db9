// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BitmapDecoder.h"
#include "app/PictureLabel.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QtEndian>
#include <QtTest>

using namespace morvela;
using namespace Qt::StringLiterals;

namespace {

// A small 24-bit bitmap, bottom-up (positive height) or top-down (negative height), its pixels right after an
// info header of the given size (40 bytes, or a later version's 108 or 124).
QByteArray bitmap(int width, int height, bool topDown, int infoSize = 40) {
    const int stride = (width * 3 + 3) & ~3;
    const int pixelsAt = 14 + infoSize;
    QByteArray bytes(pixelsAt + stride * height, '\0');
    auto *d = reinterpret_cast<uchar *>(bytes.data());
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size()), d + 2);
    qToLittleEndian<quint32>(quint32(pixelsAt), d + 10);
    qToLittleEndian<quint32>(quint32(infoSize), d + 14);
    qToLittleEndian<qint32>(width, d + 18);
    qToLittleEndian<qint32>(topDown ? -height : height, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(24, d + 28);
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row; // the picture row stored at this position
        for (int x = 0; x < width; ++x) {
            uchar *p = d + pixelsAt + row * stride + x * 3;
            p[0] = uchar(10 * x);      // blue
            p[1] = uchar(20 * y);      // green
            p[2] = uchar(x + y + 100); // red
        }
    }
    return bytes;
}

QByteArray resourceBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class BitmapDecodeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchesQtsReader_data();
    void matchesQtsReader();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
    void aBitmapWhosePixelsOverlapItsHeaderIsLeftToQtsReader();
    void startPictureIsReadUncompressed();
    void aPictureIsDecodedOnce();
    void drawsWhatQtsReaderReads_data();
    void drawsWhatQtsReaderReads();
};

void BitmapDecodeTest::matchesQtsReader_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("bottom-up, padded rows") << bitmap(5, 3, false);
    QTest::newRow("top-down") << bitmap(5, 3, true);
    QTest::newRow("one pixel") << bitmap(1, 1, false);
    QTest::newRow("version 4 info header") << bitmap(5, 3, false, 108);
    QTest::newRow("version 5 info header, top-down") << bitmap(3, 2, true, 124);
    QFile welcome(u":/pictures/welcome.bmp"_s);
    QVERIFY(welcome.open(QIODevice::ReadOnly));
    QTest::newRow("welcome picture") << welcome.readAll();
}

void BitmapDecodeTest::matchesQtsReader() {
    QFETCH(QByteArray, bytes);
    const QImage ours = decodeBitmap24(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    const QImage qts = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!qts.isNull());
    QCOMPARE(ours.format(), QImage::Format_RGB32);
    QCOMPARE(ours, qts);
}

void BitmapDecodeTest::refusesWhatItCannotRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = bitmap(4, 4, false);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(54);
    QTest::newRow("one byte short") << good.chopped(1);
    QByteArray notBmp = good;
    notBmp[0] = 'P';
    QTest::newRow("not a bitmap") << notBmp;
    QByteArray bits32 = good;
    qToLittleEndian<quint16>(32, bits32.data() + 28);
    QTest::newRow("32 bits") << bits32;
    QByteArray rle = good;
    qToLittleEndian<quint32>(1, rle.data() + 30);
    QTest::newRow("compressed") << rle;
    QByteArray huge = good;
    qToLittleEndian<qint32>(0x7FFFFFFF, huge.data() + 18);
    QTest::newRow("huge width") << huge;
    QByteArray offset = good;
    qToLittleEndian<quint32>(0xFFFFFFF0u, offset.data() + 10);
    QTest::newRow("pixels beyond the end") << offset;
    // Pixels said to start inside the headers would be drawn from the headers' own bytes. The bytes after
    // them would hold the whole picture, so only the place of the pixels refuses these.
    const auto pixelsAt = [](QByteArray bytes, quint32 at) {
        qToLittleEndian<quint32>(at, bytes.data() + 10);
        return bytes;
    };
    QTest::newRow("pixels in the file header") << pixelsAt(good, 10);
    QTest::newRow("pixels in the info header") << pixelsAt(good, 30);
    QTest::newRow("pixels one byte into the info header") << pixelsAt(good, 53);
    QTest::newRow("pixels at the start") << pixelsAt(good, 0);
    QTest::newRow("pixels in a version 4 info header") << pixelsAt(bitmap(4, 4, false, 108), 54);
    QTest::newRow("pixels in a version 5 info header") << pixelsAt(bitmap(4, 4, false, 124), 137);
    // An info header shorter than the 40 bytes whose fields the decoder reads (the OS/2 one has 12, its
    // fields 16 bits wide): the fields after it are no header's.
    QByteArray shortHeader = good;
    qToLittleEndian<quint32>(12, shortHeader.data() + 14);
    QTest::newRow("info header of 12 bytes") << shortHeader;
}

void BitmapDecodeTest::refusesWhatItCannotRead() {
    QFETCH(QByteArray, bytes);
    QVERIFY(decodeBitmap24(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()).isNull());
}

// A picture the decoder refuses is still shown: the store hands it to Qt's readers. This one's pixel offset
// (30) points into its info header; Qt's reader takes the pixels after the headers.
void BitmapDecodeTest::aBitmapWhosePixelsOverlapItsHeaderIsLeftToQtsReader() {
    const QString resource = u":/fixtures/pixels-in-header.bmp"_s;
    const QByteArray bytes = resourceBytes(resource);
    QCOMPARE(bytes.size(), 90);
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 10), 30u);
    QVERIFY(!readBitmap24(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()));

    PictureStore store;
    const Picture picture = store.picture(resource);
    QVERIFY(!picture.stored);
    QCOMPARE(picture.size(), QSize(4, 3));
    const QImage shown = picture.pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    // The fixture's pixels, written out: stored row r (the picture's row 2 - r), column x holds blue 40x +
    // 20, green 60r + 30, red 200 - 30x.
    for (int r = 0; r < 3; ++r)
        for (int x = 0; x < 4; ++x)
            QCOMPARE(shown.pixel(x, 2 - r), qRgb(200 - 30 * x, 60 * r + 30, 40 * x + 20));
}

void BitmapDecodeTest::startPictureIsReadUncompressed() {
    // The picture shown at start must not need inflating; the others may.
    const QResource resource(u":/pictures/welcome.bmp"_s);
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    PictureStore store;
    const Picture welcome = store.picture(u":/pictures/welcome.bmp"_s);
    QCOMPARE(welcome.size(), QSize(987, 537));
    // Read where the program holds it: its pixels are the resource's own bytes, from the offset the file
    // header gives; nothing is decoded into a pixmap.
    QVERIFY(welcome.stored);
    QCOMPARE(welcome.stored->pixels, resource.data() + qFromLittleEndian<quint32>(resource.data() + 10));
    QVERIFY(welcome.pixmap.isNull());
}

// A picture is made ready when it is first asked for; every later request gets that same one: the same
// bytes of the program for the welcome picture, the same pixmap for a compressed one.
void BitmapDecodeTest::aPictureIsDecodedOnce() {
    PictureStore store;
    const Picture first = store.picture(u":/pictures/welcome.bmp"_s);
    QVERIFY(first.stored);
    QCOMPARE(store.picture(u":/pictures/welcome.bmp"_s).stored->pixels, first.stored->pixels);
    const Picture tools = store.picture(u":/pictures/tools.bmp"_s);
    QVERIFY(!tools.stored);
    QVERIFY(!tools.pixmap.isNull());
    // Qt keeps pixmaps read from a file in its own cache for a while, but drops them when it fills up (the
    // pictures together outgrow it): the store's copy is what lasts.
    QPixmapCache::clear();
    QCOMPARE(store.picture(u":/pictures/tools.bmp"_s).pixmap.cacheKey(), tools.pixmap.cacheKey());
    QVERIFY(store.picture(u":/pictures/none.bmp"_s).isNull());
}

void BitmapDecodeTest::drawsWhatQtsReaderReads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QRect>("area");
    const QByteArray welcome = resourceBytes(u":/pictures/welcome.bmp"_s);
    QTest::newRow("welcome, whole") << welcome << QRect(0, 0, 987, 537);
    QTest::newRow("welcome, a part across strips") << welcome << QRect(13, 29, 101, 70);
    QTest::newRow("welcome, beyond its edges") << welcome << QRect(900, 500, 200, 100);
    QTest::newRow("bottom-up, odd width") << bitmap(7, 67, false) << QRect(0, 0, 7, 67);
    QTest::newRow("top-down, odd width") << bitmap(5, 70, true) << QRect(0, 0, 5, 70);
    QTest::newRow("top-down, one column") << bitmap(5, 70, true) << QRect(3, 1, 1, 65);
}

// Drawn from the stored bytes, a strip of rows at a time, the picture gives Qt's own reader's pixels in the
// area drawn and leaves the rest of the surface as it was.
void BitmapDecodeTest::drawsWhatQtsReaderReads() {
    QFETCH(QByteArray, bytes);
    QFETCH(QRect, area);
    const QImage expected = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull());
    Picture picture;
    picture.stored = readBitmap24(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    QVERIFY(picture.stored);
    QCOMPARE(picture.size(), expected.size());

    const QRgb untouched = qRgb(1, 2, 3);
    QImage surface(expected.size() + QSize(8, 8), QImage::Format_RGB32);
    surface.fill(untouched);
    {
        QPainter painter(&surface);
        picture.draw(painter, area);
    }
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            const bool drawn = area.contains(x, y) && expected.rect().contains(x, y);
            const QRgb want = drawn ? expected.pixel(x, y) : untouched;
            if (surface.pixel(x, y) != want)
                QFAIL(qPrintable(u"pixel %1,%2"_s.arg(x).arg(y)));
        }
}

QTEST_MAIN(BitmapDecodeTest)
#include "tst_bitmapdecode.moc"
