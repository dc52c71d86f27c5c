#pragma once
// The steps of a whole run through the program's own windows that both experiments take:
// a control of an open window by name, the start menu's entry, experiment 1's settings,
// the questionnaire, the instructions, and the files of the run against a kept set.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

#include "base/fakes.h"
#include "kit/windows.h"
#include "support/window_ids.h"

namespace runsteps {

// The control `name` of the open `window`; a missing one stops the test program.
template <class T = QWidget>
T* control(WindowId window, const QString& name) {
    QWidget* w = windows::find(window);
    T* c = w ? w->findChild<T*>(name) : nullptr;
    if (!c) qFatal("no %s in %s", qPrintable(name), windowName(window));
    return c;
}
template <class T = QWidget>
T* control(const QString& window, const QString& name) {
    return control<T>(windowId(window), name);
}

inline void click(WindowId window, const QString& name) {
    QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton);
}
inline void click(const QString& window, const QString& name) { click(windowId(window), name); }

// The start menu's "mStartExperiment1" or "mStartExperiment2": the backdrop comes up.
inline void startFromTheMenu(const char* entry) {
    windows::show(WindowId::frm_SelectTowers);
    windows::find(WindowId::frm_SelectTowers)->findChild<QAction*>(entry)->trigger();
    QVERIFY(windows::isOpen(WindowId::frm_Background));
}

// Experiment 1's open settings form as the experimenter leaves it after Initialize and Ok.
inline void throughSettings(const char* id, const char* trials, int group) {
    const WindowId form = WindowId::frm_ExperimentalSettings;
    control<QLineEdit>(form, "txt_ID")->setText(id);
    control<QLineEdit>(form, "txt_Nr_of_Trials")->setText(trials);
    control<QListWidget>(form, "listGroup")->setCurrentRow(group);
    click(form, "cmd_Initialize");
    click(form, "cmd_OK");
}

// The questionnaire answered (the age typed over its prompt, `sex` the option's index)
// and its Ok pressed.
inline void answerQuestionnaire(const QString& age, int sex, const QString& occupation, const QString& field,
                                const QString& year) {
    const WindowId subject = WindowId::frm_SubjectData;
    auto* ageBox = control<QComboBox>(subject, "comboAge");
    QTest::keyClick(ageBox->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(ageBox->lineEdit(), age);
    control<QRadioButton>(subject, QString("optSex(%1)").arg(sex))->setChecked(true);
    control<QComboBox>(subject, "comboOccupation")->setEditText(occupation);
    control<QComboBox>(subject, "comboField")->setEditText(field);
    control<QComboBox>(subject, "comboYear")->setEditText(year);
    click(subject, "cmdOK");
}

// Both pages of the instructions read, 20 seconds on the first; then `game` is open.
inline void readInstructions(platform::Fakes& fakes, WindowId game) {
    QVERIFY(windows::isOpen(WindowId::frm_Instructions));
    fakes.clock.advance(20);
    click(WindowId::frm_Instructions, "cmdOK");
    click(WindowId::frm_Instructions, "cmdNext");
    QVERIFY(windows::isOpen(game));
}

// A data file's bytes with its date-times masked, so only the program's own work counts.
inline QByteArray masked(QByteArray bytes) {
    static const QRegularExpression dateTime("#\\d{4}-\\d\\d-\\d\\d( \\d\\d:\\d\\d:\\d\\d)?#");
    return QString::fromLatin1(bytes).replace(dateTime, "#date-time#").toLatin1();
}

// Each of `files` in `output` is byte for byte (date-times masked) the one kept in `kept`.
// With QUARNEL_WRITE_GOLDEN=1 the kept set is written anew from them instead.
inline void sameAsKept(const QString& output, const QString& kept, const QStringList& files) {
    const bool write = qEnvironmentVariableIntValue("QUARNEL_WRITE_GOLDEN") == 1;
    if (write) QVERIFY(QDir().mkpath(kept));
    for (const QString& name : files) {
        QFile made(output + name);
        QVERIFY2(made.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray bytes = made.readAll();
        QFile keptFile(kept + name);
        if (write) {
            QVERIFY(keptFile.open(QIODevice::WriteOnly));
            keptFile.write(bytes);
            continue;
        }
        QVERIFY2(keptFile.open(QIODevice::ReadOnly), qPrintable(name));
        QCOMPARE(masked(bytes), masked(keptFile.readAll()));
    }
}

}  // namespace runsteps
