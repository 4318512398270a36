// The baseline of the exam's start-up and memory benchmarks: a bare Qt Widgets window of the
// exam's name prompt's size and title, and nothing else. With --text it also shows one line
// of text, the prompt's question: the least a window that draws text costs, fontconfig and
// the first font included, which the bare window never pays.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(172, 93);
    if (text)
        (new QLabel(QStringLiteral("Your user name, please:"), &window))->move(8, 8);
    window.show();
    return app.exec();
}
