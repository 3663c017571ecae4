#include "TestSupport.h"

#include "app/Startup.h"
#include "platform/ProgramFile.h"
#include "vcl/TApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTimer>

namespace {
QObject* currentTimers = nullptr;
}

ReaderUnderTest::ReaderUnderTest(const QString& programDir)
    : timers_(std::make_unique<QObject>()), application_(std::make_unique<TApplication>()) {
    currentTimers = timers_.get();
    if (programDir.isEmpty())
        copy_ = std::make_unique<ProgramDirCopy>();
    const QString dir = copy_ ? copy_->path() : programDir;
    OverrideProgramFileName(dir + QStringLiteral("kwarx"));
    application_->SetErrorPresenter([this](const QString& title, const QString& text) {
        boxes_.append({title, text});
    });
    PrepareUserInterface();
    started_ = StartUp();
}

ReaderUnderTest::~ReaderUnderTest() {
    timers_.reset();
    currentTimers = nullptr;
    application_->DestroyForms();
    application_.reset();
    OverrideProgramFileName(QString());
}

ProgramDirCopy::ProgramDirCopy() {
    const QString from = QStringLiteral(KWARX_PROGRAM_DIR);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The settings a run of the program left there are no part of the program.
        if (it.fileName() == QStringLiteral("kwarx.cfg"))
            continue;
        const QString target = dir_.path() + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

void ProgramDirCopy::remove(const QString& relative) {
    const QString target = path() + relative;
    if (QFileInfo(target).isDir())
        QDir(target).removeRecursively();
    else
        QFile::remove(target);
}

void ProgramDirCopy::write(const QString& relative, const QByteArray& bytes) {
    QFile file(path() + relative);
    QDir().mkpath(QFileInfo(file).path());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void WhenIdle(std::function<void()> action, int delayMs) {
    QTimer::singleShot(delayMs, currentTimers ? currentTimers : qApp, std::move(action));
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
