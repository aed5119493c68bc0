#pragma once

#include <QLabel>
#include <QString>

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

// The label keeps its name; its text is its description.
inline void showDescribedText(QLabel *label, const QString &text)
{
    label->setText(text);
    if (label->accessibleDescription() != text)
        label->setAccessibleDescription(text);
}

} // namespace travamint::platform
