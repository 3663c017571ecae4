#include "content/StoredPictures.h"

#include <QImageReader>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace {

QImage decode(const QString& name) {
    // Every stored picture is a PNG. Named, with guessing off, the format is read by Qt's own
    // handler at once; guessing it would first look through the image plugins installed.
    QImageReader reader(QStringLiteral(":/pictures/") + name, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The pictures decoded ahead on a worker thread, each handed out once.
class PicturesAhead {
public:
    void start(QStringList names) {
        std::lock_guard lock(mutex_);
        if (worker_.joinable())
            return;
        pending_ = names;
        worker_ = std::thread([this, names] {
            for (const QString& name : names) {
                QImage picture = decode(name);
                std::lock_guard lock(mutex_);
                decoded_[name] = std::move(picture);
                pending_.removeOne(name);
                decodedOne_.notify_all();
            }
        });
    }

    // The picture decoded ahead, waiting for it if it is still being decoded; nothing when it
    // was not asked for ahead or has been taken already.
    std::optional<QImage> take(const QString& name) {
        std::unique_lock lock(mutex_);
        decodedOne_.wait(lock, [&] { return !pending_.contains(name); });
        const auto found = decoded_.find(name);
        if (found == decoded_.end())
            return std::nullopt;
        QImage picture = std::move(found->second);
        decoded_.erase(found);
        return picture;
    }

    ~PicturesAhead() {
        if (worker_.joinable())
            worker_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable decodedOne_;
    QStringList pending_;
    std::map<QString, QImage> decoded_;
    std::thread worker_;
};

PicturesAhead& ahead() {
    static PicturesAhead pictures;
    return pictures;
}

} // namespace

void StartDecodingStoredPictures(const QStringList& names) {
    ahead().start(names);
}

QImage StoredPicture(const QString& name) {
    if (std::optional<QImage> picture = ahead().take(name))
        return *std::move(picture);
    return decode(name);
}
