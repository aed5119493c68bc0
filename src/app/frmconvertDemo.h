#pragma once

#include <QMainWindow>

class frmconvertDemo : public QMainWindow {
    Q_OBJECT
public:
    explicit frmconvertDemo(QWidget *parent = nullptr);
};
