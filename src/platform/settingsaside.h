// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace travamint::platform {

// Qt's file dialog keeps its history and last folder in the user's "QtProject" settings file when
// it is destroyed, and no option turns that off. The program keeps no settings, so while a dialog
// lives, Qt's user settings go to a folder of their own that is removed after it. Make one before
// the dialog, so that it outlives the dialog's destructor.
class SettingsAside {
public:
    SettingsAside() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path()); }
    ~SettingsAside()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    SettingsAside(const SettingsAside &) = delete;
    SettingsAside &operator=(const SettingsAside &) = delete;

private:
    QTemporaryDir m_dir;
};

} // namespace travamint::platform
