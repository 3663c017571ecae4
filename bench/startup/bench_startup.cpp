// Runs the minimal program and the reader alternately and reports the median time from the
// start of the process to the first paint of its window, their ratio, and the reader's
// resident memory at that moment. Usage: bench_startup [runs]
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

struct Sample {
    double ms;
    long kilobytes;
};

bool measure(const QString& program, Sample& sample) {
    QProcess process;
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    process.start(program, {});
    if (!process.waitForFinished(30000))
        return false;
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return false;
    const long long painted = fields[0].toLongLong();
    sample.ms = double(painted - (start.tv_sec * 1000000000LL + start.tv_nsec)) / 1e6;
    sample.kilobytes = fields[1].toLong();
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    std::vector<double> empty, reader;
    long rss = 0;
    for (int i = 0; i < runs; ++i) {
        Sample a, b;
        if (!measure(QStringLiteral(EMPTY_WINDOW), a) ||
            !measure(QStringLiteral(READER_STARTUP), b)) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        empty.push_back(a.ms);
        reader.push_back(b.ms);
        rss = std::max(rss, b.kilobytes);
    }
    const double e = median(empty), r = median(reader);
    std::printf(
        "empty window: %.1f ms\nreader:       %.1f ms\nratio:        %.2f (goal: at most 1.5)\n"
        "reader resident memory: %.1f MB (goal: at most 60)\n",
        e, r, r / e, rss / 1024.0);
    return 0;
}
