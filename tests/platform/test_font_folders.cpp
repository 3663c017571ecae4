// The program's own font configuration: the system's rules with only the program's font
// folders, and the system's configuration kept wherever something it needs is missing.
#include "platform/FontFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace {

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

// The files of the fonts that `config` lists.
QStringList fontFiles(FcConfig* config) {
    QStringList files;
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files << QString::fromUtf8(reinterpret_cast<const char*>(file));
    }
    return files;
}

} // namespace

class TestFontFolders : public QObject {
    Q_OBJECT
private slots:
    void keepsTheSystemsConfigurationWhenSomethingIsMissing_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("limited");
        QTest::newRow("all there") << "" << true;
        QTest::newRow("a font folder missing") << "missing folder" << false;
        QTest::newRow("no system configuration file") << "missing configuration" << false;
        QTest::newRow("configuration not the font system's") << "foreign configuration" << false;
        QTest::newRow("configuration is a folder") << "configuration folder" << false;
        // Without its rules folder the configuration is still whole: its own rules stay.
        QTest::newRow("rules folder missing") << "missing rules" << true;
    }
    void keepsTheSystemsConfigurationWhenSomethingIsMissing() {
        QFETCH(QString, change);
        QFETCH(bool, limited);
        QTemporaryDir scratch;
        FontPlaces places = SystemFontPlaces();
        QVERIFY2(QFile::exists(QString::fromStdString(places.systemConfiguration)),
                 "the machine has no font configuration to start from");
        const std::string absent = scratch.filePath(QStringLiteral("absent")).toStdString();
        if (change == "missing folder")
            places.fontFolders.push_back(absent);
        else if (change == "missing configuration")
            places.systemConfiguration = absent;
        else if (change == "configuration folder")
            places.systemConfiguration = scratch.path().toStdString();
        else if (change == "missing rules")
            places.rulesFolder = absent;
        else if (change == "foreign configuration") {
            const QString file = scratch.filePath(QStringLiteral("fonts.conf"));
            QFile foreign(file);
            QVERIFY(foreign.open(QIODevice::WriteOnly));
            foreign.write("<?xml version=\"1.0\"?>\n<settings><dir>/usr</dir></settings>\n");
            foreign.close();
            places.systemConfiguration = file.toStdString();
        }

        const Config config(LimitedFontConfiguration(places));
        QCOMPARE(bool(config), limited);
        if (!config)
            return;
        // Only the program's faces are listed, and they are.
        const QStringList files = fontFiles(config.get());
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) {
            bool inFolder = false;
            for (const std::string& folder : places.fontFolders)
                inFolder |= file.startsWith(QString::fromStdString(folder) + u'/');
            QVERIFY2(inFolder, qPrintable(file));
        }
        QVERIFY(files.filter(QStringLiteral("LiberationSans-Regular")).size() == 1);
    }

    // The platform's default face (Qt asks for "Sans Serif") and the generic sans face resolve
    // to a sans face under the program's configuration, as under the system's.
    void genericFamiliesResolveToSansFaces_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("the platform's default") << "Sans Serif";
        QTest::newRow("generic") << "sans-serif";
    }
    void genericFamiliesResolveToSansFaces() {
        QFETCH(QString, family);
        const Config config(LimitedFontConfiguration(SystemFontPlaces()));
        QVERIFY(config);
        FcPattern* pattern =
            FcNameParse(reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
        FcConfigSubstitute(config.get(), pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config.get(), pattern, &result);
        FcPatternDestroy(pattern);
        QVERIFY(match);
        FcChar8* name = nullptr;
        QCOMPARE(FcPatternGetString(match, FC_FAMILY, 0, &name), FcResultMatch);
        const QString resolved = QString::fromUtf8(reinterpret_cast<const char*>(name));
        FcPatternDestroy(match);
        QVERIFY2(resolved.contains(QLatin1String("Sans")),
                 qPrintable(family + QStringLiteral(" became ") + resolved));
    }
};

QTEST_GUILESS_MAIN(TestFontFolders)
#include "test_font_folders.moc"
