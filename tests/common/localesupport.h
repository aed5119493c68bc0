#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The locales every table runs under: a point and a comma for the decimal separator, a narrow
// no-break space for the group separator (fr_FR), and Qt's C locale, which does not group by default.
inline QStringList testLocaleNames()
{
    return {"en_US", "de_DE", "fr_FR", "C"};
}

inline QLocale testLocale(const QString &name)
{
    return name == u"C" ? QLocale::c() : QLocale(name);
}

// A number text written with "G" for the locale's group separator and "P" for its decimal separator.
inline QString inLocale(QString text, const QLocale &locale)
{
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    QString out;
    for (QChar c : text)
        out += c == u'G' ? group : c == u'P' ? point : QString(c);
    return out;
}
