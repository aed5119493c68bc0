#include "platform/icon.h"

namespace travamint::platform {

QIcon programIcon()
{
    // Files with their sizes given load only when a size is asked for.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/travamint-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace travamint::platform
