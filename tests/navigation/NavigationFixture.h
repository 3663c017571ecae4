#pragma once

#include "../support/ReaderFixture.h"

#include "components/TToolbarButton97.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QList>
#include <QTest>
#include <QTimer>
#include <memory>

// The whole reader on screen and active with the effects switched on (or off), its music
// device a fake and its effects recorded.
class NavigationFixture {
public:
    explicit NavigationFixture(bool effectsOn = true) : fixture_(setUp(dir_, effectsOn)) {}

    ReaderUnderTest& reader() { return fixture_.reader(); }
    RecordingSoundService& sound() { return fixture_.sound(); }

    QString effect(int n) const {
        return dir_.path() + QStringLiteral("DZWIEK/dzwiek%1.dmd").arg(n);
    }
    QStringList effects(const QList<int>& numbers) const {
        QStringList files;
        for (int n : numbers)
            files << effect(n);
        return files;
    }

    static TToolbarButton97* button(const QString& name) {
        return FORM1->findChild<TToolbarButton97*>(name);
    }

private:
    static ReaderFixture::Setup setUp(ProgramDirCopy& dir, bool effectsOn) {
        dir.write("kwarx.cfg", effectsOn ? "TRUE\r\nTRUE\r\n" : "TRUE\r\nFALSE\r\n");
        return {
            .programDir = dir.path(), .fakeMusic = true, .recordEffects = true, .activate = true};
    }

    ProgramDirCopy dir_;
    ReaderFixture fixture_;
};

// Presses a menu button the way the mouse does; `whileOpen` runs with the menu dropped down
// and must close it. The press returns when the menu has closed.
inline void PressMenuButton(TToolbarButton97* button, std::function<void(QMenu* open)> whileOpen) {
    WhenIdle([whileOpen = std::move(whileOpen)] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        whileOpen(open);
    });
    // Should the action leave the menu open, the test goes on instead of hanging.
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    fallback.start(5000);
    QTest::mousePress(button, Qt::LeftButton);
}
