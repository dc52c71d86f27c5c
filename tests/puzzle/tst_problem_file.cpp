// The example problem file: every problem in the usual layout, numbered by its line,
// with states that fit its poles, the same discs at start and goal, and the fewest
// moves the solver finds as its minimum.
#include <QFile>
#include <QtTest>

#include "puzzle/solver.h"
#include "puzzle/state_text.h"

using namespace puzzle;

namespace {

const char* const kFile = QUARNEL_SOURCE_DIR "/Input/Towers.txt";

// The discs of a state text, bottom first per tower; empty when the text is not a
// gapless state written for these heights.
QString discsOf(const QString& state, const QString& heights) {
    QString discs, expectedLayout;
    for (const QChar h : heights) expectedLayout += '_' + QString(h.digitValue(), 'x');
    if (state.size() != expectedLayout.size()) return {};
    int place = 0;
    for (const QChar h : heights) {
        if (state[place++] != '_') return {};
        bool empty = false;
        for (int s = 0; s < h.digitValue(); ++s, ++place) {
            if (!state[place].isDigit()) return {};
            if (state[place] == '0') empty = true;
            else if (empty) return {};  // a disc above an empty slot
            else discs += state[place];
        }
    }
    return discs;
}

}  // namespace

class TestProblemFile : public QObject {
    Q_OBJECT

    QByteArray contents;

private slots:
    void initTestCase() {
        QFile file(kFile);
        QVERIFY2(file.open(QIODevice::ReadOnly), kFile);
        contents = file.readAll();
    }

    void usualLayout() {
        QVERIFY(!contents.isEmpty());
        QVERIFY(contents.endsWith("\r\n"));
        QVERIFY(!contents.endsWith("\r\n\r\n"));  // an empty last line would begin a problem
        QCOMPARE(contents.count('\n'), contents.count("\r\n"));
    }

    void problem_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("line");
        QFile file(kFile);
        if (!file.open(QIODevice::ReadOnly)) return;  // initTestCase fails first
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (int i = 0; i + 1 < lines.size(); ++i)
            QTest::newRow(qPrintable("line " + QString::number(i + 1))) << i + 1 << QString::fromLatin1(lines[i]).trimmed();
    }

    void problem() {
        QFETCH(int, position);
        QFETCH(QString, line);
        QStringList fields = line.split(',');
        QCOMPARE(fields.size(), 8);
        for (int k : {1, 2, 4, 5, 7}) {
            QVERIFY2(fields[k].size() >= 2 && fields[k].startsWith('"') && fields[k].endsWith('"'), qPrintable(fields[k]));
            fields[k] = fields[k].mid(1, fields[k].size() - 2);
        }
        const QString type = fields[1], heights = fields[2], start = fields[4], goal = fields[5];
        const int discs = fields[3].toInt(), minimum = fields[6].toInt();

        QCOMPARE(fields[0].toInt(), position);
        QVERIFY2(QRegularExpression("^[0-7]{3}$").match(heights).hasMatch(), qPrintable(heights));
        const bool equal = heights[0] == heights[1] && heights[1] == heights[2];
        if (type == "ToL") QCOMPARE(heights, QString(3, QChar('0' + discs)));
        else QVERIFY2(type == "ToV" && !equal, qPrintable(type + " " + heights));
        QVERIFY(discs >= 3 && discs <= 5);

        QString fromDiscs = discsOf(start, heights), toDiscs = discsOf(goal, heights);
        QVERIFY2(!fromDiscs.isEmpty(), qPrintable(start));
        QVERIFY2(!toDiscs.isEmpty(), qPrintable(goal));
        std::sort(fromDiscs.begin(), fromDiscs.end());
        std::sort(toDiscs.begin(), toDiscs.end());
        QCOMPARE(fromDiscs, QString("12345").left(discs));
        QCOMPARE(toDiscs, fromDiscs);

        LimitedPosition shape{};
        for (int16_t t = 1; t <= 3; ++t) shape[t].Height = static_cast<int16_t>(heights[t - 1].digitValue());
        const auto from = readLimitedState(start.toStdString(), shape);
        const auto to = readLimitedState(goal.toStdString(), shape);
        QVERIFY(from && to);
        QCOMPARE(from->nrDiscs, discs);
        const Rules rules = Rules::limitedWindow(type == "ToL" ? "London" : "Veldmoor");
        QCOMPARE(limitedDistance(from->towers, to->towers, from->nrDiscs, rules), minimum);
    }
};

QTEST_APPLESS_MAIN(TestProblemFile)
#include "tst_problem_file.moc"
