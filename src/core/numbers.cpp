// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace travamint {

namespace {

using Ucs4 = std::u32string;

Ucs4 ucs4(QStringView text)
{
    const QList<uint> points = text.toUcs4();
    return Ucs4(points.cbegin(), points.cend());
}

bool startsWith(const Ucs4 &text, std::size_t at, const Ucs4 &prefix, bool ignoreCase = false)
{
    if (prefix.empty() || text.size() - at < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char32_t a = text[at + i], b = prefix[i];
        if (ignoreCase) {
            a = QChar::toLower(a);
            b = QChar::toLower(b);
        }
        if (a != b)
            return false;
    }
    return true;
}

// The locale's number signs, with the group sizes it writes: what a reading has to know.
struct NumberForm {
    char32_t zero;
    Ucs4 point;
    Ucs4 group;
    std::vector<Ucs4> minus, plus;
    Ucs4 exponent;
    int primaryGroup = 0;   // the digits of the group next to the decimal separator, 0 for none
    int secondaryGroup = 0; // of each group before it

    explicit NumberForm(const QLocale &locale)
        : zero(ucs4(locale.zeroDigit()).front()), point(ucs4(locale.decimalPoint())),
          group(ucs4(locale.groupSeparator())), minus{ucs4(locale.negativeSign()), U"-", U"\u2212"},
          plus{ucs4(locale.positiveSign()), U"+"}, exponent(ucs4(locale.exponential()))
    {
        // Qt keeps its grouping rule to itself; a long number written out shows it ("1,23,45,67,890"
        // under hi_IN). Qt's C locale leaves the separators out unless told otherwise.
        QLocale writer = locale;
        writer.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
        const QStringList parts = writer.toString(Q_INT64_C(1234567890123)).split(locale.groupSeparator());
        if (parts.size() >= 2 && !locale.groupSeparator().isEmpty()) {
            // In digits, not UTF-16 units: Chakma's take two each.
            primaryGroup = int(parts.last().toUcs4().size());
            secondaryGroup = int(parts.at(parts.size() - 2).toUcs4().size());
        }
    }

    int digit(char32_t c) const
    {
        if (c >= U'0' && c <= U'9')
            return int(c - U'0');
        if (c >= zero && c <= zero + 9)
            return int(c - zero);
        return -1;
    }

    // The length of the group separator at this place, 0 for none. People type the apostrophe and the
    // space their keyboard has, not always the typographic one the locale writes.
    std::size_t groupAt(const Ucs4 &text, std::size_t at) const
    {
        if (startsWith(text, at, group))
            return group.size();
        if (group.size() != 1 || at >= text.size())
            return 0;
        const auto among = [](char32_t c, std::initializer_list<char32_t> set) {
            return std::find(set.begin(), set.end(), c) != set.end();
        };
        const char32_t c = text[at];
        if (among(group[0], {U'\'', U'\u2019'}) && among(c, {U'\'', U'\u2019'}))
            return 1;
        if (among(group[0], {U' ', U'\u00a0', U'\u202f'}) && among(c, {U' ', U'\u00a0', U'\u202f'}))
            return 1;
        return 0;
    }

    std::size_t signAt(const Ucs4 &text, std::size_t at, bool &negative) const
    {
        for (const std::vector<Ucs4> *signs : {&minus, &plus})
            for (const Ucs4 &sign : *signs)
                if (startsWith(text, at, sign)) {
                    negative = signs == &minus;
                    return sign.size();
                }
        return 0;
    }

    // Group sizes from the left, as read between separators: the first one may be short.
    bool groupsInPlace(const std::vector<int> &groups) const
    {
        if (groups.size() < 2)
            return true;
        if (primaryGroup == 0 || groups.back() != primaryGroup)
            return false;
        for (std::size_t i = 1; i + 1 < groups.size(); ++i)
            if (groups[i] != secondaryGroup)
                return false;
        return groups.front() >= 1 && groups.front() <= secondaryGroup;
    }
};

// The forms a rate may be typed in under a locale: its own, and where neither of its separators is
// "." or "," (ar_EG, fa_IR: U+066B and U+066C), the Western one too, which a keyboard's "." (the
// keypad's among them) and a rate copied from elsewhere are in. One text is in one form or the other.
struct NumberForms {
    NumberForm own;
    std::optional<NumberForm> western;

