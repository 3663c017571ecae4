// The Debian package as a user meets it: built from this build, clean for lintian, its
// desktop files valid, and, unpacked into a root of its own, a `kwarx` that starts from the
// PATH as an ordinary user, closes, and keeps its settings in the user's configuration
// folder because the program directory belongs to the system.
#include "../support/TestFiles.h"
#include "../support/XvfbSession.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// LSAN_OPTIONS with its suppressions file replaced by a copy at `copy` that every user can read.
QString readableSuppressions(const QString& options, const QString& copy) {
    static const QRegularExpression file(QStringLiteral("suppressions=([^:]+)"));
    const QRegularExpressionMatch match = file.match(options);
    if (!match.hasMatch())
        return options;
    QFile::remove(copy);
    if (!QFile::copy(match.captured(1), copy))
        return options;
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                    QFile::ReadGroup);
    QString result = options;
    return result.replace(match.capturedStart(1), match.capturedLength(1), copy);
}

const QString kAppId = QStringLiteral(KWARX_APP_ID);
const QString kAudioLibrary = QStringLiteral(KWARX_AUDIO_LIBRARY);
const QString kZipLibrary = QStringLiteral(KWARX_ZIP_LIBRARY);

struct Run {
    bool ok = false;
    QByteArray output;
};

// Runs a tool to its end (at most `ms`), its standard output and error together.
Run runTool(const QString& program, const QStringList& arguments, int ms = 180000) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    Run run;
    if (!tool.waitForFinished(ms)) {
        tool.kill();
        tool.waitForFinished(1000);
        run.output = program.toLocal8Bit() + " did not finish";
        return run;
    }
    run.output = tool.readAll();
    run.ok = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    return run;
}

QStringList filesUnder(const QString& dir) {
    QStringList files;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(dir.size());
    files.sort();
    return files;
}

} // namespace

