/*
 * Supplies the platform interfaces with Qt: modal boxes, the program's folders and the state of
 * the SHIFT key. useQtServices registers one factory per service, and each factory returns a new
 * object owned by whoever receives it. The sound factory also ties the player's end to that of the
 * application object.
 */
#include "kit/platform_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <memory>

#include "base/platform.h"
#include "kit/sound.h"

namespace platform {

namespace {

// exec() runs an event loop of its own until the box is closed. The caller waits, but timers and
// paint events of other windows still arrive meanwhile, so callers must be ready for them.
class QtDialogs : public Dialogs {
public:
    void message(const std::string& text, const std::string& title, Icon icon) override {
        // Icons other than Information show no picture, and an empty title falls back to the
        // program's.
        QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                        QString::fromStdString(title.empty() ? ProgramTitle : title),
                        QString::fromStdString(text), QMessageBox::Ok);
        box.exec();
    }
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultAnswer) override {
        QInputDialog box;
        box.setWindowTitle(QString::fromStdString(title.empty() ? ProgramTitle : title));
        box.setLabelText(QString::fromStdString(prompt));
        box.setTextValue(QString::fromStdString(defaultAnswer));
        // Wide enough to show the whole default answer (a file path, say), within the screen.
        const int room = box.screen() ? box.screen()->availableGeometry().width() * 4 / 5 : 1200;
        // For example, an answer 1500 pixels wide asks for 1580. On a screen with 1600 available
        // the limit is 1280, so the box gets 1280. A short answer leaves the box at the size Qt
        // suggests.
        const int wanted = box.fontMetrics().horizontalAdvance(box.textValue()) + 80;
        if (wanted > box.sizeHint().width()) box.resize(std::min(wanted, room), box.sizeHint().height());
        // Cancelling and accepting an empty field both give an empty string, so a caller cannot
        // tell them apart.
        return box.exec() == QDialog::Accepted ? box.textValue().toStdString() : std::string();
    }
    bool confirm(const std::string& question, const std::string& title) override {
        QMessageBox box(QMessageBox::Question, QString::fromStdString(title.empty() ? ProgramTitle : title),
                        QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No);
        // Enter answers No unless the user moves to Yes, and closing the box without choosing also
        // counts as No.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
};

class ExecutableFolder : public Folder {
public:
    std::string path() const override {
        // Qt knows the executable's folder only once an application object exists; before that the
        // current folder stands in.
        if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
        return ".";
    }
    // <prefix>/bin/quarnel keeps its files in <prefix>/share/quarnel, wherever the prefix is.
    std::string installedFiles() const override {
        // cleanPath resolves the ".." in the text alone: /opt/demo/bin becomes
        // /opt/demo/share/quarnel, whether or not that folder exists.
        return QDir::cleanPath(QString::fromStdString(path()) + "/../share/quarnel").toStdString();
    }
    std::string userData() const override {
        // Without a home folder Qt would name one under the root folder.
        if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_DATA_HOME")) return "";
        // This only names the folder; it is not created here.
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    }
};

// The keyboard's own state, asked of the window system.
class QtKeyboard : public Keyboard {
public:
    bool shiftHeld() const override {
        // The cast fails without an application object or with one that has no GUI, and the key
        // then counts as not held instead of Qt being asked.
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
               QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    }
};

}  // namespace

std::unique_ptr<Dialogs> makeQtDialogs() { return std::make_unique<QtDialogs>(); }

void useQtServices() {
    // The factories are matched by position: sound, dialogs, folder, keyboard.
    provideRealServices({
        [] {
            // Qt's sound effects must not outlive the application: the real player goes with it.
            if (auto* app = QCoreApplication::instance())
                QObject::connect(app, &QObject::destroyed, [] { dropRealSound(); });
            return std::unique_ptr<Sound>(std::make_unique<WaveSound>(makeQtAudioBackend()));
        },
        [] { return makeQtDialogs(); },
        [] { return std::unique_ptr<Folder>(std::make_unique<ExecutableFolder>()); },
        [] { return std::unique_ptr<Keyboard>(std::make_unique<QtKeyboard>()); },
    });
}

}  // namespace platform
