#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

namespace {

// The options that QGuiApplication and its X11 and Wayland platforms read for themselves.
const char* const kQtValueOptions[] = {"platform",
                                       "platformpluginpath",
                                       "platformtheme",
                                       "plugin",
                                       "qwindowgeometry",
                                       "qwindowicon",
                                       "qwindowtitle",
                                       "session",
                                       "style",
                                       "stylesheet",
                                       "display",
                                       "geometry",
                                       "title",
                                       "name",
                                       "visual",
                                       "ncols",
                                       "cmap",
                                       "qmljsdebugger"};
const char* const kQtSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);

    QCommandLineParser parser;
    // Qt's own options are written with one dash: -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Reader of issue #1 of the Polish e-zine Kwarx, by the group Nordvek."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption epub(
        QStringLiteral("export-epub"),
        QStringLiteral("Write the whole issue as an EPUB book to <file>, open no window."),
        QStringLiteral("file"));
    parser.addOption(epub);
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine command;
    const QString program = QStringLiteral("kwarx");
    if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                          .arg(program, parser.errorText()));
        command.exitStatus = 2;
    } else if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("%1: unexpected argument '%2'\n"
                                     "Try '%1 --help' for more information.\n")
                          .arg(program, parser.positionalArguments().first()));
        command.exitStatus = 2;
    } else if (parser.isSet(help)) {
        // The usage line names the program as it was called, which needs the core object.
        int count = argc;
        QCoreApplication core(count, argv);
        print(stdout, parser.helpText());
        command.exitStatus = 0;
    } else if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(KWARX_VERSION)));
        command.exitStatus = 0;
    } else if (parser.isSet(epub)) {
        command.epubTarget = parser.value(epub);
    }
    return command;
}
