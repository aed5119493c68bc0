// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wholefile.h"

#include <QSaveFile>

namespace travamint::platform {

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(path);
    // Unbuffered: QSaveFile commits a buffer that the disk took only part of as if it were whole.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // A disk that fills up takes part of a write without a word; the next write says why.
    for (qint64 done = 0; ok && done < bytes.size();) {
        const qint64 part = file.write(bytes.constData() + done, bytes.size() - done);
        ok = part > 0;
        done += part;
    }
    if (!ok || !file.commit()) {
        *reason = file.errorString();
        return false; // the temporary file goes with the QSaveFile
    }
    return true;
}

} // namespace travamint::platform
