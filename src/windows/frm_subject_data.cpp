/*
 * Builds the subject questionnaire, starts it from blank settings and, once the answers pass their
 * check, moves on to the instructions. The constructor lays out the controls and calls Form_Load
 * to reset the stored answers. Keys typed into the age box pass through eventFilter, while the
 * other boxes take free text. OK and the quick defaults both end in cmdOK_Click, which gathers the
 * raw entries, lets checkAnswers refuse them, and stores them before the next window opens.
 */
#include "windows/frm_subject_data.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/global_settings.h"
#include "base/platform.h"
#include "base/sound_switch.h"
#include "kit/ui_form_close.h"
#include "experiment/subject_answers.h"
#include "kit/ui_form_menu.h"
#include "kit/form_kit.h"
#include "kit/windows.h"

using namespace formkit;

namespace {

// Makes an editable box whose list only offers suggestions: with NoInsert, text the subject types
// is never added to it. Qt selects the first entry added to an empty box, so the index is set to
// -1 afterwards. That also clears the edit text, which is why the prompt has to be set last.
QComboBox* combo(QWidget* parent, const char* name, const std::vector<std::string>& list, const char* prompt,
                 int l, int t, int w, int h) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& entry : list) c->addItem(QString::fromStdString(entry));
    c->setCurrentIndex(-1);
    c->setEditText(prompt);
    place(c, l, t, w, h);
    return c;
}

}  // namespace

frm_SubjectData::frm_SubjectData(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(windowName(WindowId::frm_SubjectData));
    setWindowTitle("Subject data");
    setFont(namedFont("Verdana", 9.75, true));
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(px(5685), px(5985));
    setCentralWidget(client);
    const QFont texts = namedFont("Verdana", 9.75);

    Label3 = label(client, "Label3", "Please enter the following information about yourself:", 210, 360);
    auto frame = [&](const char* name, const char* caption, int l, int t, int w, int h) {
        auto* f = new QGroupBox(caption, client);
        f->setObjectName(name);
        place(f, l, t, w, h);
        return f;
    };
    frmAge = frame("frmAge", "Age?", 690, 780, 4335, 915);
    comboAge = combo(frmAge, "comboAge", ageList(), "?", 180, 360, 855, 360);
    // The combo box holds the focus and hands typed keys straight to its line edit, past any
    // filter of the line edit: both are filtered.
    comboAge->installEventFilter(this);
    comboAge->lineEdit()->installEventFilter(this);
    Label1 = label(frmAge, "Label1", "years", 1140, 420);

    frmSex = frame("frmSex", "Gender?", 690, 1800, 4335, 975);
    const char* sexes[2] = {"female", "male"};
    for (int k = 0; k < 2; ++k) {
        optSex[k] = new QRadioButton(sexes[k], frmSex);
        optSex[k]->setObjectName(QString("optSex(%1)").arg(k));
        placeAt(optSex[k], k == 0 ? 240 : 1500, 360);
        optSex[k]->adjustSize();
    }

    frmOccupation = frame("frmOccupation", "Please select or enter:", 690, 2880, 4335, 2115);
    comboOccupation = combo(frmOccupation, "comboOccupation", occupationList(), OccupationPrompt, 360, 600, 3375, 360);
    comboField = combo(frmOccupation, "comboField", fieldList(), FieldPrompt, 360, 1080, 3375, 360);
    Label2 = label(frmOccupation, "Label2", "Year", 2400, 1620);
    comboYear = combo(frmOccupation, "comboYear", yearList(), "?", 3000, 1560, 735, 360);

    // These controls were created under the window's bold font and switch to the regular one here.
    // Labels and radio buttons are then measured again, since their size may still fit the bold
    // text. The frames and cmdOK, which is created later, are not in the list and keep the
    // window's font.
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label1, Label2, comboAge, optSex[0], optSex[1],
                                                      comboOccupation, comboField, comboYear}) {
        w->setFont(texts);
        if (auto* l = qobject_cast<QLabel*>(w)) l->adjustSize();
        if (auto* r = qobject_cast<QRadioButton*>(w)) r->adjustSize();
    }
    cmdOK = button(client, "cmdOK", "&OK", 2220, 5220, 1140, 525);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    QMenu* mExperiment = formmenu::menu(menuBar(), "mExperiment", "&Experiment");
    formmenu::item(mExperiment, "mQuickDefaults", "&Quick defaults", QKeySequence("Ctrl+Q"),
                   [this] { mQuickDefaults_Click(); });

    // The menu bar sits above the central widget, so its height is added to that of the client
    // area. It is read after the menu is filled, when the size hint takes the Experiment entry
    // into account.
    setFixedSize(px(5685), px(5985) + menuBar()->sizeHint().height());
    pressOnEnter(this);
    centreOnScreen(this);
    Form_Load();
}

