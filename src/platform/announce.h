// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace travamint::platform {

// What a label shows, as a screen reader gets it. A label whose text says what it is has that text
// as its name; one whose text alone would not say what it is keeps its role as the name and has its
// text as the description. Qt announces each change of either to a client that listens; an
// unchanged text is not announced again.

// The label's text is its name.
inline void showNamedText(QLabel *label, const QString &text)
{
    label->setText(text);
    if (label->accessibleName() != text)
        label->setAccessibleName(text);
}

// The label keeps its name; its text is its description, or description when that is given.
inline void showDescribedText(QLabel *label, const QString &text, const QString &description = QString())
{
    label->setText(text);
    const QString &described = description.isEmpty() ? text : description;
    if (label->accessibleDescription() != described)
        label->setAccessibleDescription(described);
}

// Tells a screen reader what just happened where no control's text says it (that Calculate filled
// the table, which cell a click made current), without moving the focus. Qt 6.4 has no announcement
// event and its AT-SPI bridge drops alerts, so this is a notification that shows with the words as
// its name: a screen reader reads such a notification at once, wherever the focus is. It sits in the
// window's status bar, where Orca reads the words alone, without saying "notification".
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);

    // The announcer of the window that holds from, made by its first announcement.
    static Announcer *of(QWidget *from);
};

inline void announce(QWidget *from, const QString &text)
{
    Announcer::of(from)->announce(text);
}

} // namespace travamint::platform
