#include "platform/fonts.h"

#include <QStringList>

namespace travamint::platform {

QFont layoutFont(const QString &family, double pointSize, bool bold, bool italic)
{
    QStringList families{family};
    if (family == QLatin1String("Arial") || family == QLatin1String("MS Sans Serif"))
        families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    else if (family == QLatin1String("Comic Sans MS"))
        families << QStringLiteral("Comic Neue") << QStringLiteral("DejaVu Sans");
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace travamint::platform
