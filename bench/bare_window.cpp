// The baseline of the exam's start-up benchmark: a bare Qt Widgets window of the exam's name
// prompt's size and title, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(172, 93);
    window.show();
    return app.exec();
}
