// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <functional>

namespace travamint::platform {

namespace {

bool install(const std::function<bool(QTranslator &)> &load)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!load(*translator)) {
        delete translator;
        return false;
    }
    // A catalogue of a right-to-left language turns the whole layout round when it is installed. The
    // windows are laid out in twips from their left edge and the card reads left to right, so only
    // the texts change, never where things stand.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool loadQtTranslations(const QLocale &locale)
{
    // qtbase alone, not the qt_xx catalogue, which would open those of a dozen modules the program
    // never uses. Opening it maps the file; nothing is read until a text is asked for.
    return install([&](QTranslator &t) {
        return t.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
}

bool loadProgramTranslations(const QLocale &locale, const QString &folder)
{
    return install(
        [&](QTranslator &t) { return t.load(locale, QStringLiteral("travamint"), QStringLiteral("_"), folder); });
}

bool loadProgramCatalogue(const QString &file)
{
    return install([&](QTranslator &t) { return t.load(file); });
}

} // namespace travamint::platform
