#include "../support/TestFiles.h"
#include "platform/Error.h"
#include "platform/JpegDecoder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

QByteArray goodJpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, Qt::red);
    g.setColorAt(0.5, Qt::green);
    g.setColorAt(1, Qt::blue);
    p.fillRect(image.rect(), g);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

QByteArray fixture(const char* name) {
    return ReadFile(QStringLiteral(KWARX_TEST_SOURCE_DIR "/platform/fixtures/") +
                    QLatin1String(name));
}

// The same file with the frame header claiming another size.
QByteArray withClaimedSize(QByteArray jpeg, int width, int height) {
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    Q_ASSERT(sof > 0);
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

} // namespace

class TestJpegDecoder : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString write(const QString& name, const QByteArray& bytes) {
        QFile f(dir_.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

private slots:
    void decodesToFullSizePaletteImage() {
        const QString path = write("good.jpg", goodJpeg(120, 70));
        const QImage image = DecodeJpegFile(path);
        QCOMPARE(image.size(), QSize(120, 70));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() > 16);
        QVERIFY(image.colorCount() <= 256);
        // Colour output: the corners keep their hues.
        QVERIFY(qRed(image.pixel(0, 0)) > 150);
        QVERIFY(qBlue(image.pixel(119, 69)) > 150);
    }

    void refusesBadFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray good = goodJpeg(200, 150);
        QTest::newRow("text file") << QByteArray("Hello, this is no picture\n")
                                   << "Not a JPEG file: starts with 0x48 0x65";
        QTest::newRow("empty file") << QByteArray() << "Empty input file";
        QTest::newRow("truncated: a warning is an error")
            << good.left(good.size() / 2) << "Premature end of JPEG file";
        QTest::newRow("enormous picture refused before decoding")
            << withClaimedSize(good, 60000, 60000) << "Picture too large: 60000 x 60000 pixels";
        // cjpeg -arithmetic -progressive of 16 x 16 pixels, the frame header patched to claim
        // 8192 x 8192: 367 bytes that would cost seconds and hundreds of megabytes.
        QTest::newRow("a small progressive file promising a huge picture")
            << fixture("promises_8192x8192.jpg") << "Picture too large: 8192 x 8192 pixels";
        // cjpeg -arithmetic -scans with 77 scans of successive approximation.
        QTest::newRow("too many scans")
            << fixture("many_scans.jpg") << "Picture has more than 64 scans";
    }
    void refusesBadFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = write(QTest::currentDataTag() + QStringLiteral(".cdm"), bytes);
        try {
            DecodeJpegFile(path);
            QFAIL("decoded a bad file");
        } catch (const Error& e) {
            QCOMPARE(e.message(), message);
        }
    }

    void missingFileNamesItsPath() {
        const QString path = dir_.filePath("PODST/podst3.cdm");
        try {
            DecodeJpegFile(path);
            QFAIL("opened a missing file");
        } catch (const Error& e) {
            QCOMPARE(e.message(), "Cannot open file " + path);
        }
    }

    // Anything but a regular file is refused as one that cannot be opened; a named pipe with
    // no writer would otherwise hold the decoder for good.
    void onlyRegularFilesAreOpened_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a device") << "device";
    }
    void onlyRegularFilesAreOpened() {
        QFETCH(QString, kind);
        QString path = dir_.filePath(kind + ".cdm");
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        if (kind == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "device")
            path = QStringLiteral("/dev/zero");
        try {
            DecodeJpegFile(path);
            QFAIL("decoded what is no file");
        } catch (const Error& e) {
            QCOMPARE(e.message(), "Cannot open file " + path);
        }
    }

    void readOnlyFileDecodes() {
        const QString path = write("readonly.jpg", goodJpeg(40, 30));
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        QCOMPARE(DecodeJpegFile(path).size(), QSize(40, 30));
    }
};

QTEST_GUILESS_MAIN(TestJpegDecoder)
#include "test_jpeg_decoder.moc"
