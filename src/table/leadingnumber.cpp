// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/numbers.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace travamint {

namespace {

// The value of an ASCII digit or letter (a = 10 ... z = 35), -1 for anything else.
int asciiDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'z')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'Z')
        return u - u'A' + 10;
    return -1;
}

bool isAsciiDigit(QChar c)
{
    const int d = asciiDigitValue(c);
    return d >= 0 && d < 10;
}

// "&H1F", "&o17": a whole number in the given base, up to the first character that is no such digit.
double readRadixNumber(QStringView digits, int base)
{
    double value = 0;
    for (QChar c : digits) {
        const int d = asciiDigitValue(c);
        if (d < 0 || d >= base)
            break;
        value = value * base + d;
    }
    return std::isfinite(value) ? value : 0;
}

} // namespace

double ParseLeadingNumber(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s.append(c);

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        if (kind == u'H')
            return readRadixNumber(QStringView(s).mid(2), 16);
        if (kind == u'O')
            return readRadixNumber(QStringView(s).mid(2), 8);
        return 0;
    }

    // Gather the number in the form std::from_chars reads, which is free of the C library's locale.
    std::string number;
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        negative = s[i++] == u'-';
    bool anyDigit = false;
    for (; i < s.size() && isAsciiDigit(s[i]); ++i, anyDigit = true)
        number += char(s[i].unicode());
    if (i < s.size() && s[i] == u'.') {
        number += '.';
        for (++i; i < s.size() && isAsciiDigit(s[i]); ++i, anyDigit = true)
            number += char(s[i].unicode());
    }
    if (!anyDigit)
        return 0;
    if (i < s.size() && QStringLiteral("EeDd").contains(s[i])) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exponent += char(s[j++].unicode());
        const qsizetype firstDigit = j;
        for (; j < s.size() && isAsciiDigit(s[j]); ++j)
            exponent += char(s[j].unicode());
        if (j > firstDigit)
            number += exponent;
    }
    if (number.front() == '.')
        number.insert(number.begin(), '0');

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return 0;
    return negative ? -value : value;
}

} // namespace travamint
