#pragma once
// Small helpers the shell windows share: places and sizes in twips, fonts asked for by
// name, pictures that fall back to a placeholder, and centring.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QPixmap>
#include <QString>
#include <string>

class QMainWindow;

class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

namespace formkit {

// 15 twips to a pixel at 96 dpi; Qt scales for high-dpi screens.
constexpr int px(int twips) { return (twips + 7) / 15; }

// Puts a control at its place (twips, relative to its container).
void place(QWidget* w, int left, int top, int width, int height);
void place(QWidget* w, const QRect& twips);
void placeAt(QWidget* w, int left, int top);

// A font asked for by name with a sans-serif fallback, size in points.
QFont namedFont(const QString& family, double points, bool bold = false);
// The program's default control font.
QFont defaultFont();

inline const QColor DarkRed{128, 0, 0};
inline const QColor DarkBlue{0, 0, 128};
void setTextColor(QLabel* label, const QColor& colour);

// A named label whose text is centred across it, from the top.
QLabel* centredLabel(QWidget* parent, const char* name);
// A named label whose text wraps, from its top left corner.
QLabel* wrappedLabel(QWidget* parent, const char* name);
// A named one-line label with its top left corner at a place (twips), as large as its text.
QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top);
// Widens `window` as far as `label`, a one-line label, needs to show its whole text (a
// long folder name, say), within the screen.
void showWhole(QWidget* window, QLabel* label);
// The one line in `form`'s status bar that says where the data of this run are written.
QLabel* dataFolderStatus(QMainWindow* form);
// Shows in `label` of `window` where the data go (`outputFolder`), the whole line in view.
void showDataFolder(QWidget* window, QLabel* label, const std::string& outputFolder);
// A named button at its place (twips).
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height);
// Every button of `window` is pressed by Enter, as by Space, while it has the focus (as
// buttons are on the subject's usual desktop).
void pressOnEnter(QWidget* window);
void pressOnEnter(QPushButton* button);
// Enter and Esc click `defaultButton`; true when the key was one of them.
bool clickOnEnterOrEscape(QKeyEvent* event, QPushButton* defaultButton);

// Shows media/<fileName> from the program folder in `label`. A missing or unreadable
// picture becomes a light grey box of `fallback` pixels, so the window still opens.
// With `scaled` the picture fills the label; otherwise the label takes the picture's size.
void showPicture(QLabel* label, const QString& fileName, QSize fallback, bool scaled);
// A picture by its path under the program folder ("media/disc_3.gif"), read once and kept;
// missing or unreadable, a light grey box of `fallback` pixels (none when it is invalid).
QPixmap mediaPicture(const std::string& relativePath, QSize fallback = QSize());

void centreOnScreen(QWidget* w);
void centreOn(QWidget* w, const QWidget* opener);

}  // namespace formkit
