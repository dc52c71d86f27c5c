// The line encoding of data files, their append-only files and the reading of text files.
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <fstream>
#include <locale>
#include <memory>
#include <sstream>

#include "base/file_reader.h"
#include "experiment/data_file.h"

using namespace records;

// Checks the data files byte by byte. A Record is a list of fields whose last one may be marked
// with end(); encode turns it into Latin-1 bytes, and DataFile appends those bytes to a file,
// where a line may stay open over several writes. The tests read the files back with plain
// streams, so DataFile's own view of them is not relied on. readTextFile goes the other way, from
// stored Latin-1 to UTF-8 text with uniform line ends.
Q_DECLARE_METATYPE(records::Record)

namespace {

// Binary mode keeps CR LF as stored on each platform. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The length is passed along, so a zero byte would not cut the data short.
QByteArray bytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

// Restores the process locale (C and C++) when a test has changed it.
struct LocaleGuard {
    // A null argument only asks for the current locale. The name is copied because a later
    // setlocale call may overwrite the returned buffer.
    std::string c = std::setlocale(LC_ALL, nullptr);
    // A default-constructed std::locale is a copy of the global one at that moment, so the guard
    // must be created before the locale is changed.
    std::locale cpp;
    // As a destructor this also runs when a failed check or a skip leaves the test early.
    ~LocaleGuard() {
        std::setlocale(LC_ALL, c.c_str());
        std::locale::global(cpp);
    }
};

}  // namespace

class TestRecordWriter : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::string at(const std::string& name) const { return dir->path().toStdString() + "/" + name; }