void frm_SubjectData::closeEvent(QCloseEvent* event) {
    if (formclose::allowed(event)) QMainWindow::closeEvent(event);
}

// Overwrites any answers still in the global settings. If the window is closed without OK, they
// hold 99 and "?" instead of an earlier subject's data.
void frm_SubjectData::Form_Load() {
    GlobalSettings& g = settings();
    g.Age = 99;
    g.Sex = 99;
    g.Year = 99;
    g.Field = "?";
    g.Occupation = "?";
    playIfSoundsOn("goin.wav");
}

// Returning true swallows the key, so the box does not insert it a second time after ageKeyFilter
// has worked on the text. For example, with "2" in the box and 5 pressed, the filter gets "2" and
// code 53, and whatever it leaves in text replaces the entry. Returning false lets the key take
// its normal course, as Ctrl+Q must to reach the menu.
bool frm_SubjectData::eventFilter(QObject* watched, QEvent* event) {
    if ((watched != comboAge && watched != comboAge->lineEdit()) || event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Only typed characters are filtered: moving keys, Tab and shortcuts pass.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    int code = 0;
    if (key->key() == Qt::Key_Backspace) code = 8;
    else if (key->text().size() == 1 && key->text()[0] != '\t') code = key->text()[0].unicode();
    if (code == 0) return false;
    std::string text = comboAge->currentText().toStdString();
    ageKeyFilter(text, code);
    comboAge->setEditText(QString::fromStdString(text));
    comboAge->lineEdit()->setCursorPosition(int(text.size()));
    return true;
}

void frm_SubjectData::cmdOK_Click() {
    SubjectEntries e;
    e.age = comboAge->currentText().toStdString();
    // The number is the index in optSex: 0 for female, 1 for male. With neither button chosen it
    // is -1, which leaves the missing answer for checkAnswers to judge.
    e.sex = optSex[0]->isChecked() ? 0 : optSex[1]->isChecked() ? 1 : -1;
    e.occupation = comboOccupation->currentText().toStdString();
    e.field = comboField->currentText().toStdString();
    e.year = comboYear->currentText().toStdString();
    // A refusal names the control to correct, and findChild looks it up by object name. The names
    // set in the constructor must therefore match those checkAnswers returns, or the focus stays
    // where it was. Nothing has been stored at this point and the window stays open.
    if (const auto refusal = checkAnswers(e)) {
        platform::dialogs().message(refusal->message);
        if (auto* w = findChild<QWidget*>(QString::fromStdString(refusal->focus))) w->setFocus();
        return;
    }
    storeAnswers(e);
    Go_To_Instructions();
}

// Setting the text directly sends no key presses, so the age filter is not involved. The values
// still go through the same check as typed ones in cmdOK_Click.
void frm_SubjectData::mQuickDefaults_Click() {
    comboAge->setEditText("99");
    optSex[1]->setChecked(true);
    comboOccupation->setEditText("Programmer");
    comboField->setEditText("Philanthropy");
    comboYear->setEditText("33");
    cmdOK_Click();
}

// The next window is shown before this one closes: by default Qt quits the application when its
// last visible window closes.
void frm_SubjectData::Go_To_Instructions() {
    windows::show(WindowId::frm_Instructions);
    close();
}
