#include "app/winMain.h"
#include "model/PrintFileTypes.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The open dialog's file types exist before anything else.
    vp::PrintFileTypes::instantiateTypes();
    QApplication app(argc, argv);
    vp::winMain window;
    window.show();
    return app.exec();
}