private slots:
    // Each test and each data row gets an empty folder, so the file names can be reused without
    // finding old content.
    void init() { dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { dir.reset(); }

    void encodesRecords_data() {
        QTest::addColumn<Record>("record");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("line ends") << Record{text("a"), int16(5), text("b").end()} << QByteArray("\"a\",5,\"b\"\r\n");
        // Without end() the line closes with a comma, so the next write can simply add its fields.
        QTest::newRow("line left open") << Record{text("a"), int16(5), text("b")} << QByteArray("\"a\",5,\"b\",");
        // An empty value leaves nothing between the commas, unlike an empty text, which is written
        // as two quotes.
        QTest::newRow("empty field between")
            << Record{int16(1), field(FieldValue()), int16(2).end()} << QByteArray("1,,2\r\n");
        QTest::newRow("quotes doubled, line breaks kept")
            << Record{text("say \"hi\"\r\nnow").end()} << QByteArray("\"say \"\"hi\"\"\r\nnow\"\r\n");
        // A lone quote becomes four: the opening one, the doubled one and the closing one.
        QTest::newRow("a quote alone, and in a field value")
            << Record{text("\""), field("a\"\u00e9").end()} << QByteArray("\"\"\"\",\"a\"\"\xe9\"\r\n");
        QTest::newRow("empty text") << Record{text("").end()} << QByteArray("\"\"\r\n");
        QTest::newRow("blank line") << Record{blankLine()} << QByteArray("\r\n");
        // The smallest 32-bit number is written as a subtraction because 2147483648 does not fit
        // an int. The float 2.345f must come out as 2.345, without the extra digits that widening
        // it to double would show.
        QTest::newRow("numbers")
            << Record{int16(-3), int32(-2147483647 - 1), int32(70000), float32(12.5f), float64(-0.25),
                      field(FieldValue(2.345f)), field(FieldValue(1.5)), field(FieldValue(7)).end()}
            << QByteArray("-3,-2147483648,70000,12.5,-0.25,2.345,1.5,7\r\n");
        // A time of midnight is left out, and the year is padded to four digits. The plain "x"
        // guards against a trap of the language: a character pointer converts to bool more readily
        // than to a class, which would give #TRUE#.
        QTest::newRow("date-times and truth values")
            << Record{field(platform::DateTime{2002, 1, 18, 14, 3, 7}), field(platform::DateTime{2002, 1, 18, 0, 0, 0}),
                      field(platform::DateTime{987, 3, 4, 0, 0, 1}), field(true), field(false), field("x").end()}
            << QByteArray("#2002-01-18 14:03:07#,#2002-01-18#,#0987-03-04 00:00:01#,#TRUE#,#FALSE#,\"x\"\r\n");
        // The input is UTF-8 and the output Latin-1. The euro sign takes three bytes in UTF-8 but
        // gives a single question mark, so replacement goes by character.
        QTest::newRow("Latin-1") << Record{text("caf\u00e9"), text("5 \u20ac"), field("Zo\u00eb").end()}
                                 << QByteArray("\"caf\xe9\",\"5 ?\",\"Zo\xeb\"\r\n");
        // The first and last characters of Latin-1 and the first ones beyond it.
        QTest::newRow("Latin-1 bounds") << Record{text("\u0080\u00ff"), text("\u0100\u0101\u07ff\u0800").end()}
                                        << QByteArray("\"\x80\xff\",\"????\"\r\n");
        // The double 2.345 and the float 2.345f have to give the same digits, and the blank at the
        // end of a text must survive.
        QTest::newRow("move of the micro file")
            << Record{field(7), int16(3), int16(2), int16(1), int16(6), int16(99), int16(99), text("?"),
                      text("?"), int16(99), int16(1), text("Move_to_new_State"), text("1>3: 12340 00000 50000"),
                      text("d5 t1 > t3 (1>3) "), text("pragmatic"), field(2.345), float32(2.345f), text("[.]").end()}
            << QByteArray("7,3,2,1,6,99,99,\"?\",\"?\",99,1,\"Move_to_new_State\",\"1>3: 12340 00000 50000\","
                          "\"d5 t1 > t3 (1>3) \",\"pragmatic\",2.345,2.345,\"[.]\"\r\n");
    }
    void encodesRecords() {
        QFETCH(Record, record);
        QFETCH(QByteArray, expected);
        QCOMPARE(bytes(encode(record)), expected);
    }

    void numbersIgnoreADecimalCommaLocale() {
        // Created before the first setlocale call, so it holds the locale to go back to.
        LocaleGuard guard;
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) QSKIP("locale de_DE.UTF-8 is not installed");
        // setlocale alone does not reach C++ streams. With both set, neither printf-style nor
        // stream formatting can pass unnoticed: a decimal comma would split 12.5 into two fields,
        // and grouping would put separators into 1234567.
        std::locale::global(std::locale("de_DE.UTF-8"));
        const Record r{int16(-3), float32(12.5f), float64(12.5), field(FieldValue(-1234567.5)), int32(1234567).end()};
        QCOMPARE(bytes(encode(r)), QByteArray("-3,12.5,12.5,-1234567.5,1234567\r\n"));
    }

    void filesOnlyGrowAndKeepTheirOpenLine() {
        const std::string a = at("a.txt"), b = at("b.txt");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before DataFile opens the file.
        std::ofstream(a, std::ios::binary) << "old line\r\n";
        DataFile fa, fb;
        QVERIFY(fa.open(a));
        QVERIFY(fb.open(b));
        QVERIFY(fa.write({text("a"), int16(5), text("b")}));
        // On disk at once, before any close.
        QCOMPARE(bytes(contents(a)), QByteArray("old line\r\n\"a\",5,\"b\","));
        // The line of the first file is still open here. Writing to the second must not close or
        // continue it.
        QVERIFY(fb.write({int16(1).end()}));
        QVERIFY(fa.write({int16(7).end()}));
        QVERIFY(fa.write({text("c")}));
        QVERIFY(fa.close());
        // A plain open adds nothing: the 8 written next continues the line that "c" left open
        // before the close.
        QVERIFY(fa.open(a));
        QVERIFY(fa.write({int16(8).end()}));
        QVERIFY(fa.close());
        QVERIFY(fb.close());
        QCOMPARE(bytes(contents(a)), QByteArray("old line\r\n\"a\",5,\"b\",7\r\n\"c\",8\r\n"));
        QCOMPARE(bytes(contents(b)), QByteArray("1\r\n"));
    }

    void reopeningClosesTheFileFirst() {
        if (!QDir("/proc/self/fd").exists()) QSKIP("no /proc/self/fd to count open files");
        // Listing the folder itself uses a descriptor. It is counted in both measurements, so it
        // does not affect their comparison.
        const auto openFiles = [] { return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(); };
        const std::string a = at("a.txt"), b = at("b.txt");
        DataFile f;
        QVERIFY(f.open(a));
        QVERIFY(f.write({text("first")}));
        const qsizetype withOne = openFiles();
        // There is no close before this, so open has to let go of the first file by itself.
        QVERIFY2(f.open(b), f.error().c_str());
        QCOMPARE(openFiles(), withOne);  // the first file is no longer held
        QCOMPARE(f.path(), b);
        QVERIFY(f.write({int16(2).end()}));
        QVERIFY(f.close());
        QCOMPARE(bytes(contents(a)), QByteArray("\"first\","));
        QCOMPARE(bytes(contents(b)), QByteArray("2\r\n"));
    }

    void aRunStartsOnALineOfItsOwn_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("repaired");
        QTest::newRow("new file") << QByteArray() << false;
        QTest::newRow("whole lines") << QByteArray("1,2\r\n") << false;
        QTest::newRow("line left open by a killed run") << QByteArray("1,2,") << true;
        // The repair adds a line end and nothing else: the broken text keeps its missing quote.
        QTest::newRow("torn inside a text") << QByteArray("1,\"ab") << true;
    }
    void aRunStartsOnALineOfItsOwn() {
        QFETCH(QByteArray, before);
        QFETCH(bool, repaired);
        const std::string path = at("s.txt");
        // For the empty case no file is made, so that row also covers creating one.
        if (!before.isEmpty()) std::ofstream(path, std::ios::binary).write(before.constData(), before.size());
        DataFile f;
        QVERIFY2(f.openOnOwnLine(path), f.error().c_str());
        QCOMPARE(f.repairedLine(), repaired);
        QVERIFY(f.write({text("new").end()}));
        QVERIFY(f.sync());
        QVERIFY(f.close());
        QCOMPARE(bytes(contents(path)), before + (repaired ? "\r\n" : "") + "\"new\"\r\n");
    }

    void createsAMissingOutputFolder() {
        const std::string path = at("Output/micro_7.txt");
        DataFile f;
        QVERIFY2(f.open(path), f.error().c_str());
        QVERIFY(f.write({blankLine()}));
        QVERIFY(f.close());
        QCOMPARE(bytes(contents(path)), QByteArray("\r\n"));
    }

    void reportsWhatCannotBeOpened_data() {
        QTest::addColumn<QString>("madeFirst");
        QTest::addColumn<bool>("asFolder");
        QTest::addColumn<QString>("name");
        // Both rows are blocked at the same path, Output, once by a folder where a file is wanted
        // and once by a file where a folder is wanted.
        QTest::newRow("folder in the way of the file") << "Output" << true << "Output";
        QTest::newRow("file in the way of the folder") << "Output" << false << "Output/micro_7.txt";
    }
    void reportsWhatCannotBeOpened() {
        QFETCH(QString, madeFirst);
        QFETCH(bool, asFolder);
        QFETCH(QString, name);
        if (asFolder) QVERIFY(QDir(dir->path()).mkdir(madeFirst));
        else std::ofstream(at(madeFirst.toStdString())) << "x";
        DataFile f;
        QVERIFY(!f.open(at(name.toStdString())));
        QVERIFY(!f.isOpen());
        // Whichever path the message names, the blocked one or the full file name below it, it
        // contains this text.
        QVERIFY2(f.error().find(at("Output")) != std::string::npos, f.error().c_str());
    }

    void reportsFailedWrites() {
        DataFile never;
        QVERIFY(!never.write({text("lost").end()}));
        QVERIFY(!never.error().empty());

        const std::string path = at("m.txt");
        DataFile f;
        QVERIFY(f.open(path));
        // A record without fields is refused. A blank line has its own field, blankLine().
        QVERIFY(!f.write(Record{}));
        // A line end is accepted on the last field only. The empty file below shows that the
        // refused record was not written even in part.
        QVERIFY(!f.write({text("a").end(), text("b").end()}));
        QVERIFY(f.close());
        QVERIFY(!f.write({text("after close").end()}));
        QCOMPARE(bytes(contents(path)), QByteArray());

        // /dev/full can be opened, but writes to it fail as if the disk were full. The failure is
        // expected from write itself, so the bytes may not wait in a buffer until the close.
        if (!QFile::exists("/dev/full")) QSKIP("no /dev/full to fill");
        DataFile full;
        QVERIFY(full.open("/dev/full"));
        QVERIFY(!full.write({text("a").end()}));
        QVERIFY2(full.error().find("/dev/full") != std::string::npos, full.error().c_str());
    }

    void readsTextFiles_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("CR LF lines") << QByteArray("one\r\ntwo\r\n") << "one\r\ntwo\r\n";
        // Bare LF becomes CR LF and the unended last line gets one too, so callers can rely on
        // each line being ended.
        QTest::newRow("LF lines, last unended") << QByteArray("one\n\ntwo") << "one\r\n\r\ntwo\r\n";
        QTest::newRow("one empty line") << QByteArray("\r\n") << "\r\n";
        QTest::newRow("Latin-1") << QByteArray("caf\xe9 \xbd\r\n") << QString::fromUtf8("caf\u00e9 \u00bd\r\n");
    }
    void readsTextFiles() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        const std::string path = at("text.txt");
        std::ofstream(path, std::ios::binary).write(stored.constData(), stored.size());
        const std::optional<std::string> got = readTextFile(path);
        // An empty file still gives a value, which sets it apart from a file that could not be
        // read.
        QVERIFY(got.has_value());
        QCOMPARE(QString::fromStdString(*got), expected);
    }

    void aMissingTextFileIsAFailure() {
        std::string error;
        // The Input folder is missing as well, not just the file.
        const std::string path = at("Input/none.txt");
        QVERIFY(!readTextFile(path, &error).has_value());
        QVERIFY2(error.find(path) != std::string::npos, error.c_str());
    }
};

QTEST_APPLESS_MAIN(TestRecordWriter)
#include "tst_record_writer.moc"
