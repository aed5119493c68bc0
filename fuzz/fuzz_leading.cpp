// SPDX-License-Identifier: GPL-3.0-or-later
// ParseLeadingNumber over arbitrary texts: it never fails, gives a finite number, and agrees with a
// regular-expression reading of the same rules over the text with its blanks, tabs and line feeds removed.

#include "fuzzsupport.h"

#include "table/numbers.h"

#include <regex>

namespace {

// The text with blanks, tabs and line feeds removed, every other character that is not ASCII
// replaced by a byte that no rule accepts.
std::string squeezed(const QString &text)
{
    std::string s;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        s += c.unicode() < 0x80 ? char(c.unicode()) : '\x01';
    }
    return s;
}

// "&H" or "&O" with few enough digits that the value is exact in a double and no sign question arises.
std::optional<double> radixReading(const std::string &s)
{
    if (s.size() < 2 || s[0] != '&')
        return std::nullopt;
    const char kind = char(std::toupper(static_cast<unsigned char>(s[1])));
    if (kind != 'H' && kind != 'O')
        return 0.0; // any other "&" text has no number at its start
    static const std::regex hex("^[0-9A-Fa-f]{0,12}"), oct("^[0-7]{0,16}");
    std::smatch m;
    const std::string digits = s.substr(2);
    std::regex_search(digits, m, kind == 'H' ? hex : oct);
    const std::string run = m.str();
    if (run.size() < digits.size() && std::isxdigit(static_cast<unsigned char>(digits[run.size()])) &&
        (kind == 'H' || (digits[run.size()] >= '0' && digits[run.size()] <= '7')))
        return std::nullopt; // longer than this check follows
    return run.empty() ? 0.0 : double(std::stoull(run, nullptr, kind == 'H' ? 16 : 8));
}

double decimalReading(const std::string &s)
{
    static const std::regex number("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([EeDd][+-]?[0-9]+)?");
    std::smatch m;
    if (!std::regex_search(s, m, number))
        return 0;
    std::string text = m.str();
    for (char &c : text)
        if (c == 'D' || c == 'd')
            c = 'e';
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    // Past the range of a double the reading is 0.
    return std::isfinite(value) ? value : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Bytes in(data, size);
    const QString text = in.rest();
    const double value = travamint::ParseLeadingNumber(text);
    const std::string shown = fuzz::utf8(text);
    FUZZ_CHECK(std::isfinite(value), "text \"%s\" read as %g", shown.c_str(), value);

    const std::string s = squeezed(text);
    const std::optional<double> expected = s.size() >= 2 && s[0] == '&' ? radixReading(s) : decimalReading(s);
    if (expected)
        FUZZ_CHECK(fuzz::nearlyEqual(value, *expected), "text \"%s\" read as %.17g, expected %.17g", shown.c_str(),
                   value, *expected);
    return 0;
}
