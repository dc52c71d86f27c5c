#pragma once
// What the tests of the experiment's files share: a program folder of the test's own with
// the platform fakes pointed at it, and the settings window's Initialize and Ok without
// the window. A test class derives from ProgramFolder beside QObject, opens the folder in
// init() and closes it in cleanup().
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>

#include "base/fakes.h"
#include "base/global_settings.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_setup.h"

namespace fixture {

class ProgramFolder {
protected:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<platform::Fakes> fakes;

    // Settings as at the program's start, an empty program folder, the fakes in place.
    void openFolder() {
        resetSettings();
        dir = std::make_unique<QTemporaryDir>();
        fakes = std::make_unique<platform::Fakes>();
        fakes->folder.folder = dir->path().toStdString();
    }
    // The program's Input folder copied in, as beside the installed program; false when a
    // file could not be copied.
    bool copyInput() const {
        if (!QDir().mkpath(dir->path() + "/Input")) return false;
        for (const QString& f : QDir(QUARNEL_SOURCE_DIR "/Input").entryList(QDir::Files))
            if (!QFile::copy(QUARNEL_SOURCE_DIR "/Input/" + f, dir->path() + "/Input/" + f)) return false;
        return true;
    }
    // The experiment's files closed (their failures kept), the fakes and the folder gone.
    void closeFolder() {
        experimentFiles().close();
        fakes.reset();
        dir.reset();
    }
    // A data file of the run by its name.
    std::string out(const std::string& name) const { return dir->path().toStdString() + "/Output/" + name; }
};

// Initialize and Ok of experiment 1's settings window, without the window.
inline void startRun(const char* id, const char* trialCount, int group) {
    const InitializeOutcome init = Initialize({id, trialCount, group});
    QVERIFY2(init.ok, init.message.c_str());
    Size_Summary_Arrays();
    const std::string error = Open_Data_Files();
    QVERIFY2(error.empty(), error.c_str());
}

}  // namespace fixture
