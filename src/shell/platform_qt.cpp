/*
 * Implements the dialogs and the program folder with Qt and passes them on, together with the
 * sound player, as factories. Registering builds none of them; an object comes into being when its
 * factory is called.
 */
#include "shell/platform_qt.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <memory>

#include "base/platform.h"
#include "shell/sound.h"

namespace platform {

namespace {

class QtDialogs : public Dialogs {
public:
    void message(const std::string& text, const std::string& title, Icon icon) override {
        // Icons other than Information are shown as no icon; an empty title becomes the program
        // title.
        QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                        QString::fromStdString(title.empty() ? ProgramTitle : title),
                        QString::fromStdString(text), QMessageBox::Ok);
        box.exec();
    }
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultAnswer) override {
        bool ok = false;
        const QString answer = QInputDialog::getText(
            nullptr, QString::fromStdString(title.empty() ? ProgramTitle : title),
            QString::fromStdString(prompt), QLineEdit::Normal, QString::fromStdString(defaultAnswer), &ok);
        // An empty result means either Cancel or an empty answer.
        return ok ? answer.toStdString() : std::string();
    }
    bool confirm(const std::string& question, const std::string& title) override {
        QMessageBox box(QMessageBox::Question, QString::fromStdString(title.empty() ? ProgramTitle : title),
                        QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No);
        // Enter on the untouched box answers No, and so does dismissing it with Esc, so only a
        // deliberate Yes returns true.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
};

class ExecutableFolder : public Folder {
public:
    std::string path() const override {
        // The folder can be asked for before the application object exists; the working directory
        // then serves.
        if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
        return ".";
    }
};

}  // namespace

void useQtServices() {
    // The factories are matched by position: sound, dialogs, folder.
    provideRealServices({
        [] {
            // Qt's sound effects must not outlive the application: the real player goes with it.
            if (auto* app = QCoreApplication::instance())
                QObject::connect(app, &QObject::destroyed, [] { dropRealSound(); });
            // Converted to the base type here, so the lambda returns a pointer to Sound.
            return std::unique_ptr<Sound>(std::make_unique<WaveSound>(makeQtAudioBackend()));
        },
        [] { return std::unique_ptr<Dialogs>(std::make_unique<QtDialogs>()); },
        [] { return std::unique_ptr<Folder>(std::make_unique<ExecutableFolder>()); },
    });
}

}  // namespace platform
