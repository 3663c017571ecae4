#pragma once

#include "../support/TestFiles.h"
#include "../support/XvfbSession.h"

#include <QProcess>
#include <QStringList>

// A copy of the build's program directory, with the reader that tells its error boxes on
// its standard output as its program, and no settings file.
class ProgramCopy {
public:
    ProgramCopy();
    QString path(const QString& relative = {}) const { return dir_.path() + relative; }
    bool write(const QString& relative, const QByteArray& bytes);

private:
    ProgramDirCopy dir_;
};

// That reader running in the test's X server, started in its program directory, through
// `launcher` where one is given (e.g. prlimit and its options); killed if it still runs when
// this goes.
class TellingReader {
public:
    TellingReader(const ProgramCopy& program, const QStringList& extraEnvironment = {},
                  const QStringList& launcher = {});
    ~TellingReader();
    QProcess& process() { return process_; }
    // The texts of the error boxes shown so far, each with its full stop.
    QStringList boxes();
    // Whether it ran and how it ended, the windows on the screen, what its threads are doing.
    QByteArray describe() const { return DescribeProgram(process_, TestXvfb().display()); }
    // The most memory it has held so far, in megabytes; -1 when that cannot be told.
    qint64 peakMegabytes() const;

private:
    QProcess process_;
    QStringList boxes_;
};
