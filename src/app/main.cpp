// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmconvertDemo.h"
#include "platform/display.h"
#include "platform/lineeditaccessible.h"
#include "platform/tempfolder.h"
#include "platform/translations.h"

#include <QApplication>

#include <cstdio>

namespace {

// Qt's own buttons and dialogs and the program's texts in the desktop's language. The pseudo program
// (translations/CMakeLists.txt) has its marked texts in place of the language's catalogue.
void loadCatalogues()
{
    travamint::platform::loadQtTranslations();
#ifdef TRAVAMINT_PSEUDO_CATALOGUE
    travamint::platform::loadProgramCatalogue(QStringLiteral(TRAVAMINT_PSEUDO_CATALOGUE));
#else
    travamint::platform::loadProgramTranslations();
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    // Before Qt's platform would abort for want of a display: one line, and a plain failure.
    travamint::platform::DisplayCheck display(argc, argv);
    if (!display.unavailable().isEmpty()) {
        // An application without a window, for the catalogue the line is read from.
        const QCoreApplication core(argc, argv);
        loadCatalogues();
        std::fprintf(stderr, "%s\n", qPrintable(display.unavailable()));
        return 1;
    }
    QApplication app(argc, argv);
    display.release();
    travamint::platform::installLineEditAccessibility();
    QApplication::setApplicationName(QStringLiteral("Travamint"));
    QApplication::setApplicationVersion(QStringLiteral(TRAVAMINT_VERSION));
    // A run that was killed left its temporary folders behind; this is the next chance to remove them.
    travamint::platform::removeKilledRunsFolders();
    // Lets a Wayland compositor or a desktop's task bar match the windows to the desktop entry
    // and take its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRAVAMINT_APP_ID));
    // Before the first widget asks for a text.
    loadCatalogues();
    travamint::app::frmconvertDemo window;
    window.show();
    return app.exec();
}
