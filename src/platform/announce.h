#pragma once

#include <QAccessible>
#include <QLabel>
#include <QString>

namespace travamint::platform {

// What a label shows, as a screen reader gets it. A label whose text says what it is has that text
// as its name; one whose text alone would not say what it is keeps its role as the name and has its
// text as the description. Either way a change is announced, so that a client hears it at once.

inline void setAccessibleDescriptionAnnounced(QWidget *widget, const QString &text)
{
    if (widget->accessibleDescription() == text)
        return;
    widget->setAccessibleDescription(text);
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

inline void setAccessibleNameAnnounced(QWidget *widget, const QString &text)
{
    if (widget->accessibleName() == text)
        return;
    widget->setAccessibleName(text);
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// The label's text is its name.
inline void showNamedText(QLabel *label, const QString &text)
{
    label->setText(text);
    setAccessibleNameAnnounced(label, text);
}

// The label keeps its name; its text is its description.
inline void showDescribedText(QLabel *label, const QString &text)
{
    label->setText(text);
    setAccessibleDescriptionAnnounced(label, text);
}

} // namespace travamint::platform
