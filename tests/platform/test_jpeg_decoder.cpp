#include "../support/TestFiles.h"
#include "platform/Error.h"
#include "platform/JpegCost.h"
#include "platform/JpegDecoder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace {

QByteArray goodJpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    // A diagonal gradient through three hues yields far more than 16 colours and gives opposite
    // corners clearly different ones, as the first test expects.
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, Qt::red);
    g.setColorAt(0.5, Qt::green);
    g.setColorAt(1, Qt::blue);
    p.fillRect(image.rect(), g);
    // Painting has to be finished before the image is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// What a program given on the command line writes on its standard output.
QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

// A photo-like picture of `size` as cjpeg compresses it with `options`.
QByteArray cjpeg(QSize size, const QStringList& options) {
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            row[3 * x] = uchar(x * 255 / size.width());
            row[3 * x + 1] = uchar((x ^ y) & 0xff);
            row[3 * x + 2] = uchar(y * 255 / size.height());
        }
    }
    QByteArray ppm =
        QStringLiteral("P6 %1 %2 255\n").arg(size.width()).arg(size.height()).toLatin1();
    for (int y = 0; y < size.height(); ++y)
        ppm.append(reinterpret_cast<const char*>(image.constScanLine(y)), 3 * size.width());
    return run(QStringLiteral("cjpeg"), options, ppm);
}

// A progressive JPEG of ImageMagick's own making, when it is installed.
QByteArray imageMagick(QSize size) {
    const QString size_ = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    return run(QStringLiteral("convert"),
               {"-size", size_, "plasma:fractal", "-interlace", "JPEG", "jpeg:-"}, {});
}

QByteArray fixture(const char* name) {
    return ReadFile(QStringLiteral(KWARX_TEST_SOURCE_DIR "/platform/fixtures/") +
                    QLatin1String(name));
}

// The same file with its frame header (baseline, progressive or arithmetic) claiming another
// size.
QByteArray withClaimedSize(QByteArray jpeg, int width, int height) {
    qsizetype sof = -1;
    for (const char* marker : {"\xFF\xC0", "\xFF\xC2", "\xFF\xCA"})
        if (sof < 0)
            sof = jpeg.indexOf(QByteArray(marker, 2));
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

    // The file is closed, and so flushed, when f goes out of scope, before the caller hands the
    // path to the decoder.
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
        // The last pixel of a 120 by 70 image. The threshold of 150 out of 255 leaves room for
        // losses from compression and from the reduced palette.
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
            << withClaimedSize(good, 65500, 65500) << "Picture too large: 65500 x 65500 pixels";
        // cjpeg -arithmetic -progressive of 16 x 16 pixels, the frame header patched to claim
        // 8192 x 8192: 367 bytes that would cost seconds and hundreds of megabytes.
        QTest::newRow("a small progressive file promising a huge picture")
            << fixture("promises_8192x8192.jpg") << "Picture too large: 8192 x 8192 pixels";
        QTest::newRow("the same promising fewer pixels in as many scans")
            << withClaimedSize(fixture("promises_8192x8192.jpg"), 7680, 7680)
            << "Picture too large: 7680 x 7680 pixels in 10 scans";
        // cjpeg -arithmetic -scans with 77 scans of successive approximation, patched to claim
        // 4096 x 4096: far more passes over its pixels than a photo of that size needs.
        QTest::newRow("many scans of a large picture")
            << withClaimedSize(fixture("many_scans.jpg"), 4096, 4096)
            << "Picture too large: 4096 x 4096 pixels in 77 scans";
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

    // Pictures that other programs wrote, beyond what small ceilings on size or scans would
    // let through, decode at their own size: a photo of 20 megapixels, baseline and
    // progressive (cjpeg), progressive files of 77 and 97 scans (cjpeg -scans), one from
    // ImageMagick.
    void largeAndManyScannedPicturesDecode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("97 scans") << fixture("progressive_97_scans.jpg") << QSize(320, 240);
        QTest::newRow("77 scans") << fixture("many_scans.jpg") << QSize(16, 16);
        const QSize photo(5000, 4000);
        QTest::newRow("20 megapixels") << cjpeg(photo, {}) << photo;
        QTest::newRow("20 megapixels, progressive") << cjpeg(photo, {"-progressive"}) << photo;
        QTest::newRow("ImageMagick, progressive")
            << imageMagick(QSize(1200, 900)) << QSize(1200, 900);
    }
    void largeAndManyScannedPicturesDecode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QVERIFY(!bytes.isEmpty());
        const QString path = write(QTest::currentDataTag() + QStringLiteral(".cdm"), bytes);
        QCOMPARE(DecodeJpegFile(path).size(), size);
    }

    // A decoding asked to stop ends with an error, whether it has started or waits its turn.
    void aCancelledDecodingEnds() {
        const QString path = write("cancelled.jpg", goodJpeg(64, 48));
        std::stop_source stop;
        stop.request_stop();
        try {
            DecodeJpegFileUnlessCancelled(path, stop.get_token());
            QFAIL("decoded what was cancelled");
        } catch (const Error& e) {
            QCOMPARE(e.message(), QStringLiteral("Decoding cancelled"));
        }
    }

    // Decodings that need much of the shared memory take turns: never two at once, however
    // many ask; one waiting for its turn gives up when cancelled.
    void largeDecodingsTakeTurns() {
        std::atomic<int> running = 0, most = 0;
        std::vector<std::thread> threads;
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([&] {
                JpegDecodeTurn turn;
                QVERIFY(turn.Take(kJpegSharedMemory * 2 / 3, {}));
                most = std::max(most.load(), ++running);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                --running;
            });
        for (std::thread& t : threads)
            t.join();
        QCOMPARE(most.load(), 1);

        JpegDecodeTurn held;
        QVERIFY(held.Take(kJpegSharedMemory, {}));
        std::stop_source stop;
        std::thread waiting([&] {
            JpegDecodeTurn turn;
            QVERIFY(!turn.Take(1, stop.get_token()));
        });
        stop.request_stop();
        waiting.join();
    }

    void missingFileNamesItsPath() {
        // The folder PODST was never made in the temporary directory, so opening fails.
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
        // Creating the pipe must succeed, as a path that does not exist would give the same
        // message and hide the mistake.
        if (kind == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // This device can be opened and never runs out of bytes, so a failed open or an early end
        // cannot be what refuses it.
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
        // With write permission gone, a decoder that asked for more than reading would fail for an
        // ordinary user.
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        QCOMPARE(DecodeJpegFile(path).size(), QSize(40, 30));
    }
};

QTEST_GUILESS_MAIN(TestJpegDecoder)
#include "test_jpeg_decoder.moc"
