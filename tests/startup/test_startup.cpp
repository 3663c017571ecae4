#include "../support/TestSupport.h"

#include "components/TJPEGImage.h"
#include "components/TMSOfficeCaption.h"
#include "components/TToolbarButton97.h"
#include "vcl/TApplication.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit5.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void createsTheFiveWindowsInOrder() {
        ReaderUnderTest reader;
        QVERIFY(reader.started());
        QCOMPARE(Application->Title(), QStringLiteral("Kwarx #1"));
        QStringList names;
        for (TForm* form : Application->Forms())
            names << form->objectName();
        QCOMPARE(names, QStringList({"START", "FORM1", "REDAKCJA", "ZDJECIE", "Opcje"}));
        QCOMPARE(Application->MainForm(), static_cast<TForm*>(FORM1));
        // The splash is a splash window to the window system, titled as the application.
        QCOMPARE(START->windowType(), Qt::SplashScreen);
        QCOMPARE(START->windowTitle(), QStringLiteral("Kwarx #1"));
        for (TForm* form : Application->Forms())
            QVERIFY2(!form->isVisible(), qPrintable(form->objectName()));
        QVERIFY(reader.boxes().isEmpty());

        // The loop shows only the main window.
        FORM1->Show();
        for (TForm* form : Application->Forms())
            QCOMPARE(form->isVisible(), form == FORM1);
    }

    void closingTheMainWindowEndsTheLoop() {
        ReaderUnderTest reader;
        FORM1->Show();
        bool closed = false;
        WhenIdle([&] {
            FORM1->Close();
            closed = true;
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(closed);
        QVERIFY(!FORM1->isVisible());
    }

    void secondaryWindowsOnlyHideOnClose() {
        ReaderUnderTest reader;
        Opcje->Show();
        Opcje->Close();
        QVERIFY(!Opcje->isVisible());
        QVERIFY(Opcje != nullptr);
    }

    // A picture that fails ends the creation handler there; the window comes up anyway.
    void pictureFailures_data() {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("textInstead");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("loaded");
        QTest::newRow("PODST missing") << "PODST"
                                       << ""
                                       << "PODST/podst3.cdm" << 0;
        QTest::newRow("only podst5 missing") << "PODST/podst5.cdm"
                                             << ""
                                             << "PODST/podst5.cdm" << 3;
        QTest::newRow("podst1 is a text file") << ""
                                               << "PODST/podst1.cdm"
                                               << "PODST/podst1.cdm" << 1;
    }
    void pictureFailures() {
        QFETCH(QString, removed);
        QFETCH(QString, textInstead);
        QFETCH(QString, failing);
        QFETCH(int, loaded);
        ProgramDirCopy dir;
        if (!removed.isEmpty())
            dir.remove(removed);
        if (!textInstead.isEmpty())
            dir.write(textInstead, "Zwykły tekst, nie obrazek.\r\n");

        ReaderUnderTest reader(dir.path());
        QVERIFY(reader.started());
        QCOMPARE(reader.boxes().size(), 1);
        QCOMPARE(reader.boxes()[0].title, QStringLiteral("Kwarx #1"));
        const QString expected = textInstead.isEmpty()
                                     ? "Cannot open file " + dir.path() + failing + "."
                                     : QStringLiteral("Not a JPEG file: starts with 0x5a 0x77.");
        QCOMPARE(reader.boxes()[0].text, expected);

        const TJPEGImage* pictures[] = {FORM1->JPEGImage1, FORM1->JPEGImage2, FORM1->JPEGImage3,
                                        FORM1->JPEGImage4};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(!pictures[i]->Picture().isNull(), i < loaded);
        // The hand cursor was set before the pictures.
        QVERIFY(FORM1->SectionButtons.front()->testAttribute(Qt::WA_SetCursor));
        // Start-up went on: the options window exists.
        QVERIFY(Opcje != nullptr);
    }

    // The system menu of each window with a caption bar has the entries its border icons allow.
    void systemMenus_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("main window")
            << "FORM1"
            << QStringList{"Przywróć (off)", "Przenieś", "Minimalizuj", "-", "Zamknij\tAlt+F4"};
        QTest::newRow("photo viewer")
            << "ZDJECIE" << QStringList{"Przenieś", "-", "Zamknij\tAlt+F4"};
        QTest::newRow("options") << "Opcje" << QStringList{"Przenieś", "-", "Zamknij\tAlt+F4"};
    }
    void systemMenus() {
        QFETCH(QString, window);
        QFETCH(QStringList, entries);
        ReaderUnderTest reader;
        TForm* form = nullptr;
        for (TForm* f : Application->Forms())
            if (f->objectName() == window)
                form = f;
        QVERIFY(form);
        auto* bar = form->findChild<TMSOfficeCaption*>("MSOfficeCaption1");
        QVERIFY(bar);
        form->Show();
        QMenu* menu = bar->ShowSystemMenu(bar->mapToGlobal(QPoint(0, bar->height())));
        QStringList shown;
        for (QAction* action : menu->actions())
            shown << (action->isSeparator()
                          ? "-"
                          : action->text() + (action->isEnabled() ? "" : " (off)"));
        menu->close();
        QCOMPARE(shown, entries);
    }

    void longProgramDirectoryCutsThePictureName() {
        QTemporaryDir base;
        QString deep = base.path() + "/";
        while (deep.size() < 260)
            deep += "katalog_o_dlugiej_nazwie/";
        QDir().mkpath(deep);
        ReaderUnderTest reader(deep);
        QCOMPARE(reader.boxes().size(), 1);
        const QString path = (deep + "PODST/podst3.cdm").left(255);
        QCOMPARE(reader.boxes()[0].text, "Cannot open file " + path + ".");
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
