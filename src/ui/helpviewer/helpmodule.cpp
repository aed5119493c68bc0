// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer as a loadable module, so that the program starts without Qt Help.

#include "ui/helpviewer/helpfile.h"
#include "ui/helpviewer/helpviewer.h"

#include <QPointer>

extern "C" Q_DECL_EXPORT void travamint_showHelpTopics(QWidget *owner, const QString &helpFile)
{
    using travamint::ui::HelpViewer;
    static QPointer<HelpViewer> unowned;
    HelpViewer *viewer = owner ? owner->findChild<HelpViewer *>(QString(), Qt::FindDirectChildrenOnly) : unowned.data();
    // A failed open is tried again, as the file may be there by now.
    if (viewer && (!viewer->isHelpOpen() || viewer->helpFile() != helpFile)) {
        delete viewer;
        viewer = nullptr;
    }
    if (!viewer) {
        viewer = new HelpViewer(helpFile, owner);
        if (!owner)
            unowned = viewer;
    }
    viewer->showContents();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

// Fails to compile when the export and the type the program calls it through drift apart.
[[maybe_unused]] static constexpr travamint::ui::ShowHelpTopicsEntry entryCheck = &travamint_showHelpTopics;
