#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

// The names of the asset files, from the one list in AssetNames.def. Plain constants
// with no library behind them, so that the media generator can use them too.

enum class AssetKind { Effect, Picture, Clip, Photo, Music, Settings };

enum class Asset {
#define KWARX_ASSET(id, name, kind) id,
#include "content/AssetNames.def"
#undef KWARX_ASSET
};

struct AssetName {
    Asset asset;
    std::string_view name; // as the issue names it, with backslashes
    AssetKind kind;
};

inline constexpr std::array kAssetNames = {
#define KWARX_ASSET(id, name, kind) AssetName{Asset::id, name, AssetKind::kind},
#include "content/AssetNames.def"
#undef KWARX_ASSET
};

inline constexpr int kEffectCount = 4;
inline constexpr int kPhotoCount = 11;

constexpr const AssetName& AssetNameOf(Asset asset) {
    return kAssetNames.at(size_t(asset));
}

// Photo N (1 to 11) and sound effect N (1 to 4).
constexpr Asset PhotoAsset(int n) {
    if (n < 1 || n > kPhotoCount)
        throw std::out_of_range("no such photo number");
    return Asset(int(Asset::Photo1) + n - 1);
}
constexpr Asset EffectAsset(int n) {
    if (n < 1 || n > kEffectCount)
        throw std::out_of_range("no such effect number");
    return Asset(int(Asset::Effect1) + n - 1);
}

static_assert(AssetNameOf(PhotoAsset(kPhotoCount)).name == "PHOTOS\\photo11.cdm");
static_assert(AssetNameOf(EffectAsset(kEffectCount)).name == "DZWIEK\\dzwiek4.dmd");
