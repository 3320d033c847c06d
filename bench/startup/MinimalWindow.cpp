// The floor for the main window's start-up: a bare Qt program showing one window of the main
// window's size with sixty buttons, measured by the same first-paint probe.
#include "app/FirstPaintProbe.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(298, 475);
    for (int i = 0; i < 60; ++i) {
        auto* button = new QPushButton(QString::number(i + 1), &window);
        button->setGeometry(10 + (i % 6) * 46, 10 + (i / 6) * 42, 44, 40);
    }
    fretlore::InstallFirstPaintProbe(&window);
    window.show();
    return QApplication::exec();
}