    explicit NumberForms(const QLocale &locale) : own(locale)
    {
        const auto westernSign = [](const Ucs4 &sign) { return sign == U"." || sign == U","; };
        if (westernSign(own.point) || westernSign(own.group))
            return;
        western = own;
        western->point = U".";
        western->group = U",";
        western->primaryGroup = western->secondaryGroup = 3;
    }
};

const NumberForms &formsOf(const QLocale &locale)
{
    // Deriving a form formats a number; the table asks for the same few locales over and over.
    thread_local std::vector<std::pair<QLocale, std::unique_ptr<const NumberForms>>> forms;
    for (const auto &[known, form] : forms)
        if (known == locale)
            return *form;
    forms.emplace_back(locale, std::make_unique<const NumberForms>(locale));
    return *forms.back().second;
}

const NumberForm &formOf(const QLocale &locale)
{
    return formsOf(locale).own;
}

// The zero digits of the locales whose figures are written in 0–9: set once by the window, read by
// every figure written, from any thread.
struct LatinFigures {
    std::mutex lock;
    std::vector<char32_t> zeros;
};

LatinFigures &latinFigures()
{
    static LatinFigures figures;
    return figures;
}

char32_t figureZero(const QLocale &locale)
{
    return figureDigits(locale) == FigureDigits::Latin ? U'0' : formOf(locale).zero;
}

std::optional<double> readNumber(const Ucs4 &s, const NumberForm &form)
{
    std::size_t i = 0;
    std::string number;

    bool negative = false;
    i += form.signAt(s, i, negative);
    if (negative)
        number += '-';

    std::vector<int> groups{0};
    bool anyDigit = false;
    while (i < s.size()) {
        if (const int d = form.digit(s[i]); d >= 0) {
            number += char('0' + d);
            ++groups.back();
            anyDigit = true;
            ++i;
        } else if (const std::size_t g = form.groupAt(s, i); g && groups.back() > 0) {
            groups.push_back(0);
            i += g;
        } else {
            break;
        }
    }
    if (!form.groupsInPlace(groups))
        return std::nullopt;
    if (startsWith(s, i, form.point)) {
        i += form.point.size();
        number += '.';
        for (; i < s.size() && form.digit(s[i]) >= 0; ++i, anyDigit = true)
            number += char('0' + form.digit(s[i]));
    }
    if (!anyDigit)
        return std::nullopt;
    const bool localeExponent = startsWith(s, i, form.exponent, true);
    if (localeExponent || (i < s.size() && (s[i] == U'e' || s[i] == U'E'))) {
        i += localeExponent ? form.exponent.size() : 1;
        number += 'e';
        bool negativeExponent = false;
        i += form.signAt(s, i, negativeExponent);
        if (negativeExponent)
            number += '-';
        const std::size_t firstDigit = i;
        for (; i < s.size() && form.digit(s[i]) >= 0; ++i)
            number += char('0' + form.digit(s[i]));
        if (i == firstDigit)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;

    // "-.5" and ".5": from_chars wants a digit before the point.
    const std::size_t pointAt = number.find('.');
    if (pointAt != std::string::npos && (pointAt == 0 || number[pointAt - 1] == '-'))
        number.insert(pointAt, 1, '0');
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Infinity and NaN never get here: no letter but an exponent's reaches the digits.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool ambiguousIn(const Ucs4 &s, const NumberForm &form)
{
    if (form.group != U"." && form.group != U",")
        return false;
    std::size_t separators = 0;
    std::size_t digitsAfterGroup = 0;
    bool afterGroup = false;
    for (std::size_t i = 0; i < s.size();) {
        if (startsWith(s, i, form.point)) {
            ++separators;
            afterGroup = false;
            i += form.point.size();
        } else if (const std::size_t g = form.groupAt(s, i)) {
            ++separators;
            afterGroup = true;
            i += g;
        } else {
            if (afterGroup && form.digit(s[i]) >= 0)
                ++digitsAfterGroup;
            else
                afterGroup = false;
            ++i;
        }
    }
    return separators == 1 && digitsAfterGroup == 3;
}

} // namespace

std::optional<double> ParseStrictNumber(QStringView text, const QLocale &locale)
{
    const NumberForms &forms = formsOf(locale);
    const Ucs4 s = ucs4(text.trimmed());
    if (const std::optional<double> value = readNumber(s, forms.own))
        return value;
    return forms.western ? readNumber(s, *forms.western) : std::nullopt;
}

bool hasAmbiguousGroup(QStringView text, const QLocale &locale)
{
    const NumberForms &forms = formsOf(locale);
    const Ucs4 s = ucs4(text.trimmed());
    return ambiguousIn(s, forms.own) || (forms.western && ambiguousIn(s, *forms.western));
}

void setFigureDigits(const QLocale &locale, FigureDigits digits)
{
    const char32_t zero = formOf(locale).zero;
    LatinFigures &latin = latinFigures();
    const std::scoped_lock held(latin.lock);
    std::erase(latin.zeros, zero);
    if (digits == FigureDigits::Latin && zero != U'0')
        latin.zeros.push_back(zero);
}

FigureDigits figureDigits(const QLocale &locale)
{
    const char32_t zero = formOf(locale).zero;
    LatinFigures &latin = latinFigures();
    const std::scoped_lock held(latin.lock);
    return std::find(latin.zeros.cbegin(), latin.zeros.cend(), zero) != latin.zeros.cend() ? FigureDigits::Latin
                                                                                           : FigureDigits::Locale;
}

QString inFigureDigits(const QString &text, const QLocale &locale)
{
    const char32_t zero = formOf(locale).zero;
    if (figureZero(locale) == zero)
        return text;
    QList<uint> points = text.toUcs4();
    for (uint &c : points)
        if (c >= zero && c <= zero + 9)
            c = U'0' + (c - zero);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), points.size());
}

