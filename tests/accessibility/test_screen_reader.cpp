// The reader as a screen reader meets it: a real accessibility client (read_reader.py, on the
// desktop's accessibility bus of a private session bus) reads the running program's tree, acts
// on it and reports what it read; these tests check that report against the tables.
#include "../support/TestFiles.h"
#include "../support/XvfbSession.h"

#include "content/IssueTexts.h"
#include "content/MenuCatalogue.h"
#include "content/PageCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

using Node = QJsonObject;

QList<Node> childrenOf(const Node& node) {
    QList<Node> found;
    for (const QJsonValue& child : node.value(QStringLiteral("children")).toArray())
        found.append(child.toObject());
    return found;
}

// Every control under `root`, `root` included, depth first.
QList<Node> everything(const Node& root) {
    QList<Node> all{root};
    for (const Node& child : childrenOf(root))
        all += everything(child);
    return all;
}

QList<Node> controls(const Node& root, const QString& role, const QString& name) {
    QList<Node> found;
    for (const Node& node : everything(root))
        if (node.value(QStringLiteral("role")).toString() == role &&
            node.value(QStringLiteral("name")).toString() == name)
            found.append(node);
    return found;
}

QString nameOf(const Node& node) {
    return node.value(QStringLiteral("name")).toString();
}

QString roleOf(const Node& node) {
    return node.value(QStringLiteral("role")).toString();
}

bool has(const Node& node, const char* listName, const char* item) {
    return node.value(QString::fromLatin1(listName))
        .toArray()
        .contains(QJsonValue(QString::fromUtf8(item)));
}

// The menu that each menu button drops, by the button's caption.
QByteArray menuOfButton(const QString& caption) {
    const std::pair<const char*, const char*> menus[] = {{"Artykuły", "Artykuly"},
                                                         {"Recenzje", "Recenzje"},
                                                         {"Internet", "Internet"},
                                                         {"Sprzęt", "Sprzet"},
                                                         {"Kąciki", "Kaciki"}};
    for (const auto& [button, menu] : menus)
        if (caption == QString::fromUtf8(button))
            return menu;
    return {};
}

