#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of the benchmark's own, with one null sink named kSink whose monitor
// source records what is played to it, on a private socket; ended with the object.
class PulseServer {
public:
    static constexpr char kSink[] = "bench";
    static constexpr char kMonitor[] = "bench.monitor";

    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool running() const { return running_; }
    // The address for PULSE_SERVER, or for pa_simple_new.
    QString address() const { return QStringLiteral("unix:") + dir_.filePath("native"); }

private:
    QTemporaryDir dir_;
    QProcess server_;
    bool running_ = false;
};
