// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace travamint::platform {

// The nearest installed equivalent of a font the layout names ("Arial", "MS Sans Serif", "Comic Sans MS").
QFont layoutFont(const QString &family, double pointSize, bool bold = false, bool italic = false);

} // namespace travamint::platform