QString title(int page) {
    return QString::fromUtf8(kPages[size_t(page)].title);
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

    Node report_;
    QByteArray settingsWritten_;

    Node part(const char* key) const { return report_.value(QString::fromLatin1(key)).toObject(); }
    // The main window in the first reading: the shown frame of that name.
    Node mainWindow() const {
        for (const Node& window : childrenOf(part("tree")))
            if (roleOf(window) == "frame" && has(window, "states", "showing"))
                return window;
        return {};
    }

private slots:
    void initTestCase() {
        QVERIFY(TestXvfb().running());
        ProgramDirCopy copy;
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), TestXvfb().display());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // The client's session bus is its own, started by dbus-run-session: never the machine's.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        client.setProcessEnvironment(env);
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        client.start(QStringLiteral("dbus-run-session"),
                     {QStringLiteral("--"), QStringLiteral("/usr/bin/python3"),
                      QStringLiteral(KWARX_TEST_SOURCE_DIR "/accessibility/read_reader.py"),
                      copy.path() + QStringLiteral("kwarx"), copy.path(), title(kHackerPage),
                      title(1)});
        QVERIFY2(client.waitForStarted(10000), "dbus-run-session did not start");
        // The client gives up by itself well before this.
        if (!client.waitForFinished(240000)) {
            client.kill();
            client.waitForFinished(5000);
            QFAIL("the accessibility client did not end");
        }
        const QByteArray out = client.readAllStandardOutput();
        QJsonParseError error;
        report_ = QJsonDocument::fromJson(out, &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError,
                 ("the client's report is no JSON: " + out.left(400)).constData());
        QVERIFY2(!report_.contains(QStringLiteral("failure")),
                 report_.value(QStringLiteral("failure")).toString().toUtf8().constData());
        QCOMPARE(client.exitCode(), 0);
        QCOMPARE(report_.value(QStringLiteral("exit_status")).toInt(-1), 0);
        settingsWritten_ = ReadFile(copy.path() + QStringLiteral("kwarx.cfg"));
    }

    void everyWindowHasItsRoleAndName() {
        QCOMPARE(nameOf(part("tree")), QStringLiteral("Kwarx #1"));
        const Node main = mainWindow();
        QCOMPARE(nameOf(main), QStringLiteral("Kwarx #1"));
        for (const auto& [key, role, name] : {std::tuple{"credits", "dialog", "Redakcja"},
                                              std::tuple{"viewer", "dialog", "Zdjęcie"},
                                              std::tuple{"options", "dialog", "Ustawienia"}}) {
            QCOMPARE(roleOf(part(key)), QString::fromUtf8(role));
            QCOMPARE(nameOf(part(key)), QString::fromUtf8(name));
        }
    }

    // The controls a reader meets, each with its role and name, how many of them, and where.
    void controlsHaveTheirRolesAndNames_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        const char* const sections[] = {"Index",  "Wstęp",  "Artykuły", "Recenzje",   "Internet",
                                        "Hacker", "Sprzęt", "Kąciki",   "Ogłoszenia", "Redakcja"};
        for (const char* caption : sections)
            QTest::addRow("section %s", caption)
                << "main"
                << "push button" << QString::fromUtf8(caption) << 1;
        int rows = 0;
        for (const PageEntry& page : kPages)
            rows += page.title && page.kind != PageKind::Intro ? 1 : 0;
        for (const char* action : {"Zdjęcie", "Zapisz", "Informacje"})
            QTest::addRow("action %s", action)
                << "main"
                << "push button" << QString::fromUtf8(action) << rows;
        QTest::addRow("menu heading") << "main"
                                      << "label"
                                      << "MENU" << 1;
        QTest::addRow("close box") << "main"
                                   << "push button"
                                   << "Zamknij" << 1;
        for (const char* role :
             {"TEXT WRITERZY:", "OPRACOWANIE GRAFICZNE:", "KODER:", "nasz adres:"})
            QTest::addRow("credits %s", role) << "credits"
                                              << "label" << QString::fromUtf8(role) << 1;
        for (const char* name : {"credits_writers", "credits_designer", "credits_coder", "address"})
            QTest::addRow("credits %s", name)
                << "credits"
                << "label" << MiscLines(QString::fromLatin1(name)).join('\n') << 1;
        QTest::addRow("credits title") << "credits"
                                       << "label"
                                       << "Redakcja" << 1;
        QTest::addRow("credits return") << "credits"
                                        << "push button"
                                        << "Powrót" << 1;
        QTest::addRow("music switch") << "options"
                                      << "check box"
                                      << "Odtwarzaj muzykę w tle" << 1;
        QTest::addRow("effects switch") << "options"
                                        << "check box"
                                        << "Odtwarzaj efekty dźwiękowe" << 1;
        QTest::addRow("accept") << "options"
                                << "push button"
                                << "Akceptuj" << 1;
        QTest::addRow("viewer picture") << "viewer"
                                        << "image" << title(1) << 1;
        QTest::addRow("viewer hint") << "viewer"
                                     << "label"
                                     << "Wciśnij ESCAPE" << 1;
    }
    void controlsHaveTheirRolesAndNames() {
        QFETCH(QString, window);
        QFETCH(QString, role);
        QFETCH(QString, name);
        QFETCH(int, count);
        const Node root = window == "main" ? mainWindow() : part(window.toLatin1().constData());
        QCOMPARE(controls(root, role, name).size(), count);
    }

    void menuButtonsSayTheyOpenTheirMenusAndListTheirEntries() {
        const Node main = mainWindow();
        int menus = 0;
        for (const Node& button : everything(main)) {
            if (roleOf(button) != "push button" || childrenOf(button).isEmpty())
                continue;
            ++menus;
            const QString caption = nameOf(button);
            QVERIFY2(has(button, "actions", "ShowMenu"), qPrintable(caption));
            QCOMPARE(button.value(QStringLiteral("description")).toString(),
                     QStringLiteral("Otwiera menu"));
            const Node menu = childrenOf(button).first();
            QCOMPARE(roleOf(menu), QStringLiteral("popup menu"));
            QCOMPARE(nameOf(menu), caption);
            QStringList entries;
            for (const Node& entry : childrenOf(menu)) {
                QCOMPARE(roleOf(entry), QStringLiteral("menu item"));
                QVERIFY(has(entry, "actions", "Press"));
                entries.append(nameOf(entry));
            }
            QStringList expected;
            for (const MenuEntry& entry : kMenuEntries)
                if (menuOfButton(caption) == QByteArray(entry.menu))
                    expected.append(QString::fromUtf8(entry.caption).trimmed());
            QCOMPARE(entries, expected);
        }
        QCOMPARE(menus, 5); // the five of menuOfButton
        // Dropped through its action, the menu is shown with the same entries.
        QCOMPARE(nameOf(part("dropped_menu")), QStringLiteral("Artykuły"));
        QVERIFY(has(part("dropped_menu"), "states", "showing"));
        QCOMPARE(childrenOf(part("dropped_menu")).size(),
                 childrenOf(controls(mainWindow(), "popup menu", "Artykuły").value(0)).size());
    }

    // Each page's text box: its page title without the caption's blanks, its whole stored text,
    // read-only, and focusable for the keyboard, as the screen reader makes the reader a
    // keyboard program.
    void textBoxesReadTheirPageTitleAndWholeText() {
        const Node main = mainWindow();
        int boxes = 0;
        for (int page = 0; page < kPageCount; ++page) {
            const PageKind kind = kPages[size_t(page)].kind;
            if (kind != PageKind::Article && kind != PageKind::Review && kind != PageKind::Hacker &&
                kind != PageKind::Intro)
                continue;
            const QString name =
                kind == PageKind::Intro ? QStringLiteral("Wstęp") : title(page).trimmed();
            const QList<Node> found = controls(main, QStringLiteral("text"), name);
            QVERIFY2(!found.isEmpty(), qPrintable(QStringLiteral("no text box named ") + name));
            // Two pages may share a title; the box with this page's text is among them.
            const QString stored = PageText(page).join('\n');
            bool read = false;
            for (const Node& box : found) {
                QVERIFY(has(box, "states", "read only"));
                QVERIFY(has(box, "states", "focusable"));
                QVERIFY(!has(box, "states", "editable"));
                read = read || box.value(QStringLiteral("text")).toString() == stored;
            }
            QVERIFY2(read,
                     qPrintable(QStringLiteral("the text of page %1 reads otherwise").arg(page)));
            ++boxes;
        }
        QCOMPARE(boxes, 35);
        // Page 1's text, read through the text interface before the page was ever shown.
        const Node first = controls(main, QStringLiteral("text"), title(1)).value(0);
        QVERIFY(!has(first, "states", "showing"));
        QCOMPARE(first.value(QStringLiteral("text")).toString(), PageText(1).join('\n'));
    }

    // The links say their captions and, as their descriptions, their targets; the tips' list
    // is a combo box, and each tip's box is named by its game.
    void linksTipsAndTheirList() {
        const Node main = mainWindow();
        QList<Node> links;
        for (const Node& node : everything(main))
            if (roleOf(node) == "link")
                links.append(node);
        const QList<Link> expected = Links();
        QCOMPARE(links.size(), expected.size());
        for (qsizetype i = 0; i < links.size(); ++i) {
            QCOMPARE(nameOf(links[i]), expected[i].caption);
            QCOMPARE(links[i].value(QStringLiteral("description")).toString(), expected[i].target);
        }
        // The combo box goes by the game it shows, as they do on this desktop.
        const QStringList games = TipGames();
        const QList<Node> list = controls(main, "combo box", games.value(0));
        QCOMPARE(list.size(), 1);
        QVERIFY(!list[0].value(QStringLiteral("description")).toString().isEmpty());
        QCOMPARE(controls(list[0], "text", "Gra").size(), 1);
        QCOMPARE(games.size(), kTipCount);
        for (int k = 0; k < kTipCount; ++k) {
            const QList<Node> boxes = controls(main, "text", games[k]);
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].value(QStringLiteral("text")).toString(), TipText(k).join('\n'));
        }
    }

    void pressingHackerShowsPageTwo() {
        const Node before = mainWindow();
        QVERIFY(!has(controls(before, "text", title(kHackerPage)).value(0), "states", "showing"));
        const Node after = part("after_hacker");
        QVERIFY(has(controls(after, "text", title(kHackerPage)).value(0), "states", "showing"));
        QVERIFY(!has(controls(after, "text", title(1)).value(0), "states", "showing"));
        // And a menu entry chosen through its action shows its page.
        QVERIFY(has(controls(part("after_menu_entry"), "text", title(1)).value(0), "states",
                    "showing"));
        QVERIFY(!has(controls(part("after_menu_entry"), "text", title(kHackerPage)).value(0),
                     "states", "showing"));
    }

    void switchesShowTheirStateAndToggleTheSetting() {
        const auto checked = [](const Node& window, const char* name) {
            return has(controls(window, "check box", QString::fromUtf8(name)).value(0), "states",
                       "checked");
        };
        QVERIFY(checked(part("options"), "Odtwarzaj muzykę w tle"));
        QVERIFY(checked(part("options"), "Odtwarzaj efekty dźwiękowe"));
        QVERIFY(checked(part("options_after_toggle"), "Odtwarzaj muzykę w tle"));
        QVERIFY(!checked(part("options_after_toggle"), "Odtwarzaj efekty dźwiękowe"));
        // The switch's own click handler ran: the setting followed, and was written at the end.
        QCOMPARE(settingsWritten_, QByteArray("TRUE\r\nFALSE\r\n"));
    }

    // Pictures say what they show; nothing is called by its component name.
    void picturesAreDescribedAndNoControlGoesByItsComponentName() {
        const QRegularExpression componentName(
            QStringLiteral("^(RichEdit|JPEGImage|wiaTile|ToolbarButton|OskelButton|GradPan|"
                           "Label|LabelEffect|Image|Bevel|SuperBevel|ComboBox|UrlLabel|N)\\d+$"));
        int pictures = 0;
        for (const char* key : {"tree", "viewer", "credits", "options"}) {
            for (const Node& node : everything(part(key))) {
                // Neither a component's name nor a page's identifier in the window definition.
                QVERIFY2(!componentName.match(nameOf(node)).hasMatch() &&
                             !nameOf(node).contains(QLatin1Char('\\')),
                         qPrintable(nameOf(node)));
                // Nor the blanks that some captions carry for their look.
                QVERIFY2(nameOf(node) == nameOf(node).trimmed(), qPrintable(nameOf(node)));
                const QString role = roleOf(node);
                if (role == "image" || role == "animation") {
                    ++pictures;
                    QVERIFY2(!nameOf(node).isEmpty(), key);
                    QVERIFY2(!node.value(QStringLiteral("description")).toString().isEmpty(),
                             qPrintable(nameOf(node)));
                }
                if (role == "push button" || role == "check box" || role == "menu item" ||
                    role == "text" || role == "dialog" || role == "frame")
                    QVERIFY2(!nameOf(node).isEmpty(), qPrintable(role + " without a name"));
            }
        }
        // The splash's, the menu column's, the logo, the home page's three, the clip, the photo.
        QVERIFY2(pictures >= 8, qPrintable(QString::number(pictures)));
    }
};

int main(int argc, char** argv) {
    return RunUnderXvfb<TestScreenReader>(argc, argv);
}

#include "test_screen_reader.moc"
