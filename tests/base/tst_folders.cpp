// Where the program finds its own files and where an experiment reads and writes: run
// from its own folder or installed, with a program folder that may or may not be written,
// with or without a home folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "base/fakes.h"
#include "base/folders.h"
#include "experiment/experiment_setup.h"
#include "base/global_settings.h"
#include "kit/platform_qt.h"

namespace {

void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(text);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

class TestFolders : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString own, installedBin, installedFiles, home;

private slots:
    // own/: a build folder with media/ and Input/ beside the program;
    // usr/bin/ with usr/share/quarnel/ holding them: an installed program.
    void initTestCase() {
        own = root.path() + "/own";
        installedBin = root.path() + "/usr/bin";
        installedFiles = root.path() + "/usr/share/quarnel";
        home = root.path() + "/home/.local/share/Quarnel";
        for (const QString& f : {own + "/media", own + "/Input", installedBin, installedFiles + "/media",
                                 installedFiles + "/Input"})
            QVERIFY(QDir().mkpath(f));
        for (const QString& input : {own + "/Input", installedFiles + "/Input"}) {
            writeFile(input + "/Towers.txt", "examples");
            writeFile(input + "/debriefing.txt", "Thank you.");
        }
    }

    void choosesTheFolders_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("programWritable");
        QTest::addColumn<bool>("withHome");
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("userCopy");
        // $own: the program's own folder, $share: the installed files, $bin: the installed
        // program's folder, $home: the user's data folder.
        QTest::newRow("own folder, writable") << "$own" << true << true << "$own" << "$own/Input/" << "$own/Output/" << false;
        QTest::newRow("own folder, writable, no home") << "$own" << true << false << "$own" << "$own/Input/" << "$own/Output/" << false;
        QTest::newRow("own folder, read-only") << "$own" << false << true << "$own" << "$home/Input/" << "$home/Output/" << true;
        QTest::newRow("own folder, read-only, no home") << "$own" << false << false << "$own" << "$own/Input/" << "$own/Output/" << false;
        QTest::newRow("installed, read-only") << "$bin" << false << true << "$share" << "$home/Input/" << "$home/Output/" << true;
        // Even where the administrator may write the program folder, data stay out of it.
        QTest::newRow("installed, writable") << "$bin" << true << true << "$share" << "$home/Input/" << "$home/Output/" << true;
        QTest::newRow("installed, no home") << "$bin" << false << false << "$share" << "$share/Input/" << "$bin/Output/" << false;
    }
    void choosesTheFolders() {
        QFETCH(QString, program);
        QFETCH(bool, programWritable);
        QFETCH(bool, withHome);
        QFETCH(QString, files);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(bool, userCopy);
        auto real = [this](QString s) {
            return s.replace("$own", own).replace("$share", installedFiles).replace("$bin", installedBin).replace("$home", home);
        };
        platform::FakeFolder f(real(program).toStdString());
        f.installed = installedFiles.toStdString();
        if (withHome) f.data = home.toStdString();
        if (!programWritable) f.readOnly.push_back(f.folder);
        const folders::Choice c = folders::choose(f);
        QCOMPARE(QString::fromStdString(c.files), real(files));
        QCOMPARE(QString::fromStdString(c.input), real(input));
        QCOMPARE(QString::fromStdString(c.output), real(output));
        QCOMPARE(c.userCopy, userCopy);
    }

    void anOutputFolderThatCannotBeWrittenSendsTheDataHome() {
        platform::FakeFolder f(own.toStdString());
        f.data = home.toStdString();
        f.readOnly.push_back(f.folder + "/Output");
        QCOMPARE(QString::fromStdString(folders::choose(f).output), home + "/Output/");
    }

    void withNothingFoundTheFilesAreLookedForBesideTheProgram() {
        platform::FakeFolder f(installedBin.toStdString());
        f.installed = (root.path() + "/nowhere").toStdString();
        QCOMPARE(QString::fromStdString(folders::files(f)), installedBin);
    }

    // The examples reach the user's folder on first use; later uses add only what is
    // missing, so the researcher's edits stay.
    void theUsersCopyOfTheInputsKeepsItsEdits() {
        QTemporaryDir data;
        platform::FakeFolder f(installedBin.toStdString());
        f.installed = installedFiles.toStdString();
        f.data = data.path().toStdString();
        const folders::Choice c = folders::choose(f);
        QCOMPARE(QString::fromStdString(folders::input(c)), data.path() + "/Input/");
        QCOMPARE(readFile(data.path() + "/Input/Towers.txt"), QByteArray("examples"));
        QCOMPARE(readFile(data.path() + "/Input/debriefing.txt"), QByteArray("Thank you."));

        writeFile(data.path() + "/Input/Towers.txt", "edited");
        QVERIFY(QFile::remove(data.path() + "/Input/debriefing.txt"));
        QCOMPARE(QString::fromStdString(folders::input(c)), data.path() + "/Input/");
        QCOMPARE(readFile(data.path() + "/Input/Towers.txt"), QByteArray("edited"));
        QCOMPARE(readFile(data.path() + "/Input/debriefing.txt"), QByteArray("Thank you."));
    }

    void aCopyThatCannotBeMadeReadsTheExamples() {
        QTemporaryDir data;
        writeFile(data.path() + "/file", "not a folder");
        platform::FakeFolder f(installedBin.toStdString());
        f.installed = installedFiles.toStdString();
        f.data = (data.path() + "/file").toStdString();
        QCOMPARE(QString::fromStdString(folders::input(folders::choose(f))), installedFiles + "/Input/");
    }

    // An experiment of an installed program reads the user's copy and writes beside it.
    void initializeTakesTheChosenFolders() {
        QTemporaryDir data;
        platform::Fakes fakes;
        fakes.folder.folder = installedBin.toStdString();
        fakes.folder.installed = installedFiles.toStdString();
        fakes.folder.data = data.path().toStdString();
        fakes.folder.readOnly.push_back(fakes.folder.folder);
        resetSettings();
        QVERIFY(Initialize({"7", "1", 1}).ok);
        QCOMPARE(QString::fromStdString(settings().Input_Folder), data.path() + "/Input/");
        QCOMPARE(QString::fromStdString(settings().Output_Folder), data.path() + "/Output/");
        QVERIFY(QFile::exists(data.path() + "/Input/Towers.txt"));
    }

    // The real service: the user's data folder follows the system's rules, and without a
    // home folder there is none (rather than one under the root folder).
    void theRealServiceFindsTheUsersDataFolder_data() {
        QTest::addColumn<QByteArray>("homeVariable");
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("home") << QByteArray("/home/ada") << QByteArray() << "/home/ada/.local/share/tst_folders";
        QTest::newRow("data home set") << QByteArray("/home/ada") << QByteArray("/data/ada") << "/data/ada/tst_folders";
        QTest::newRow("no home") << QByteArray() << QByteArray() << "";
    }
    void theRealServiceFindsTheUsersDataFolder() {
        QFETCH(QByteArray, homeVariable);
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, expected);
        const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", homeVariable);
        qputenv("XDG_DATA_HOME", dataHome);
        platform::useQtServices();
        const QString found = QString::fromStdString(platform::folder().userData());
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);
        QCOMPARE(found, expected);
        QCOMPARE(QString::fromStdString(platform::folder().installedFiles()),
                 QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quarnel"));
    }
};

QTEST_MAIN(TestFolders)
#include "tst_folders.moc"
