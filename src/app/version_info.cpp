/*
 * Provides the program's descriptive texts and the group of labels that displays them. A dialog
 * first calls addBlock to create and place the labels, keeps the returned Block, and later passes
 * it to fill for the remaining texts.
 */
#include "app/version_info.h"

#include <QLabel>

#include "kit/form_kit.h"
#include "base/platform.h"

namespace version {

QString title() { return QString::fromLatin1(platform::ProgramTitle); }

// Built from number(), so this line follows the version number without an edit here.
QString text() { return QStringLiteral("Version ") + QString::fromStdString(number()); }

QString comments() {
    // A fixed text that is not derived from number(), so it has to be edited by hand when the
    // features change.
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

Block addBlock(QWidget* dialog, const Layout& layout) {
    using namespace formkit;
    // The labels are children of the dialog, which deletes them. Block only holds plain pointers
    // to them, so it must not be used after the dialog is gone.
    Block b;
    b.projectName = centredLabel(dialog, "lblProjectName");
    b.projectName->setFont(namedFont("MS Sans Serif", 8.25, true));
    place(b.projectName, layout.projectName);
    b.versionLine = centredLabel(dialog, "lblVersion");
    place(b.versionLine, layout.versionLine);
    // This object name comes from the layout because it differs between the dialogs; the other
    // names are fixed.
    b.author = centredLabel(dialog, layout.authorName);
    b.author->setText(author());
    place(b.author, layout.author);
    b.address = centredLabel(dialog, "Label4");
    b.address->setText(address());
    place(b.address, layout.address);

    b.icon = new QLabel(dialog);
    b.icon->setObjectName("picIcon");
    // Only the corner is set, as the layout gives no size for the picture.
    placeAt(b.icon, layout.icon.x(), layout.icon.y());
    showPicture(b.icon, "quarnel.gif", QSize(px(1920), px(960)), false);

    b.comments = wrappedLabel(dialog, "lblComments");
    b.comments->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    b.comments->setMargin(2);
    place(b.comments, layout.comments);

    b.notice = wrappedLabel(dialog, "lblNotice");
    setTextColor(b.notice, layout.noticeColour);
    place(b.notice, layout.notice);
    return b;
}

// Every pointer used here must be set, so the block has to come from addBlock. Author, address and
// icon are already complete by then.
void fill(const Block& block) {
    block.projectName->setText(title());
    block.versionLine->setText(text());
    block.comments->setText(QStringLiteral("Comments on this version:\r\n") + comments());
    block.notice->setText(notice());
}

}  // namespace version
