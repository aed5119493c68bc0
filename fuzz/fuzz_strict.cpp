// SPDX-License-Identifier: GPL-3.0-or-later
// ParseStrictNumber under en_US, de_DE, fr_FR and C (chosen by the first byte) over arbitrary texts and
// over numbers written the way the locale writes them. A reading that succeeds is finite, holds only
// the characters of a number, agrees with a reading that does not go through QLocale, and survives
// being written out by the locale and read again. A number the locale wrote, with blanks around it,
// is always read.

#include "fuzzsupport.h"

#include "core/numbers.h"

namespace {

void checkReading(const QString &text, const QLocale &locale, const char *where)
{
    const std::optional<double> value = travamint::ParseStrictNumber(text, locale);
    if (!value)
        return;
    const std::string shown = fuzz::utf8(text);
    FUZZ_CHECK(std::isfinite(*value), "%s: \"%s\" read as %g", where, shown.c_str(), *value);

    const std::optional<double> other = fuzz::independentReading(text, locale);
    FUZZ_CHECK(other.has_value(), "%s: \"%s\" read as %.17g but it is not a number text of the locale", where,
               shown.c_str(), *value);
    FUZZ_CHECK(fuzz::nearlyEqual(*value, *other), "%s: \"%s\" read as %.17g, independently %.17g", where, shown.c_str(),
               *value, *other);

    const QString written = locale.toString(*value, 'g', 17);
    const std::optional<double> again = travamint::ParseStrictNumber(written, locale);
    FUZZ_CHECK(again && *again == *value, "%s: \"%s\" read as %.17g, written \"%s\", read back %.17g", where,
               shown.c_str(), *value, fuzz::utf8(written).c_str(), again ? *again : NAN);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Bytes in(data, size);
    const std::uint8_t selector = in.u8();
    const QLocale &locale = fuzz::tableLocales().at(selector);

    if (selector & 0x80) {
        // A number as the locale writes it, grouped or not, in fixed or exponent form.
        const double number = fuzz::plausibleNumber(in);
        const std::uint8_t form = in.u8();
        QLocale writer = locale;
        writer.setNumberOptions((form & 1) ? QLocale::OmitGroupSeparator : QLocale::DefaultNumberOptions);
        const int decimals = (form >> 1) % 7;
        const QString text = writer.toString(number, (form & 0x10) ? 'e' : 'f', decimals);
        const QString padded = QString((form >> 5) % 3, u' ') + text + QString((form >> 6) % 2, u' ');
        const std::optional<double> value = travamint::ParseStrictNumber(padded, locale);
        FUZZ_CHECK(value.has_value(), "%s: \"%s\" (%.17g as the locale writes it) is not read",
                   fuzz::tableLocales().name(selector), fuzz::utf8(padded).c_str(), number);
        checkReading(padded, locale, fuzz::tableLocales().name(selector));
        return 0;
    }
    checkReading(in.rest(), locale, fuzz::tableLocales().name(selector));
    return 0;
}
