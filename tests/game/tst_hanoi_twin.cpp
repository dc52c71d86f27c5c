// The Hanoi game's side of its twin: the hand-over written before a twin opens, and a
// twin's position taken back without touching counters, mode or records.
#include <QtTest>

#include "support/game_fixture.h"

using namespace fixture;
using platform::Fakes;

class TestHanoiTwin : public QObject {
    Q_OBJECT
private slots:
    void handOverCarriesPositionCountAndOptions() {
        Fakes f;
        HanoiGame g;
        start(g, "4");
        play(g, {{4, 1, 2}, {3, 1, 3}, {4, 2, 3}, {2, 1, 2}});
        g.mDiscsNumbered_Click();
        g.mDifferentInterfaces_Click();
        g.mSoundsOff_Click();
        g.Write_Twin_HandOver();
        const GlobalSettings& s = settings();
        QCOMPARE(s.Twin_State, std::string("1>3: 1000 2000 3400"));
        QCOMPARE(g.CurrentState, s.Twin_State);
        QCOMPARE(s.Twin_Move_Count, std::string("4"));
        QCOMPARE(s.nr_discs, std::string("4"));
        QCOMPARE(s.Disc_Type_Suffix, std::string("_nr"));
        QCOMPARE(s.Different_Interfaces, int16_t(-1));
        QCOMPARE(s.Sounds_On, int16_t(0));
        QCOMPARE(s.Source_Tower, FieldValue(1));
        QCOMPARE(s.Target_Tower, FieldValue(3));
        QCOMPARE(s.Help_Tower, int16_t(2));
    }

    void handOverRebuildsTheStateAfterExploring() {
        // The explore position is what the twin gets, not the last solve-mode text.
        Fakes f;
        HanoiGame g;
        start(g, "3");
        g.Move(3, 1, 3);
        g.switchToExplore();
        g.Move(2, 1, 2);
        g.Write_Twin_HandOver();
        QCOMPARE(settings().Twin_State, std::string("1>3: 100 200 300"));
        QCOMPARE(settings().Twin_Move_Count, std::string("1"));
    }

    void twinStateArrivesAsCheating() {
        Fakes f;
        HanoiGame g;
        FakeRecorder rec;
        start(g, "3", "Experiment");
        g.recorder = &rec;
        play(g, {{3, 1, 3}, {2, 1, 2}});
        const size_t recorded = rec.records.size();
        QVERIFY(g.Take_Twin_State("2>1: 000 123 000"));
        QCOMPARE(g.view.get("lblMoves"), std::string("Cheating:"));
        QCOMPARE(g.view.get("lblMoveFeedback"), std::string("Synchronized with twin towers"));
        QCOMPARE(g.view.DiscSpace[11].tag, std::string("1"));
        QCOMPARE(g.view.DiscSpace[1].tag, std::string("0"));
        QCOMPARE(g.TargetTower, int16_t(1));
        QCOMPARE(g.Moves, int16_t(2));
        QCOMPARE(g.DevMode, std::string("pragmatic"));
        QCOMPARE(rec.records.size(), recorded);  // nothing recorded for the sync itself
        g.Move(3, 2, 3);
        QCOMPARE(g.view.get("lblMoves"), std::string("Move 3:"));
        QCOMPARE(rec.records.back().event, std::string("Move_to_new_State"));
    }

    void refusedTwinStateClaimsNothing() {
        Fakes f;
        HanoiGame g;
        start(g, "10");
        g.Move(10, 1, 2);
        QVERIFY(!g.Take_Twin_State(g.buildState()));
        QCOMPARE(f.dialogs.lastMessage(), std::string("For nr_discs = 10 this function is currently not supported!"));
        QCOMPARE(g.view.get("lblMoves"), std::string("Move 1:"));
        QVERIFY(g.view.get("lblMoveFeedback") != "Synchronized with twin towers");
    }
};

QTEST_APPLESS_MAIN(TestHanoiTwin)
#include "tst_hanoi_twin.moc"