QString figureText(qint64 value, const QLocale &locale)
{
    return inFigureDigits(locale.toString(value), locale);
}

QString formatNumber(double value, NumberPattern pattern, const QLocale &locale)
{
    if (!std::isfinite(value))
        return {};
    // QLocale::c() leaves out the group separator unless told otherwise; the table always groups.
    QLocale grouping = locale;
    grouping.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);

    const int decimals = pattern == NumberPattern::Grouped ? 0 : 2;
    QString text = grouping.toString(std::fabs(value), 'f', decimals);
    const QList<uint> points = text.toUcs4(); // Chakma's and Adlam's digits lie beyond the first plane
    const bool zero = std::none_of(points.cbegin(), points.cend(), [](uint c) { return QChar::digitValue(c) > 0; });
    if (zero) // no "-0.00" for a tiny negative
        return pattern == NumberPattern::Grouped ? QString() : inFigureDigits(text, locale);

    // Qt leaves the first group of a number ungrouped where the locale's rule asks for two digits
    // before a separator (es_ES "9000" above "10.000", and "2000.000" for two million); a column of
    // figures reads right only when every figure is grouped alike, so the groups are put in here.
    const NumberForm &form = formOf(locale);
    const QString group = locale.groupSeparator();
    const qsizetype pointAt = text.indexOf(locale.decimalPoint());
    QString whole = pointAt < 0 ? text : text.left(pointAt);
    const qsizetype wholeSize = whole.size();
    if (form.primaryGroup > 0) {
        const QList<uint> digits = whole.remove(group).toUcs4();
        QString regrouped;
        qsizetype end = digits.size();
        int size = form.primaryGroup;
        while (end > size) {
            regrouped.prepend(
                group + QString::fromUcs4(reinterpret_cast<const char32_t *>(digits.constData()) + (end - size), size));
            end -= size;
            size = form.secondaryGroup;
        }
        regrouped.prepend(QString::fromUcs4(reinterpret_cast<const char32_t *>(digits.constData()), end));
        text.replace(0, wholeSize, regrouped);
    }
    if (value < 0)
        text.prepend(grouping.negativeSign());
    return inFigureDigits(text, locale);
}

QString localeRateText(QStringView catalogueRate, const QLocale &locale)
{
    const char32_t zero = figureZero(locale);
    QString text;
    for (QChar c : catalogueRate) {
        if (c == u'.') {
            text += locale.decimalPoint();
        } else if (c >= u'0' && c <= u'9') {
            const char32_t digit = zero + char32_t(c.unicode() - u'0');
            text += QString::fromUcs4(&digit, 1);
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace travamint
