#pragma once

#include <QObject>
#include <QString>

// A wave player: hands its file name to the system's sound service in its play mode.
class TWavePlayer : public QObject {
    Q_OBJECT
public:
    // "ASync" returns at once, "Sync" returns when the sound has ended, "Loop" repeats the
    // sound in the background until the next one.
    enum class TPlayMode { ASync, Sync, Loop };

    TWavePlayer(QObject* owner, const QString& name);

    QString FileName() const { return fileName_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    TPlayMode PlayMode() const { return playMode_; }
    void SetPlayMode(TPlayMode mode) { playMode_ = mode; }

    // Plays the file; whether it could be played is not asked.
    void Play();

private:
    QString fileName_;
    TPlayMode playMode_ = TPlayMode::ASync;
};
