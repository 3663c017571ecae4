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

#include <QCommandLineParser>
#include <QGuiApplication>

namespace {

void writeProgramDirectory(const QString& dir, const PaletteClip& clip) {
    for (int n = 1; n <= 4; ++n)
        writeOutputFile(dir + QString("/DZWIEK/dzwiek%1.dmd").arg(n), soundEffect(n));

    // Baseline JPEGs, full colour resolution for the small type.
    JpegOptions art;
    art.quality = 92;
    art.fullChroma = true;
    writeOutputFile(dir + "/PODST/podst1.cdm", jpegFile(magazineTitle(), art));
    writeOutputFile(dir + "/PODST/podst2.cdm", jpegFile(issueBanner(), art));
    writeOutputFile(dir + "/PODST/podst3.cdm", jpegFile(menuColumn(), art));
    writeOutputFile(dir + "/PODST/podst4.cdm", aviFile(clip, AviFrames::Rle8));
    writeOutputFile(dir + "/PODST/podst5.cdm", jpegFile(footerArt(), art));

    for (int n = 1; n <= kPhotoCount; ++n)
        writeOutputFile(dir + QString("/PHOTOS/photo%1.cdm").arg(n), photoFile(n));

    writeOutputFile(dir + "/kwarx.dmd", kwarxTheme());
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
    parser.addOptions({programDir, picturesDir, fixturesDir});
    parser.addHelpOption();
    parser.process(app);
    if (!parser.isSet(programDir) || !parser.isSet(picturesDir) || !parser.isSet(fixturesDir))
        qFatal("assetgen: --program-dir, --pictures-dir and --fixtures-dir are all required");

    checkFonts();
    const PaletteClip clip = announcementClip();
    writeProgramDirectory(parser.value(programDir), clip);
    writeStoredPictures(parser.value(picturesDir));
    writeFixtures(parser.value(fixturesDir), clip);
    return 0;
}
