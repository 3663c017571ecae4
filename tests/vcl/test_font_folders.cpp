// The program's own font configuration, which looks only in the folders of the faces it shows:
// the platform's default face and the generic sans face still resolve to a sans face there,
// and the menus and the save dialog take the system's face rather than that default.
#include "vcl/FontFolders.h"
#include "vcl/Fonts.h"
#include "vcl/TPopupMenu.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

class TestFontFolders : public QObject {
    Q_OBJECT
private slots:
    void genericFamiliesResolveToSansFaces_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("the platform's default") << QApplication::font().family();
        QTest::newRow("Sans Serif") << QStringLiteral("Sans Serif");
        QTest::newRow("sans-serif") << QStringLiteral("sans-serif");
    }
    void genericFamiliesResolveToSansFaces() {
        QFETCH(QString, family);
        const QString resolved = QFontInfo(QFont(family)).family();
        QVERIFY2(resolved.contains(QLatin1String("Sans")),
                 qPrintable(family + QStringLiteral(" became ") + resolved));
    }

    void menusTakeTheSystemFace() {
        TPopupMenu menu(nullptr, QStringLiteral("Artykuly"));
        QCOMPARE(menu.font(), MsSansSerifFont());
    }
};

int main(int argc, char** argv) {
    // As the program does: before the first font is used.
    LimitFontFolders();
    QApplication app(argc, argv);
    RegisterFonts();
    TestFontFolders test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_font_folders.moc"
