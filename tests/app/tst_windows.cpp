// The window registry: one open instance per name, forgotten as soon as it closes, and a
// clear message for a window nobody has registered.
#include <QPointer>
#include <QtTest>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "kit/windows.h"
#include "shell_test_support.h"

class TestWindows : public QObject {
    Q_OBJECT
    int made = 0;

private slots:
    void init() {
        resetSettings();
        made = 0;
        windows::registerWindow("frm_Probe", [this] {
            ++made;
            return new QWidget;
        });
    }
    void cleanup() { shelltest::closeAllWindows(); }

    void showLoadsOnceUntilClosed() {
        platform::Fakes f;
        QWidget* first = windows::show("frm_Probe");
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(windows::show("frm_Probe"), first);
        QCOMPARE(windows::find("frm_Probe"), first);
        QCOMPARE(made, 1);
        QCOMPARE(first->objectName(), QString("frm_Probe"));

        QPointer<QWidget> closed = first;
        windows::close("frm_Probe");
        QVERIFY(!windows::isOpen("frm_Probe"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!closed, "a closed window is deleted");

        QVERIFY(windows::show("frm_Probe"));
        QCOMPARE(made, 2);
    }

    void windowThatGoesAwayByItselfIsForgotten_data() {
        QTest::addColumn<bool>("deleteIt");
        QTest::newRow("closes itself") << false;
        QTest::newRow("deleted") << true;
    }
    void windowThatGoesAwayByItselfIsForgotten() {
        QFETCH(bool, deleteIt);
        platform::Fakes f;
        QWidget* w = windows::show("frm_Probe");
        if (deleteIt)
            delete w;
        else
            w->close();
        QVERIFY(!windows::isOpen("frm_Probe"));
        QVERIFY(!windows::find("frm_Probe"));
        QVERIFY(windows::show("frm_Probe") != nullptr);
        QCOMPARE(made, 2);
    }

    void unknownWindowIsNotAvailableYet() {
        platform::Fakes f;
        windows::registerWindow("frm_Probe", {});
        QVERIFY(!windows::show("frm_Probe"));
        QVERIFY(!windows::show("frm_NeverRegistered"));
        QCOMPARE(f.dialogs.messages.size(), size_t(2));
        QCOMPARE(f.dialogs.messages[0].text, std::string("This window is not available yet."));
        QVERIFY(f.dialogs.messages[0].icon == platform::Icon::Information);
        QCOMPARE(made, 0);
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
