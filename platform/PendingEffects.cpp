#include "platform/PendingEffects.h"

#include "platform/AssetPath.h"

PendingEffects::PendingEffects(std::function<void()> needed, std::function<void()> awaited)
    : needed_(std::move(needed)), awaited_(std::move(awaited)) {}

void PendingEffects::HandOver(SoundService& device) {
    if (device_)
        return;
    device_ = &device;
    if (const std::optional<Request> request = std::exchange(newest_, std::nullopt))
        device.PlaySound(request->fileName, request->flags);
}

void PendingEffects::PlaySound(const QString& fileName, int flags) {
    if (!device_) {
        const bool waitsForTheEnd = !(flags & kSoundAsync) && !(flags & kSoundLoop);
        if (waitsForTheEnd) {
            newest_.reset();
            awaited_();
        } else {
            needed_();
            newest_ = Request{InCurrentFolder(fileName), flags};
            return;
        }
    }
    device_->PlaySound(fileName, flags);
}
