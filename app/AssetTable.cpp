#include "app/AssetTable.h"

#include "platform/AssetPath.h"

#include <QFileInfo>
#include <array>
#include <stdexcept>

namespace {

using enum AssetResolution;

constexpr std::array kAssets = {
    // Found beside the program, so the effects sound whatever the current directory is.
    AssetEntry{Asset::Effect1, "DZWIEK\\dzwiek1.dmd", ProgramDirectory,
               "FORM1.WavePlayer1, at every play of effect 1"},
    AssetEntry{Asset::Effect2, "DZWIEK\\dzwiek2.dmd", ProgramDirectory,
               "FORM1.WavePlayer1, at every play of effect 2"},
    AssetEntry{Asset::Effect3, "DZWIEK\\dzwiek3.dmd", ProgramDirectory,
               "WavePlayer1 of FORM1, Opcje and REDAKCJA, at every play of effect 3"},
    AssetEntry{Asset::Effect4, "DZWIEK\\dzwiek4.dmd", ProgramDirectory,
               "FORM1.WavePlayer1, at every play of effect 4"},
    AssetEntry{Asset::LeftPicture, "PODST\\podst3.cdm", ProgramDirectory,
               "FORM1.JPEGImage1, the left picture: first of four at creation"},
    AssetEntry{Asset::HomePicture1, "PODST\\podst1.cdm", ProgramDirectory,
               "FORM1.JPEGImage2 of the home page: second at creation"},
    AssetEntry{Asset::HomePicture2, "PODST\\podst2.cdm", ProgramDirectory,
               "FORM1.JPEGImage3 of the home page: third at creation"},
    AssetEntry{Asset::HomePicture3, "PODST\\podst5.cdm", ProgramDirectory,
               "FORM1.JPEGImage4 of the home page: fourth at creation"},
    AssetEntry{Asset::AnnouncementClip, "PODST\\podst4.cdm", ProgramDirectory,
               "FORM1.AVIControl1 of page 38, at every press of \"Ogłoszenia\""},
    AssetEntry{Asset::Photo1, "PHOTOS\\photo1.cdm", ProgramDirectory,
               "ZDJECIE.JPEGImage1, from the photo button of page 17"},
    AssetEntry{Asset::Photo2, "PHOTOS\\photo2.cdm", ProgramDirectory,
               "ZDJECIE.JPEGImage1, from the photo button of page 18"},
    AssetEntry{Asset::Photo3, "PHOTOS\\photo3.cdm", ProgramDirectory,
               "ZDJECIE.JPEGImage1, from the photo button of page 19"},
    AssetEntry{Asset::Photo4, "PHOTOS\\photo4.cdm", ProgramDirectory,
               "ZDJECIE.JPEGImage1, from the photo button of page 7"},
    AssetEntry{Asset::Photo5, "PHOTOS\\photo5.cdm", ProgramDirectory,
               "ZDJECIE.JPEGImage1, from the photo button of page 20"},
    AssetEntry{Asset::Photo6, "PHOTOS\\photo6.cdm", ProgramDirectory,
               "ZDJECIE.JPEGImage1, from the photo button of page 22"},
    AssetEntry{Asset::Photo7, "PHOTOS\\photo7.cdm", ProgramDirectory,
               "ZDJECIE.JPEGImage1, from the photo button of page 23"},
    AssetEntry{Asset::Photo8, "PHOTOS\\photo8.cdm", ProgramDirectory,
               "ZDJECIE.JPEGImage1, from the photo button of page 29"},
    AssetEntry{Asset::Photo9, "PHOTOS\\photo9.cdm", ProgramDirectory,
               "ZDJECIE.JPEGImage1, from the photo button of page 24"},
    AssetEntry{Asset::Photo10, "PHOTOS\\photo10.cdm", ProgramDirectory,
               "ZDJECIE.JPEGImage1, from the photo button of page 34"},
    AssetEntry{Asset::Photo11, "PHOTOS\\photo11.cdm", ProgramDirectory,
               "ZDJECIE.JPEGImage1, from the photo button of page 1"},
    AssetEntry{Asset::Music, "kwarx.dmd", ProgramDirectoryElseCurrent,
               "FORM1.MediaPlayer1: named once by Opcje's creation, opened at every music start"},
    // Read and written in the same place, so the reader's choices survive a start from
    // another folder.
    AssetEntry{Asset::Settings, "kwarx.cfg", ProgramDirectory,
               "read by Opcje's creation, written by FORM1's close"},
};

constexpr bool inAssetOrder() {
    for (size_t i = 0; i < kAssets.size(); ++i)
        if (size_t(kAssets[i].asset) != i)
            return false;
    return kAssets.back().asset == Asset::Settings;
}
static_assert(inAssetOrder(), "one entry per asset, in the order of Asset");

Asset nthOf(Asset first, int n, int count) {
    if (n < 1 || n > count)
        throw std::out_of_range("no such asset number");
    return Asset(int(first) + n - 1);
}

} // namespace

std::span<const AssetEntry> AssetTable() {
    return kAssets;
}

const AssetEntry& AssetEntryOf(Asset asset) {
    return kAssets.at(size_t(asset));
}

QString AssetFile(Asset asset) {
    const AssetEntry& entry = AssetEntryOf(asset);
    const QString name = QString::fromUtf8(entry.name);
    const QString path = AssetPath(name);
    if (entry.resolution == ProgramDirectoryElseCurrent && !QFileInfo(path).isFile())
        // With no program directory the name stays bare, its backslashes the system's separator.
        return AssetPathFrom(QString(), name);
    return path;
}

Asset PhotoAsset(int n) {
    return nthOf(Asset::Photo1, n, 11);
}

Asset EffectAsset(int n) {
    return nthOf(Asset::Effect1, n, 4);
}
