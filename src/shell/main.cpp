#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarnel");
    QMainWindow window;
    window.setWindowTitle("Quarnel");
    window.setCentralWidget(new QLabel("Quarnel", &window));
    window.resize(640, 400);
    window.show();
    return app.exec();
}
