// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace travamint::ui {

// "Version " and the version's major.minor.patch in plain decimal, so "1.02" reads "Version 1.2.0".
QString versionCaption(const QString &version);

// What one key press does to the credits gesture: the new key buffer and whether to show the credits.
struct CreditsKeyStep {
    QString keys;
    bool showCredits = false;
};
CreditsKeyStep creditsKeyStep(bool armed, const QString &keys, int key);

class AboutROVA : public QDialog {
    Q_OBJECT
public:
    explicit AboutROVA(QWidget *parent = nullptr);

    // The corner test: a pointer at x, y twips from the icon's inner top-left arms the gesture.
    static void picIconMouseMove(double x, double y);

    // Shows the credits window modally, owned by this window.
    void credits();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTexts();
    void Load();
    void KeyDown(int key);

    QLabel *picIcon;
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblCopyright;
    QLabel *lblDescription;
    QLabel *lblDisclaimer;
    QPushButton *cmdOK;
};

} // namespace travamint::ui
