// The window registry: one open instance per name, forgotten as soon as it closes, and a
// clear message for a window nobody has registered.
#include <QPointer>
#include <QtTest>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "kit/windows.h"
#include "shell_test_support.h"

namespace {
// Any window serves as the probe; the registry is the same for all of them.
constexpr WindowId Probe = WindowId::frm_Hebrew;
constexpr WindowId NeverRegistered = WindowId::frm_About;

// A window is asked for by its id only: a name written as text, which a typo would turn
// into another window, does not compile.
template <class Name>
concept OpensAWindow = requires(Name name) { windows::show(name); };
static_assert(OpensAWindow<WindowId>);
static_assert(!OpensAWindow<const char*>);
static_assert(!OpensAWindow<QString>);
}  // namespace

class TestWindows : public QObject {
    Q_OBJECT
    int made = 0;

private slots:
    void init() {
        resetSettings();
        made = 0;
        windows::registerWindow(Probe, [this] {
            ++made;
            return new QWidget;
        });
    }
    void cleanup() { shelltest::closeAllWindows(); }

    void showLoadsOnceUntilClosed() {
        platform::Fakes f;
        QWidget* first = windows::show(Probe);
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(windows::show(Probe), first);
        QCOMPARE(windows::find(Probe), first);
        QCOMPARE(made, 1);
        QCOMPARE(first->objectName(), QString(windowName(Probe)));

        QPointer<QWidget> closed = first;
        windows::close(Probe);
        QVERIFY(!windows::isOpen(Probe));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!closed, "a closed window is deleted");

        QVERIFY(windows::show(Probe));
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
        QWidget* w = windows::show(Probe);
        if (deleteIt)
            delete w;
        else
            w->close();
        QVERIFY(!windows::isOpen(Probe));
        QVERIFY(!windows::find(Probe));
        QVERIFY(windows::show(Probe) != nullptr);
        QCOMPARE(made, 2);
    }

    void unknownWindowIsNotAvailableYet() {
        platform::Fakes f;
        windows::registerWindow(Probe, {});
        QVERIFY(!windows::show(Probe));
        QVERIFY(!windows::show(NeverRegistered));
        QCOMPARE(f.dialogs.messages.size(), size_t(2));
        QCOMPARE(f.dialogs.messages[0].text, std::string("This window is not available yet."));
        QVERIFY(f.dialogs.messages[0].icon == platform::Icon::Information);
        QCOMPARE(made, 0);
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
