#pragma once

#include "platform/ProgramAudio.h"
#include "platform/SoundService.h"

#include <QList>
#include <QStringList>

// The sound service as tests see it: every request recorded in order, nothing played. It
// takes the place of the program's own while it lives. The last request is the one sounding.
class RecordingSoundService : public SoundService {
public:
    struct Request {
        QString fileName;
        int flags;
        bool operator==(const Request&) const = default;
    };

    RecordingSoundService() { InstallSoundService(this); }
    ~RecordingSoundService() override { InstallSoundService(nullptr); }
    RecordingSoundService(const RecordingSoundService&) = delete;
    RecordingSoundService& operator=(const RecordingSoundService&) = delete;

    void PlaySound(const QString& fileName, int flags) override {
        requests_.append({fileName, flags});
    }

    const QList<Request>& requests() const { return requests_; }
    QStringList files() const {
        QStringList names;
        for (const Request& r : requests_)
            names << r.fileName;
        return names;
    }
    void clear() { requests_.clear(); }

private:
    QList<Request> requests_;
};
