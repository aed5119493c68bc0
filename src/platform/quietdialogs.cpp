// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/quietdialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace travamint::platform {

QuietDialogs::QuietDialogs() : m_nativeDialogs(!QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
{
    // Without a temporary folder (a full or read-only one), somewhere no one can write, not even root:
    // the settings are then lost, as they should be.
    const QString aside = m_settings.isValid() ? m_settings.path() : QStringLiteral("/proc/self/travamint-none");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, aside);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

QuietDialogs::~QuietDialogs()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, !m_nativeDialogs);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString dialogFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace travamint::platform
