// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QTimer;

namespace travamint::ui {

// One scroll step in twips: the text moves 25 to the left, and once it has left the strip
// entirely (strictly past minus its width) it starts again at the strip's right edge.
double scrollStep(double left, double width, double stripWidth);

class frmMarquee : public QDialog {
    Q_OBJECT
public:
    explicit frmMarquee(QWidget *parent = nullptr);

    // Label1's left edge inside the strip, in twips.
    double scrollPosition() const { return m_left; }
    void setScrollPosition(double left);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setTexts();
    void Load();
    void Timer1Timer();
    void placeLabel();

    static constexpr double startLeft = 435;

    QWidget *Picture1;
    QLabel *Label1;
    QList<QLabel *> Images;
    QTimer *Timer1;
    double m_left = startLeft;
};

} // namespace travamint::ui
