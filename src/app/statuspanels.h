// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QLabel;
class QStatusBar;

namespace travamint::app {

// The three panels of the main window's status bar: Num Lock, today's date and the hint text.
// The Num Lock panel follows the key, and both it and the date are read again whenever the
// program or its window becomes active, through an application-wide event filter: the program
// keeps no timer of its own. Where the platform cannot be asked for Num Lock (Wayland), the panel
// reads it from every key event that reaches the program; it stays dimmed until the first one.
// For a screen reader the date and hint panels keep their role as the name and carry their text as
// the description, announced whenever it changes; the Num Lock panel is named by its text and tells
// the key's state in its description.
class StatusPanels : public QObject {
    Q_OBJECT
public:
    struct Texts {
        QString num, numTip, numOn, numOff, dateName, hintName;
    };
    StatusPanels(QStatusBar *bar, const Texts &texts);

    void setHintText(const QString &text);
    void refreshNumLock();
    void refreshDate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Texts m_texts;
    QLabel *m_num;
    QLabel *m_date;
    QLabel *m_hint;
    // Num Lock as the last key event told it, where only key events tell it.
    std::optional<bool> m_keyNumLock;
};

} // namespace travamint::app
