// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BitmapDecoder.h"
#include "app/PictureLabel.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <QtEndian>
#include <QtTest>

using namespace morvela;
using namespace Qt::StringLiterals;

namespace {

// A small 24-bit bitmap, bottom-up (positive height) or top-down (negative height).
QByteArray bitmap(int width, int height, bool topDown) {
    const int stride = (width * 3 + 3) & ~3;
    QByteArray bytes(54 + stride * height, '\0');
    auto *d = reinterpret_cast<uchar *>(bytes.data());
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size()), d + 2);
    qToLittleEndian<quint32>(54, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(width, d + 18);
    qToLittleEndian<qint32>(topDown ? -height : height, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(24, d + 28);
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row; // the picture row stored at this position
        for (int x = 0; x < width; ++x) {
            uchar *p = d + 54 + row * stride + x * 3;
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
}

void BitmapDecodeTest::refusesWhatItCannotRead() {
    QFETCH(QByteArray, bytes);
    QVERIFY(decodeBitmap24(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()).isNull());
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
