// The floor for start-up measurements: a Qt Widgets program that shows one
// empty window of the same size as the exercise's window, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(544, 390);
    window.show();
    return application.exec();
}
