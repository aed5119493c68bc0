// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared pieces of the fuzz targets: turning bytes into locales, texts and numbers, a check that
// stops the run with the failing input, and a reading of locale number texts that does not go
// through QLocale, so that the core's readings and formats are compared with something else.

#include "localesupport.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace fuzz {

// A finding: print what failed and abort, so libFuzzer saves the input as a crash artifact.
#define FUZZ_CHECK(cond, ...)                                                                                          \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "property failed: %s\n  at %s:%d\n  ", #cond, __FILE__, __LINE__);                    \
            std::fprintf(stderr, __VA_ARGS__);                                                                         \
            std::fprintf(stderr, "\n");                                                                                \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

// One of the tests' locale lists, made once: a target picks one on every input by a selector byte.
class LocaleList {
public:
    explicit LocaleList(const QStringList &names)
    {
        for (const QString &name : names) {
            m_locales.append(testLocale(name));
            m_names.append(name.toLatin1());
        }
    }
    qsizetype size() const { return m_locales.size(); }
    qsizetype index(std::uint8_t selector) const { return selector % size(); }
    const QLocale &at(std::uint8_t selector) const { return m_locales[index(selector)]; }
    const char *name(std::uint8_t selector) const { return m_names[index(selector)].constData(); }

private:
    QList<QLocale> m_locales;
    QList<QByteArray> m_names;
};

// The locales every table runs under.
inline const LocaleList &tableLocales()
{
    static const LocaleList list(testLocaleNames());
    return list;
}

// Reads the fuzzer's bytes front to back; past the end every read gives zeros.
class Bytes {
public:
    Bytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t u8() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    std::uint32_t u32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | u8();
        return v;
    }
    double rawDouble()
    {
        std::uint64_t bits = std::uint64_t(u32()) << 32 | u32();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // A length byte, then that many bytes as UTF-8 (broken sequences become replacement characters).
    QString text()
    {
        const std::size_t n = std::min<std::size_t>(u8(), m_size - m_pos);
        const QString s = QString::fromUtf8(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(n));
        m_pos += n;
        return s;
    }
    QString rest()
    {
        const QString s = QString::fromUtf8(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(m_size - m_pos));
        m_pos = m_size;
        return s;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// A number of a size rates and amounts have, from a few bytes: a 32-bit mantissa scaled by a
// power of ten between 1e-12 and 1e12, with a sign.
inline double plausibleNumber(Bytes &in)
{
    const std::uint32_t mantissa = in.u32();
    const std::uint8_t scale = in.u8();
    const double value = double(mantissa) * std::pow(10.0, int(scale % 25) - 12);
    return (scale & 0x80) ? -value : value;
}

inline std::string utf8(const QString &s)
{
    return s.toStdString();
}

// Every convention a rate is typed in, for the targets that check a decision under all of them.
inline const LocaleList &matrixLocales()
{
    static const LocaleList list(localeMatrix());
    return list;
}

// Where the locale groups with a kind of space (fr_FR: U+202F) or an apostrophe (de_CH: U+2019), a
// reader takes any of the usual ones in its place, as people type the one their keyboard has.
inline bool isGroupSeparator(QChar c, const QString &group)
{
    if (group.size() != 1)
        return false;
    if (c == group[0])
        return true;
    const auto apostrophe = [](QChar x) { return x == u'\'' || x == QChar(0x2019); };
    if (apostrophe(group[0]))
        return apostrophe(c);
    return group[0].isSpace() && (c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F));
}

// An ASCII digit, or one of the locale's own (ar_EG, fa_IR), as its value; -1 for anything else.
inline int digitOf(QChar c, const QLocale &locale)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    const QString zero = locale.zeroDigit();
    if (zero.size() == 1 && c.unicode() >= zero[0].unicode() && c.unicode() <= zero[0].unicode() + 9)
        return c.unicode() - zero[0].unicode();
    return -1;
}

// Reads a number text written with the locale's separators without QLocale: blanks around it go,
// group separators between digits go, the locale's decimal point and signs become ".", "-" and "+",
// and std::from_chars must then take the whole text. Returns nothing for anything else.
inline std::optional<double> independentReading(const QString &text, const QLocale &locale)
{
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    const QString exponent = locale.exponential();
    const QString s = text.trimmed();
    std::string ascii;
    bool negative = false;
    qsizetype i = 0;
    if (s.mid(i).startsWith(minus) || s.mid(i).startsWith(u'-')) {
        negative = true;
        i += s.mid(i).startsWith(minus) ? minus.size() : 1;
    } else if (s.mid(i).startsWith(plus) || s.mid(i).startsWith(u'+')) {
        i += s.mid(i).startsWith(plus) ? plus.size() : 1;
    }
    bool inExponent = false;
    while (i < s.size()) {
        const QStringView at = QStringView(s).mid(i);
        const QChar c = s[i];
        if (const int d = digitOf(c, locale); d >= 0) {
            ascii += char('0' + d);
            ++i;
        } else if (!inExponent && isGroupSeparator(c, group) && !ascii.empty() &&
                   std::isdigit(static_cast<unsigned char>(ascii.back()))) {
            ++i;
        } else if (!inExponent && at.startsWith(point)) {
            ascii += '.';
            i += point.size();
        } else if (!inExponent && (at.startsWith(exponent, Qt::CaseInsensitive) || c == u'e' || c == u'E')) {
            ascii += 'e';
            i += at.startsWith(exponent, Qt::CaseInsensitive) ? exponent.size() : 1;
            inExponent = true;
            if (i < s.size()) {
                const QStringView sign = QStringView(s).mid(i);
                if (sign.startsWith(minus) || sign.startsWith(u'-')) {
                    ascii += '-';
                    i += sign.startsWith(minus) ? minus.size() : 1;
                } else if (sign.startsWith(plus) || sign.startsWith(u'+')) {
                    i += sign.startsWith(plus) ? plus.size() : 1;
                }
            }
        } else {
            return std::nullopt;
        }
    }
    if (ascii.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return negative ? -value : value;
}

// Equal but for the last bits of a double's precision.
inline bool nearlyEqual(double a, double b, double relative = 1e-14)
{
    if (a == b)
        return true;
    return std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b)) + 1e-300;
}

// Within half a cent of the exact value, allowing for the spacing of doubles at large magnitudes.
inline bool withinHalfCent(double shown, long double exact)
{
    const long double slack = 0.005L + 1e-9L + std::fabs(exact) * 1e-15L;
    return std::fabs((long double)shown - exact) <= slack;
}

} // namespace fuzz
