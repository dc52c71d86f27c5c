#pragma once
// What the tests of a London/Veldmoor goal display check of its problem's note.
#include <QLabel>
#include <QtTest>

namespace goaldisplay {

// The note (a published set names its source, at length) is shown whole in `display`, on
// the lines it needs, within the puzzle area and the display, above the error line. A
// failed check ends the test's checks here only: a caller that goes on asks
// QTest::currentTestFailed() first.
inline void noteShownWhole(QWidget* display, const QString& noteStart) {
    auto* note = display->findChild<QLabel*>("lblScore");
    QVERIFY(note);
    QVERIFY(note->text().startsWith(noteStart));
    const QRect needed = note->fontMetrics().boundingRect(QRect(0, 0, note->width(), 10000),
                                                         Qt::TextWordWrap | Qt::AlignHCenter, note->text());
    QVERIFY2(needed.width() <= note->width() && needed.height() <= note->height(),
             qPrintable(QString("%1 x %2 needed, %3 x %4 shown")
                            .arg(needed.width()).arg(needed.height()).arg(note->width()).arg(note->height())));
    const QWidget* area = display->findChild<QWidget*>("FrameToH");
    QVERIFY(area->rect().contains(note->geometry()));
    const QWidget* error = display->findChild<QWidget*>("lblError");
    QVERIFY(area->geometry().bottom() < error->geometry().top());
    QVERIFY(error->mapTo(display, QPoint(0, error->height())).y() <= display->height());
}

}  // namespace goaldisplay
