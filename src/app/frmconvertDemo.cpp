#include "app/frmconvertDemo.h"

frmconvertDemo::frmconvertDemo(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmconvertDemo"));
    setWindowTitle(tr("Travamint"));
}
