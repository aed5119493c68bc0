// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tempfolder.h"

#include <QStandardPaths>
#include <QString>

namespace travamint::platform {

// Qt's file dialog keeps its history and last folder in the user's "QtProject" settings file when
// it is destroyed, and no option turns that off; a desktop's native dialog keeps a list of recent
// files of its own. The program keeps no settings, so while this lives, Qt's user settings go to a
// temporary folder that is removed after it, and file dialogs are Qt's own: also the one Qt's print
// dialog opens from its "..." button, which the program cannot reach.
class QuietDialogs {
public:
    QuietDialogs();
    ~QuietDialogs();
    QuietDialogs(const QuietDialogs &) = delete;
    QuietDialogs &operator=(const QuietDialogs &) = delete;

private:
    TemporaryFolder m_settings;
    bool m_nativeDialogs;
};

// Where a file dialog opens: the desktop's folder for such files, or home where there is none.
QString dialogFolder(QStandardPaths::StandardLocation location);

} // namespace travamint::platform
