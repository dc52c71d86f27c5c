// The one settings record starts with the zero values every window relies on.
#include <QtTest>

#include "base/global_settings.h"

// Checks the settings record shared by the whole process, and the conversion between running modes
// and their texts. The tests write to that same record and no slot runs between them to clear it,
// so a test that needs zero values must call resetSettings itself. The mode tests leave the record
// alone.
class TestGlobalSettings : public QObject {
    Q_OBJECT
private slots:
    void freshProcessHoldsZeroValues() {
        // Values are changed first so that the reset has something to undo.
        settings().Sounds_On = -1;
        settings().Running_mode = "Experiment";
        settings().Source_Sequence = {3, 1};
        resetSettings();
        const GlobalSettings& g = settings();
        QCOMPARE(g.Running_mode, std::string());
        QCOMPARE(g.TowerType, std::string());
        QCOMPARE(g.nr_discs, std::string());
        QCOMPARE(g.Sounds_On, int16_t(0));
        QCOMPARE(g.Menu_Loads, int16_t(0));
        QVERIFY(g.Subject_ID.isEmpty());
        QVERIFY(g.Problem_Count.isEmpty());
        QVERIFY(g.Source_Sequence.empty());
        // The exception: this list has seven entries after a reset, while the other lists are
        // empty.
        QCOMPARE(g.Tower_Permutations.size(), size_t(7));
    }
    void everyoneSeesTheSameInstance() {
        settings().nr_discs = "7";
        GlobalSettings& again = settings();
        // The value stays set after this test.
        QCOMPARE(again.nr_discs, std::string("7"));
        QCOMPARE(&again, &settings());
    }
    // Only the two exact texts are running modes; each mode is written back as its text.
    void runningModeTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("written");
        QTest::newRow("Test") << "Test" << int(RunMode::Test) << "Test";
        QTest::newRow("Experiment") << "Experiment" << int(RunMode::Experiment) << "Experiment";
        QTest::newRow("empty") << "" << int(RunMode::Unknown) << "";
        QTest::newRow("other case") << "test" << int(RunMode::Unknown) << "";
        // The text is not trimmed before it is compared.
        QTest::newRow("trailing space") << "Experiment " << int(RunMode::Unknown) << "";
    }
    void runningModeTexts() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QString, written);
        QCOMPARE(int(runMode(text.toStdString())), mode);
        // Unknown is written as empty text, so "test" does not come back as it went in.
        QCOMPARE(QString::fromStdString(runModeText(runMode(text.toStdString()))), written);
    }
};

QTEST_APPLESS_MAIN(TestGlobalSettings)
#include "tst_global_settings.moc"
