// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Locales and number texts for the tests, and for the fuzz targets, which draw their locales from
// the same lists.

#include <QLocale>
#include <QString>
#include <QStringList>

// Sets the default locale for the life of a test row.
struct DefaultLocale {
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::system()); }
};

// The locales every table runs under: a point and a comma for the decimal separator, a narrow
// no-break space for the group separator (fr_FR), and Qt's C locale, which does not group by default.
inline QStringList testLocaleNames()
{
    return {"en_US", "de_DE", "fr_FR", "C"};
}

// Every convention a rate is typed in: a point or a comma for the decimal separator; a point, a comma,
// an apostrophe (de_CH), a narrow no-break space (fr_FR) or the Arabic sign (ar_EG, fa_IR) between
// groups; lakhs (hi_IN); the locale's own digits (ar_EG, fa_IR); no grouping of four-digit numbers
// by Qt's own rule (es_ES); and Qt's C locale.
inline QStringList localeMatrix()
{
    return {"en_US", "de_DE", "fr_FR", "de_CH", "hi_IN", "ar_EG", "fa_IR", "tr_TR", "es_ES", "ja_JP", "C"};
}

inline QStringList localeMatrixWithout(const QString &name)
{
    QStringList names = localeMatrix();
    names.removeAll(name);
    return names;
}

// Those of the matrix that group every three digits: all but hi_IN.
inline QStringList threeDigitGroupLocales()
{
    return localeMatrixWithout(QStringLiteral("hi_IN"));
}

inline QLocale testLocale(const QString &name)
{
    return name == u"C" ? QLocale::c() : QLocale(name);
}

// A number text written with "G" for the locale's group separator, "P" for its decimal separator, "-"
// for its minus sign and ASCII digits for its own digits.
inline QString inLocale(QString text, const QLocale &locale)
{
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    const char32_t zero = locale.zeroDigit().toUcs4().value(0, U'0');
    QString out;
    for (QChar c : text) {
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            const char32_t digit = zero + (c.unicode() - u'0');
            out += QString::fromUcs4(&digit, 1);
        } else {
            out += c == u'G' ? group : c == u'P' ? point : c == u'-' ? locale.negativeSign() : QString(c);
        }
    }
    return out;
}

// A number written the US way ("3,893.59": "," between groups, "." before the decimals) in the
// locale's form: its separators and its digits. The groups stay where they are written, so a text for
// hi_IN is written in lakhs ("10,00,000").
inline QString fromUsForm(QString text, const QLocale &locale = QLocale())
{
    text.replace(u',', u'G').replace(u'.', u'P');
    return inLocale(text, locale);
}

inline QStringList fromUsForm(const QStringList &texts, const QLocale &locale = QLocale())
{
    QStringList out;
    for (const QString &text : texts)
        out << fromUsForm(text, locale);
    return out;
}
