// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Finds a figure with an exponent in it: a digit, ASCII or the locale's, right before the locale's
// exponent sign ("E", "\u00d710^" under sv_SE and fa_IR, a word under ar_EG) or an "e". What the
// traveller typed, which a message shows as typed inside its isolate, is left out.
class ExponentFinder {
public:
    explicit ExponentFinder(const QLocale &locale)
    {
        const char16_t zero = locale.zeroDigit().front().unicode();
        const QString digits =
            zero == u'0' ? QStringLiteral("0-9") : QStringLiteral("0-9%1-%2").arg(QChar(zero), QChar(zero + 9));
        m_exponent = QRegularExpression(
            QStringLiteral("[%1](?:%2|e)").arg(digits, QRegularExpression::escape(locale.exponential())),
            QRegularExpression::CaseInsensitiveOption);
    }

    // The first text with an exponent, or none.
    QString in(const QStringList &texts) const
    {
        static const QRegularExpression typed(QStringLiteral("\u2068[^\u2069]*\u2069"));
        for (QString text : texts)
            if (m_exponent.match(text.remove(typed)).hasMatch())
                return text;
        return {};
    }

private:
    QRegularExpression m_exponent;
};

// The locales an exponent is looked for under: its sign is "E" under en_US and de_DE, "\u00d710^"
// under sv_SE and fa_IR, a word under ar_EG.
inline QStringList exponentLocales()
{
    return {"en_US", "de_DE", "sv_SE", "fa_IR", "ar_EG"};
}
