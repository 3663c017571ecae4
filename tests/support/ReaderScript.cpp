#include "ReaderScript.h"

#include "TestSupport.h"

#include "components/TBitCheckBox.h"
#include "components/TToolbarButton97.h"
#include "vcl/TApplication.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QTest>

namespace {

void runFrom(const QStringList& steps, qsizetype& at, const OwnStep& own) {
    while (at < steps.size()) {
        const QString step = steps[at++];
        if (step == "activate") {
            FORM1->Show();
            FORM1->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(FORM1));
        } else if (step.startsWith("page ")) {
            FORM1->ShowPage(step.mid(5).toInt());
        } else if (step == "F2") {
            WhenIdle([&] { runFrom(steps, at, own); });
            QTest::keyClick(FORM1, Qt::Key_F2);
        } else if (step == "music switch") {
            QTest::mouseClick(Opcje->Muzyka, Qt::LeftButton);
        } else if (step == "effects switch") {
            QTest::mouseClick(Opcje->dzwiek, Qt::LeftButton);
        } else if (step == "accept") {
            QTest::mouseClick(Opcje->ToolbarButton972, Qt::LeftButton);
            return;
        } else if (step == "close") {
            Opcje->Close();
            return;
        } else if (step == "credits" || step == "photo") {
            TForm* window = step == "credits" ? static_cast<TForm*>(REDAKCJA) : ZDJECIE;
            WhenIdle([window] { window->Close(); });
            Application->ShowModal(window);
            QVERIFY(QTest::qWaitForWindowActive(FORM1));
        } else if (!own || !own(step)) {
            QFAIL(qPrintable("no such step: " + step));
        }
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace

void RunReaderScript(const QStringList& steps, const OwnStep& own) {
    qsizetype at = 0;
    runFrom(steps, at, own);
}
