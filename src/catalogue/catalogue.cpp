// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include <algorithm>
#include <vector>

namespace travamint::catalogue {

namespace {

struct KeyRef {
    QStringView key;
    const CurrencyEntry *entry;
};

// Every key beside its entry, sorted by code unit so that one array serves both the binary search and
// the lists' order. Built once; a lookup then allocates nothing.
const std::vector<KeyRef> &sortedKeys()
{
    static const std::vector<KeyRef> keys = [] {
        std::vector<KeyRef> all;
        for (const CurrencyEntry &entry : entries())
            for (QStringView key : entry.Country)
                all.push_back({key, &entry});
        std::sort(all.begin(), all.end(), [](const KeyRef &a, const KeyRef &b) { return a.key < b.key; });
        return all;
    }();
    return keys;
}

} // namespace

const CurrencyEntry *lookup(QStringView country)
{
    const std::vector<KeyRef> &keys = sortedKeys();
    const auto it = std::lower_bound(keys.begin(), keys.end(), country,
                                     [](const KeyRef &ref, QStringView text) { return ref.key < text; });
    // QStringView's == compares every code unit over the whole length: no case folding, no trimming.
    return it != keys.end() && it->key == country ? it->entry : nullptr;
}

QString ratePerDollar(const CurrencyEntry &entry)
{
    if (!entry.dollarsPerUnit)
        return entry.ROE.toString();
    // Six significant digits keep the dollar price the rate came from to a cent for every metal.
    return QString::number(1.0 / entry.ROE.toDouble(), 'g', 6);
}

const QStringList &countryNames()
{
    static const QStringList names = [] {
        QStringList list;
        list.reserve(qsizetype(sortedKeys().size()));
        for (const KeyRef &ref : sortedKeys())
            list.append(ref.key.toString());
        return list;
    }();
    return names;
}

} // namespace travamint::catalogue
