#pragma once
// The program's version data, shown by the about and exit dialogs.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include "base/version.h"

class QLabel;
class QWidget;

namespace version {

QString title();     // "Quarnel"
QString text();      // "Version 1.6.0"
QString comments();  // the features of this version, closed by initials and a date
QString author();
QString address();
QString notice();    // the distribution notice

// The about and exit dialogs open with the same block of controls; only these differ.
// Places are in twips: left, top, width, height.
struct Layout {
    const char* authorName;  // the author line's object name
    QRect projectName, versionLine, author, address;
    QPoint icon;  // the picture takes its own size
    QRect comments, notice;
    QColor noticeColour;
};

struct Block {
    QLabel* projectName;
    QLabel* versionLine;
    QLabel* author;
    QLabel* address;
    QLabel* icon;
    QLabel* comments;
    QLabel* notice;
};

// Adds the block to `dialog`; the author and address lines get their texts here.
Block addBlock(QWidget* dialog, const Layout& layout);
// Fills the rest of the block from the version data.
void fill(const Block& block);

}  // namespace version
