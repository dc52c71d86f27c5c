// The captions of the game windows' frames, measured in the fonts this platform really
// uses: each fits the width of its frame, so none is cut at the frame's right edge.
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include "base/fakes.h"
#include "support/game_windows.h"

// Opens a game window per data row and asks the widget style where it would draw the caption of
// each titled group box. The style works from an option filled in here from the box, and the right
// edge of its answer is held against the box's own.
class TestFrameCaptions : public QObject {
    Q_OBJECT

    std::unique_ptr<platform::Fakes> fakes;

private slots:
    void initTestCase() { gamewindows::registerAll(); }
    void init() { fakes = std::make_unique<platform::Fakes>(); }
    void cleanup() {
        gamewindows::closeAll();
        fakes.reset();
    }

    void everyFrameCaptionFitsItsFrame_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"frm_ToH", "frm_ToH_twin", "frm_ToLV", "frm_ToLV_twin"}) QTest::newRow(w) << w;
    }
    void everyFrameCaptionFitsItsFrame() {
        QFETCH(QString, window);
        frm_GameWindow* w = gamewindows::open(window);
        QVERIFY(w);
        int frames = 0;
        for (QGroupBox* box : w->findChildren<QGroupBox*>()) {
            // A box without a title has no caption to cut, and must not raise the count checked at
            // the end.
            if (box->title().isEmpty()) continue;
            ++frames;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.lineWidth = 1;
            const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            // right() is the last pixel inside, so a caption ending at 120 needs 121 pixels.
            QVERIFY2(caption.right() <= box->rect().right(),
                     qPrintable(QString("%1 cuts \"%2\" (%3 px for %4 px)")
                                    .arg(box->objectName(), box->title())
                                    .arg(box->width()).arg(caption.right() + 1)));
        }
        // Guards against a pass in which hardly any titled frame was found.
        QVERIFY(frames > 3);
    }
};

QTEST_MAIN(TestFrameCaptions)
#include "tst_frame_captions.moc"
