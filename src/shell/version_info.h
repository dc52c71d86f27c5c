#pragma once
// The program's version data, shown by the about and exit dialogs.
#include <QString>

class QLabel;

namespace version {

inline constexpr int Major = 1;
inline constexpr int Minor = 6;
inline constexpr int Revision = 0;

QString title();     // "Quarnel"
QString text();      // "Version 1.6.0"
QString comments();  // the features of this version, closed by initials and a date
QString author();
QString address();
QString notice();    // the distribution notice

// Fills the four labels both dialogs share from the version data.
void fill(QLabel* projectName, QLabel* versionLine, QLabel* commentsBox, QLabel* noticeLine);

}  // namespace version
