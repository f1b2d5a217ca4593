#include "app/winMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vp::winMain window;
    window.show();
    return app.exec();
}
