/*
 * Turns the version numbers and fixed texts into Qt strings and writes them into labels that
 * belong to the caller. The strings are made anew on each call, so dialogs and start-up code agree
 * on the version.
 */
#include "shell/version_info.h"

#include <QLabel>

#include "shell/platform.h"

namespace version {

// Reads one character per byte, so the title has to stay within Latin-1.
QString title() { return QString::fromLatin1(platform::ProgramTitle); }

// The start-up code cuts off the prefix "Version " by its length, so changing that word affects
// the application version too.
QString text() { return QStringLiteral("Version %1.%2.%3").arg(Major).arg(Minor).arg(Revision); }

QString comments() {
    return QStringLiteral(
        "Three tower types (Hanoi, London, Veldmoor); problem files for the London/Veldmoor window; "
        "twin towers with synchronisation; random states and moves; copy/paste and history by mode; "
        "explore and solve modes; several typed and mouse interfaces; sounds; Hanoi with set, random "
        "or preset source and target towers. Experiment 1: two device supports (with and without "
        "explore mode) x two instructions (minimise the moves of the next or of the last three "
        "trials); six 5-disc Hanoi trials, random source and target towers.  PSL, 14.03.2003");
}

QString author() { return QStringLiteral("Problem Solving Lab"); }

QString address() { return QStringLiteral("Northfield University"); }

QString notice() {
    return QStringLiteral(
        "Free for research and teaching. Please cite the Problem Solving Lab, Northfield University, "
        "in work that uses data collected with this program. Provided as is, without warranty.");
}

// The labels are used without a null test, so all four must exist.
void fill(QLabel* projectName, QLabel* versionLine, QLabel* commentsBox, QLabel* noticeLine) {
    projectName->setText(title());
    versionLine->setText(text());
    commentsBox->setText(QStringLiteral("Comments on this version:\n") + comments());
    noticeLine->setText(notice());
}

}  // namespace version
