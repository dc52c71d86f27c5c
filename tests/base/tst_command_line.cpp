// The command line of the command-line tools: --help, --version, unknown options and the
// arguments a tool needs.
#include <QtTest>

#include "base/command_line.h"

namespace {

// Runs lines of words through the two parsers and compares outcome, arguments and error, then
// checks the help and version texts letter by letter. cmdline::parse is strict: it measures the
// line against a tool's declared arguments, here the two of Checker. cmdline::helpOrVersion knows
// no tool and hands back what it does not recognise. Both take plain word lists and return a
// Parsed, so the tests need no application object and share no changing state.
const cmdline::Tool Checker{"quarnel-check", "Checks things.", {{"FILE", "The file."}, {"OUT", "Where to."}}};

std::vector<std::string> words(const QString& line) {
    std::vector<std::string> out;
    // Skipping empty parts turns an empty line into an empty list, not a list with one empty word.
    // There is no quoting, so a row cannot hold an argument with a space in it.
    for (const QString& w : line.split(' ', Qt::SkipEmptyParts)) out.push_back(w.toStdString());
    return out;
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parsesOptionsAndArguments_data() {
        QTest::addColumn<QString>("line");
        // The outcome travels as int, a type the test tables can store and print without further
        // registration.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("error");
        using P = cmdline::Parsed;
        QTest::newRow("both arguments") << "a.txt b.txt" << int(P::Run) << "a.txt b.txt" << "";
        QTest::newRow("--help") << "--help" << int(P::Help) << "" << "";
        // Help wins over the missing OUT, and the a.txt already read is not handed back.
        QTest::newRow("-h among arguments") << "a.txt -h" << int(P::Help) << "" << "";
        QTest::newRow("--version") << "--version" << int(P::Version) << "" << "";
        QTest::newRow("-v") << "-v" << int(P::Version) << "" << "";
        QTest::newRow("the first of help and version wins") << "-v --help" << int(P::Version) << "" << "";
        // The error names the option without its dashes. It is reported ahead of any complaint
        // about arguments.
        QTest::newRow("unknown long option") << "--verbose a b" << int(P::Wrong) << "" << "Unknown option 'verbose'.";
        QTest::newRow("unknown short option") << "-x" << int(P::Wrong) << "" << "Unknown option 'x'.";
        // Parsing cannot stop at --help: the rest of the line has to be checked for unknown
        // options before help is granted.
        QTest::newRow("unknown option beats help") << "--help -x" << int(P::Wrong) << "" << "Unknown option 'x'.";
        // The -- itself is dropped, so -h and -x become FILE and OUT.
        QTest::newRow("after -- a dash is an argument") << "-- -h -x" << int(P::Run) << "-h -x" << "";
        QTest::newRow("a lone dash is an argument") << "- b" << int(P::Run) << "- b" << "";
        // The first argument without a value is named: FILE for an empty line, OUT once a.txt has
        // filled FILE.
        QTest::newRow("nothing") << "" << int(P::Wrong) << "" << "Missing argument FILE.";
        QTest::newRow("one short") << "a.txt" << int(P::Wrong) << "" << "Missing argument OUT.";
        QTest::newRow("one too many") << "a b c" << int(P::Wrong) << "" << "Unexpected argument 'c'.";
    }
    void parsesOptionsAndArguments() {
        QFETCH(QString, line);
        QFETCH(int, outcome);
        QFETCH(QString, arguments);
        QFETCH(QString, error);
        const cmdline::Parsed p = cmdline::parse(Checker, words(line));
        QCOMPARE(int(p.outcome), outcome);
        // An empty column means an empty list, so a refused line such as "a b c" must return no
        // arguments either.
        QCOMPARE(p.arguments, words(arguments));
        QCOMPARE(QString::fromStdString(p.error), error);
    }

    void helpListsUsageOptionsAndArguments() {
        // The usage line shows the program as it was called, with ./, not the tool's own name.
        // Argument names are padded to the longest: OUT gets three spaces where FILE gets two.
        QCOMPARE(QString::fromStdString(cmdline::helpText(Checker, "./quarnel-check")),
                 QString("Usage: ./quarnel-check [options] FILE OUT\n"
                         "Checks things.\n"
                         "\n"
                         "Options:\n"
                         "  -h, --help     Displays help on commandline options.\n"
                         "  -v, --version  Displays version information.\n"
                         "\n"
                         "Arguments:\n"
                         "  FILE  The file.\n"
                         "  OUT   Where to.\n"));
    }

    // A tool that reads its own options hears only --help and --version here.
    void helpOrVersionLeavesTheRestToTheTool_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("arguments");
        using P = cmdline::Parsed;
        // The unknown --merge is no error here and stays in the list, in its place.
        QTest::newRow("its own options") << "--merge out a b" << int(P::Run) << "--merge out a b";
        QTest::newRow("help after its options") << "--rebuild a --help" << int(P::Help) << "";
        QTest::newRow("version") << "-v a" << int(P::Version) << "";
        // Unlike in parse, the -- is kept, since the tool still has to read the line itself.
        QTest::newRow("after -- nothing is heard") << "a -- --help" << int(P::Run) << "a -- --help";
    }
    void helpOrVersionLeavesTheRestToTheTool() {
        QFETCH(QString, line);
        QFETCH(int, outcome);
        QFETCH(QString, arguments);
        const cmdline::Parsed p = cmdline::helpOrVersion(words(line));
        QCOMPARE(int(p.outcome), outcome);
        QCOMPARE(p.arguments, words(arguments));
    }

    void helpListsAToolsOwnOptionsAfterTheTwo() {
        // The fourth member lists the tool's own options; Checker leaves it out. "--into OUT" has
        // 10 characters and is padded to the 13 of "-v, --version", plus two spaces.
        const cmdline::Tool merger{"quarnel-merge", "Merges.", {{"DIR...", "Folders."}}, {{"--into OUT", "Where to."}}};
        QCOMPARE(QString::fromStdString(cmdline::helpText(merger, "quarnel-merge")),
                 QString("Usage: quarnel-merge [options] DIR...\n"
                         "Merges.\n"
                         "\n"
                         "Options:\n"
                         "  -h, --help     Displays help on commandline options.\n"
                         "  -v, --version  Displays version information.\n"
                         "  --into OUT     Where to.\n"
                         "\n"
                         "Arguments:\n"
                         "  DIR...  Folders.\n"));
    }

    // The package's version (the build's) and the one the tools print are the same.
    void versionIsTheToolsNameAndThePackagesVersion() {
        // QUARNEL_VERSION must be a quoted string, as it is joined to the literals on both sides.
        QCOMPARE(QString::fromStdString(cmdline::versionText(Checker)), QString("quarnel-check " QUARNEL_VERSION "\n"));
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
