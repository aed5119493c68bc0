// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/icon.h"

namespace travamint::drawing {

QIcon programIcon()
{
    // Qt decodes each file as it is added, so only the sizes a window and the About box use.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/travamint-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace travamint::drawing
