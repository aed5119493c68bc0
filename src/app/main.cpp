#include "app/frmconvertDemo.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Travamint"));
    QApplication::setApplicationVersion(QStringLiteral(TRAVAMINT_VERSION));
    frmconvertDemo window;
    window.show();
    return app.exec();
}
