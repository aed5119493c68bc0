// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wording.h"

#include <QCoreApplication>

namespace travamint {

QString worded(const char *context, const char *sourceText, Wording wording)
{
    if (wording == Wording::Card)
        return QString::fromUtf8(sourceText);
    return QCoreApplication::translate(context, sourceText);
}

} // namespace travamint
