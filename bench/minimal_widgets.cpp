// The yardstick for start-up: the least a Qt Widgets program does to show a
// window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Tarsilo"));
    label.show();
    return QApplication::exec();
}
