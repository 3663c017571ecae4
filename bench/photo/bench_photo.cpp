// Measures, in one run, on any Qt platform (offscreen by default):
//  - the memory that the photo viewer holding the 2400 x 1500 photo adds to the resident set,
//    against the picture's size at 8 bits a pixel (goal: at most 3 times);
//  - the time from the photo button's click to the viewer's first painted frame, against the
//    decoding alone (goal: at most 1.1 times);
//  - the decoding through the program's decoder, against djpeg with the same settings beyond
//    its own process start, its time on a 1 x 1 file (goal: at most 1.05 times).
// Usage: bench_photo [runs]
#include "app/Startup.h"
#include "components/TJPEGImage.h"
#include "components/TOskelButton.h"
#include "content/AssetTable.h"
#include "platform/JpegDecoder.h"
#include "platform/ProgramFile.h"
#include "vcl/TApplication.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit4.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kBigPhotoPage = 29; // photo 8, 2400 x 1500

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Watches the viewer's picture: once it has painted, the next turn of the event loop (after
// the frame has gone to the screen) notes the time and the memory, and closes the viewer.
class FirstFrame : public QObject {
public:
    qint64 ns = 0;
    long kilobytes = 0;
    QElapsedTimer clock;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !armed_) {
            armed_ = true;
            QTimer::singleShot(0, this, [this] {
                ns = clock.nsecsElapsed();
                kilobytes = residentKilobytes();
                ZDJECIE->Close();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool armed_ = false;
};

struct Frame {
    qint64 ns;
    long kilobytes;
};

// One click of the big photo's button; the viewer closes itself after its first frame.
Frame clickToFirstFrame() {
    FirstFrame frame;
    ZDJECIE->JPEGImage1->installEventFilter(&frame);
    frame.clock.start();
    FORM1->Pages[kBigPhotoPage].photo->click();
    ZDJECIE->JPEGImage1->removeEventFilter(&frame);
    return {frame.ns, frame.kilobytes};
}

// The median wall time of `program` run with `arguments`, in milliseconds.
double processMs(const QString& program, const QStringList& arguments, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return -1;
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// The measurements, on the reader as start-up left it.
int measure(int runs) {
    FORM1->Show();
    FORM1->ShowPage(kBigPhotoPage);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    const QString photo = AssetFile(PhotoAsset(8));
    const QSize screen = QGuiApplication::primaryScreen()->size();

    // Memory first, in a process that has not decoded the photo yet.
    const long before = residentKilobytes();
    const Frame first = clickToFirstFrame();
    const double pictureBytes = double(ZDJECIE->JPEGImage1->Picture().sizeInBytes());
    const double added = (first.kilobytes - before) * 1024.0;

    std::vector<double> clicks, decodes;
    for (int i = 0; i < runs; ++i) {
        clicks.push_back(clickToFirstFrame().ns / 1e6);
        QElapsedTimer clock;
        clock.start();
        const QImage decoded = DecodeJpegFile(photo);
        decodes.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double click = median(clicks), decode = median(decodes);

    std::printf("screen %d x %d, photo %d x %d, %d runs\n", screen.width(), screen.height(),
                ZDJECIE->JPEGImage1->Picture().width(), ZDJECIE->JPEGImage1->Picture().height(),
                runs);
    std::printf("viewer memory added: %.1f MB, picture at 8 bits: %.1f MB, ratio %.2f (goal: at "
                "most 3)\n",
                added / 1048576.0, pictureBytes / 1048576.0, added / pictureBytes);
    std::printf("click to first frame: %.1f ms, decoding alone: %.1f ms, ratio %.3f (goal: at "
                "most 1.1); the rest: %.1f ms\n",
                click, decode, click / decode, click - decode);

    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (djpeg.isEmpty()) {
        std::printf("djpeg: not installed (libjpeg-turbo-progs), no comparison\n");
    } else {
        QTemporaryDir dir;
        const QString tiny = dir.filePath(QStringLiteral("tiny.jpg"));
        QImage one(1, 1, QImage::Format_RGB32);
        one.fill(Qt::gray);
        const QString cjpeg = QStandardPaths::findExecutable(QStringLiteral("cjpeg"));
        const QString ppm = dir.filePath(QStringLiteral("tiny.ppm"));
        if (!one.save(ppm, "PPM") || cjpeg.isEmpty() ||
            QProcess::execute(cjpeg, {QStringLiteral("-outfile"), tiny, ppm}) != 0) {
            std::printf("djpeg: no 1 x 1 file could be made\n");
            return 0;
        }
        const QStringList settings = {QStringLiteral("-colors"),  QStringLiteral("256"),
                                      QStringLiteral("-dither"),  QStringLiteral("fs"),
                                      QStringLiteral("-dct"),     QStringLiteral("int"),
                                      QStringLiteral("-outfile"), QStringLiteral("/dev/null")};
        const double big = processMs(djpeg, settings + QStringList{photo}, runs);
        const double start = processMs(djpeg, settings + QStringList{tiny}, runs);
        std::printf("djpeg: %.1f ms, on 1 x 1: %.1f ms, decoding beyond its start: %.1f ms\n", big,
                    start, big - start);
        std::printf("decoder against djpeg: ratio %.3f (goal: at most 1.05)\n",
                    decode / (big - start));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    OverrideProgramFileName(QStringLiteral(KWARX_PROGRAM_DIR "/kwarx"));
    return RunReaderProgram(argc, argv, [runs](ReaderSession& session) {
        session.RunInsteadOfLoop([runs] { return measure(runs); });
    });
}