class TestInstalledPackage : public QObject {
    Q_OBJECT
    QTemporaryDir work_;
    QString package_;

private slots:
    void initTestCase() {
        QVERIFY(work_.isValid());
        const Run cpack =
            runTool(QStringLiteral("cpack"), {QStringLiteral("--config"),
                                              QStringLiteral(KWARX_BUILD_DIR "/CPackConfig.cmake"),
                                              QStringLiteral("-B"), work_.filePath("package")});
        QVERIFY2(cpack.ok, cpack.output.constData());
        const QStringList debs =
            QDir(work_.filePath("package")).entryList({QStringLiteral("kwarx_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        package_ = work_.filePath("package/" + debs.first());
    }

    void holdsAnInstalledLayout() {
        const Run list = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), package_});
        QVERIFY2(list.ok, list.output.constData());
        const QString listing = QString::fromUtf8(list.output);
        const QStringList expected = {
            "./usr/bin/kwarx -> ../lib/kwarx/kwarx",
            "./usr/lib/kwarx/kwarx",
            "./usr/lib/kwarx/" + kAudioLibrary,
            "./usr/lib/kwarx/" + kZipLibrary,
            "./usr/lib/kwarx/kwarx.dmd",
            "./usr/lib/kwarx/DZWIEK/dzwiek1.dmd",
            "./usr/lib/kwarx/PODST/podst4.cdm",
            "./usr/lib/kwarx/PHOTOS/photo11.cdm",
            // The mark by which the program knows itself installed.
            "./usr/lib/kwarx/" KWARX_INSTALLED_MARKER,
            "./usr/share/applications/" + kAppId + ".desktop",
            "./usr/share/metainfo/" + kAppId + ".metainfo.xml",
            "./usr/share/icons/hicolor/16x16/apps/" + kAppId + ".png",
            "./usr/share/icons/hicolor/256x256/apps/" + kAppId + ".png",
            "./usr/share/doc/kwarx/copyright",
            "./usr/share/lintian/overrides/kwarx",
            "./usr/share/man/man1/kwarx.1.gz",
        };
        for (const QString& entry : expected)
            QVERIFY2(listing.contains(entry), qPrintable(entry + " is not in the package"));
        QVERIFY2(!listing.contains("kwarx.cfg"), "a settings file was packed");

        // What the program needs at run time beyond the libraries it links.
        const Run depends =
            runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), package_, "Depends"});
        QVERIFY2(depends.ok, depends.output.constData());
        for (const char* package :
             {"timgm6mb-soundfont", "fonts-liberation2", "fonts-dejavu-core", "fonts-wine",
              "libfluidsynth3", "libsdl2-mixer-2.0-0", "libzip4", "libqt6widgets6"})
            QVERIFY2(depends.output.contains(package), package);
    }

    // Not even a pedantic note that is not answered by an override with its reason.
    void lintianFindsNoErrorOrWarning() {
        const Run lintian =
            runTool(QStringLiteral("lintian"),
                    {QStringLiteral("--pedantic"), QStringLiteral("--fail-on"),
                     QStringLiteral("error,warning,pedantic"),
                     QStringLiteral("--tag-display-limit"), QStringLiteral("0"), package_});
        QVERIFY2(lintian.ok, lintian.output.constData());
        static const QRegularExpression tag(QStringLiteral("^[EWP]: "),
                                            QRegularExpression::MultilineOption);
        QVERIFY2(!tag.match(QString::fromUtf8(lintian.output)).hasMatch(),
                 lintian.output.constData());
        // The program's libraries are its own: nothing to tell the dynamic linker.
        const Run control = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-I"), package_});
        QVERIFY2(!control.output.contains("postinst") && !control.output.contains("postrm"),
                 control.output.constData());
    }

    // As an ordinary user, and as root, who may write the installed tree but must not: the
    // settings go to the user's configuration folder, and nothing new is left under lib/kwarx/.
    void startsFromThePathAndKeepsItsSettingsInTheUsersFolder_data() {
        QTest::addColumn<bool>("runAsRoot");
        QTest::newRow("an ordinary user") << false;
        QTest::newRow("root") << true;
    }
    void startsFromThePathAndKeepsItsSettingsInTheUsersFolder() {
        QFETCH(bool, runAsRoot);
        QVERIFY(TestXvfb().running());
        const bool asRoot = ::geteuid() == 0;
        if (runAsRoot && !asRoot)
            QSKIP("the run as root needs root");
        const QString root = work_.filePath(runAsRoot ? "root-for-root" : "root");
        const Run unpack =
            runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), package_, root});
        QVERIFY2(unpack.ok, unpack.output.constData());

        const Run desktop = runTool(QStringLiteral("desktop-file-validate"),
                                    {root + "/usr/share/applications/" + kAppId + ".desktop"});
        QVERIFY2(desktop.ok && desktop.output.trimmed().isEmpty(), desktop.output.constData());
        const Run metainfo = runTool(QStringLiteral("appstreamcli"),
                                     {QStringLiteral("validate"), QStringLiteral("--pedantic"),
                                      QStringLiteral("--no-net"),
                                      root + "/usr/share/metainfo/" + kAppId + ".metainfo.xml"});
        QVERIFY2(metainfo.ok && !metainfo.output.contains("pedantic:"),
                 metainfo.output.constData());

        // The user's home, and a program directory that user may not write: as root the
        // program runs as `nobody`, otherwise the folder is made read-only.
        const QString home = work_.filePath(runAsRoot ? "root-home" : "home");
        QVERIFY(QDir().mkpath(home));
        QProcess reader;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), TestXvfb().display());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + "/.config");
        env.insert(QStringLiteral("PATH"), root + "/usr/bin:" + env.value(QStringLiteral("PATH")));
        reader.setProcessEnvironment(env);
        reader.setWorkingDirectory(home);
        reader.setProcessChannelMode(QProcess::ForwardedChannels);
        const QString programDir = root + "/usr/lib/kwarx";
        if (runAsRoot) {
            // This process's own PATH is the one that finds a program to start.
            reader.start(root + "/usr/bin/kwarx", {});
        } else if (asRoot) {
            // Everything on the way readable, the home the user's own.
            QVERIFY(OpenToOthers(root, work_.path()));
            QVERIFY(::chown(QFile::encodeName(home).constData(), 65534, 65534) == 0);
            // A sanitized build reads its leak suppressions at start: a copy that user can read,
            // wherever the checkout lies.
            env.insert(QStringLiteral("LSAN_OPTIONS"),
                       readableSuppressions(env.value(QStringLiteral("LSAN_OPTIONS")),
                                            work_.filePath(QStringLiteral("lsan.supp"))));
            reader.setProcessEnvironment(env);
            reader.start(QStringLiteral("setpriv"),
                         {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                          QStringLiteral("--clear-groups"), QStringLiteral("kwarx")});
        } else {
            QFile::setPermissions(programDir, QFile::ReadOwner | QFile::ExeOwner);
            reader.start(QStringLiteral("kwarx"), {});
        }
        const QStringList installed = filesUnder(programDir);
        QVERIFY(reader.waitForStarted(5000));

        const QRect frame =
            WaitForWindow(TestXvfb().display(), QStringLiteral("Kwarx #1 "), reader);
        if (frame.isEmpty()) {
            reader.kill();
            QFAIL(("no main window; " + DescribeProgram(reader, TestXvfb().display())).constData());
        }
        // Its audio devices come from the library installed beside it.
        QVERIFY2(ReadFile(QStringLiteral("/proc/%1/maps").arg(reader.processId()))
                     .contains(QFile::encodeName(programDir + "/" + kAudioLibrary)),
                 "the installed audio library is not loaded");
        QTest::qWait(300);
        QVERIFY(
            ClickAt(TestXvfb().display(), frame.topLeft() + QPoint(frame.width() - 3 - 10, 3 + 9)));
        if (!reader.waitForFinished(15000)) {
            reader.kill();
            reader.waitForFinished(2000);
            QFAIL("the close box did not end the program");
        }
        if (!asRoot && !runAsRoot)
            QFile::setPermissions(programDir,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
        QCOMPARE(reader.exitCode(), 0);
        QCOMPARE(ReadFile(home + "/.config/kwarx/kwarx.cfg"), QByteArray("TRUE\r\nTRUE\r\n"));
        QCOMPARE(filesUnder(programDir), installed);
    }

    // The program binds none of the audio and zip libraries at its start; the e-book export
    // finds its zip library in the installed directory.
    void loadsItsAudioAndZipLibrariesOnlyWhenItNeedsThem() {
        const QString root = work_.filePath("root-of-libraries");
        const Run unpack =
            runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), package_, root});
        QVERIFY2(unpack.ok, unpack.output.constData());
        const QString program = root + "/usr/lib/kwarx/kwarx";
        const Run needed = runTool(QStringLiteral("readelf"), {QStringLiteral("-d"), program});
        QVERIFY2(needed.ok, needed.output.constData());
        for (const char* library : {"libSDL2", "libfluidsynth", "libzip"})
            QVERIFY2(!needed.output.contains(library), needed.output.constData());

        const QString book = work_.filePath("book.epub");
        const Run exported =
            runTool(root + "/usr/bin/kwarx", {QStringLiteral("--export-epub"), book});
        QVERIFY2(exported.ok, exported.output.constData());
        QVERIFY(ReadFile(book).startsWith("PK"));
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestInstalledPackage>(argc, argv);
}

#include "test_installed_package.moc"
