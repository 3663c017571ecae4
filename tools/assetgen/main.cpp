// Generates the issue's media: the asset files of the program directory, the pictures that
// are stored inside the program, and the fixtures of the media tests. Every run writes the
// same bytes.
#include "announcement_clip.h"
#include "avi_writer.h"
#include "drawing.h"
#include "jpeg_writer.h"
#include "music.h"
#include "output_file.h"
#include "photos.h"
#include "sound_effects.h"
#include "stored_pictures.h"
#include "title_art.h"

#include "content/AssetNames.h"

#include <QCommandLineParser>
#include <QGuiApplication>

namespace {

// Where the program will look for `asset` in the program directory `dir`.
QString assetOutput(const QString& dir, Asset asset) {
    const std::string_view name = AssetNameOf(asset).name;
    return dir + '/' + QString::fromUtf8(name.data(), qsizetype(name.size())).replace('\\', '/');
}

void writeProgramDirectory(const QString& dir, const PaletteClip& clip) {
    for (int n = 1; n <= kEffectCount; ++n)
        writeOutputFile(assetOutput(dir, EffectAsset(n)), soundEffect(n));

    // Baseline JPEGs, full colour resolution for the small type.
    JpegOptions art;
    art.quality = 92;
    art.fullChroma = true;
    writeOutputFile(assetOutput(dir, Asset::HomePicture1), jpegFile(magazineTitle(), art));
    writeOutputFile(assetOutput(dir, Asset::HomePicture2), jpegFile(issueBanner(), art));
    writeOutputFile(assetOutput(dir, Asset::LeftPicture), jpegFile(menuColumn(), art));
    writeOutputFile(assetOutput(dir, Asset::AnnouncementClip), aviFile(clip, AviFrames::Rle8));
    writeOutputFile(assetOutput(dir, Asset::HomePicture3), jpegFile(footerArt(), art));

    for (int n = 1; n <= kPhotoCount; ++n)
        writeOutputFile(assetOutput(dir, PhotoAsset(n)), photoFile(n));

    writeOutputFile(assetOutput(dir, Asset::Music), kwarxTheme());
}

void writeStoredPictures(const QString& dir) {
    writeOutputPng(dir + "/splash.png", splashPicture());
    writeOutputPng(dir + "/logo.png", logoTile());
    for (int size : {16, 32, 48, 64, 128})
        writeOutputPng(dir + QString("/icon%1.png").arg(size), appIcon(size));
    writeOutputPng(dir + "/credits_texture.png", creditsTexture());
    writeOutputPng(dir + "/check_unchecked.png", checkBoxGlyph(0));
    writeOutputPng(dir + "/check_checked.png", checkBoxGlyph(1));
    writeOutputPng(dir + "/check_grayed.png", checkBoxGlyph(2));
    writeOutputPng(dir + "/accept.png", acceptGlyph(true));
    writeOutputPng(dir + "/accept_disabled.png", acceptGlyph(false));
    writeOutputPng(dir + "/hand.png", handCursor());
}

// The desktop's icons of the installed program. Sizes that are whole multiples of the 32-pixel
// art are that art enlarged pixel by pixel, so the 16-colour look stays crisp; the smaller
// ones are the emblem drawn at their own size.
void writeDesktopIcons(const QString& dir) {
    const QImage art = appIcon(32);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage icon =
            size % 32 == 0 ? art.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           : appIcon(size);
        writeOutputPng(dir + QString("/%1x%1.png").arg(size), icon);
    }
}

void writeFixtures(const QString& dir, const PaletteClip& clip) {
    writeOutputFile(dir + "/clip_rgb.avi", aviFile(clip, AviFrames::Uncompressed));
    writeOutputFile(dir + "/loop_test.mid", loopTestPiece());
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Generates the media of Kwarx #1.");
    QCommandLineOption programDir("program-dir", "The program directory to fill.", "dir");
    QCommandLineOption picturesDir("pictures-dir", "Where the stored pictures go.", "dir");
    QCommandLineOption fixturesDir("fixtures-dir", "Where the test fixtures go.", "dir");
    QCommandLineOption iconsDir("icons-dir", "Where the desktop's icons go.", "dir");
    parser.addOptions({programDir, picturesDir, fixturesDir, iconsDir});
    parser.addHelpOption();
    parser.process(app);
    if (!parser.isSet(programDir) || !parser.isSet(picturesDir) || !parser.isSet(fixturesDir) ||
        !parser.isSet(iconsDir))
        qFatal("assetgen: --program-dir, --pictures-dir, --fixtures-dir and --icons-dir are all "
               "required");

    checkFonts();
    const PaletteClip clip = announcementClip();
    writeProgramDirectory(parser.value(programDir), clip);
    writeStoredPictures(parser.value(picturesDir));
    writeFixtures(parser.value(fixturesDir), clip);
    writeDesktopIcons(parser.value(iconsDir));
    return 0;
}
