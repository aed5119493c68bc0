// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace travamint::platform {

// Writes the bytes as the file, whole or not at all: into a temporary file beside it, renamed over
// it once complete. On failure the file there is unchanged, nothing is left behind, and reason says
// why.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason);

} // namespace travamint::platform
