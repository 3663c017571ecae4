#pragma once

#include <QString>
#include <span>

// The asset files: every file the program reads or writes beside itself, how its name
// becomes a path, and who uses it. Every consumer asks here; none spells a path of its own.
//
// The table is a small library of its own (kwarx_assets) on top of the platform layer alone:
// the windows ask it, and they must not depend on start-up, which depends on them.

enum class Asset {
    Effect1,
    Effect2,
    Effect3,
    Effect4,
    LeftPicture,
    HomePicture1,
    HomePicture2,
    HomePicture3,
    AnnouncementClip,
    Photo1,
    Photo2,
    Photo3,
    Photo4,
    Photo5,
    Photo6,
    Photo7,
    Photo8,
    Photo9,
    Photo10,
    Photo11,
    Music,
    Settings,
};

enum class AssetResolution {
    // AssetPath: the program directory followed by the name.
    ProgramDirectory,
    // AssetPath when a file (not a folder) is there, else the bare name, which the system
    // resolves against the current directory.
    ProgramDirectoryElseCurrent,
};

struct AssetEntry {
    Asset asset;
    const char* name; // as the issue names it, with backslashes
    AssetResolution resolution;
    const char* consumer;
};

// Every asset, in the order of Asset.
std::span<const AssetEntry> AssetTable();
const AssetEntry& AssetEntryOf(Asset asset);

// The name to hand to the asset's consumer, resolved as its entry says; worked out anew at
// every call. Only the music's resolution looks at the disk.
QString AssetFile(Asset asset);

// Photo N (1 to 11) and sound effect N (1 to 4).
Asset PhotoAsset(int n);
Asset EffectAsset(int n);
