// SPDX-License-Identifier: GPL-3.0-or-later
// Run twice, under LANG=de_DE.UTF-8 and LANG=en_US.UTF-8: Qt's own buttons follow the desktop's
// language once its catalogue is loaded, and read English before.
#include "platform/messagebox.h"
#include "platform/translations.h"

#include "common/testsupport.h"

#include <QAccessible>
#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool german()
{
    return QLocale::system().language() == QLocale::German;
}

// Each button's text and, as a screen reader is told, its accessible name.
QStringList textsAndNames(const QList<QAbstractButton *> &buttons)
{
    QStringList out;
    for (QAbstractButton *button : buttons) {
        out << button->text();
        out << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    }
    out.sort();
    return out;
}

QStringList messageBoxButtons()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Travamint"), QStringLiteral("text"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No | QMessageBox::Close);
    return textsAndNames(box.buttons());
}

QStringList printDialogButtons()
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    const QList<QPushButton *> pushButtons = dialog.findChildren<QPushButton *>();
    return textsAndNames({pushButtons.cbegin(), pushButtons.cend()});
}

QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

const QStringList EnglishBox = sorted({"OK", "OK", "Cancel", "Cancel", "&Yes", "Yes", "&No", "No", "Close", "Close"});
const QStringList EnglishPrint =
    sorted({"&Print", "Print", "Cancel", "Cancel", "P&roperties", "Properties", "&Options >>", "Options >>"});

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        failOnQtWarnings();
        QVERIFY(german() || QLocale::system().language() == QLocale::English);
    }

    // Runs before the catalogue of the desktop's language is installed, as QtTest keeps this order.
    void englishUntilLoaded()
    {
        // No catalogue for the C locale: nothing is installed and Qt keeps its English.
        QVERIFY(!travamint::platform::loadQtTranslations(QLocale::c()));
        QCOMPARE(messageBoxButtons(), EnglishBox);
        QCOMPARE(printDialogButtons(), EnglishPrint);
    }

    void buttonsInTheDesktopsLanguage()
    {
        QVERIFY(travamint::platform::loadQtTranslations());
        QCOMPARE(messageBoxButtons(), german() ? sorted({"OK", "OK", "Abbrechen", "Abbrechen", "&Ja", "Ja", "&Nein",
                                                         "Nein", "Schließen", "Schließen"})
                                               : EnglishBox);
        QCOMPARE(printDialogButtons(), german()
                                           ? sorted({"&Drucken", "Drucken", "Abbrechen", "Abbrechen", "&Eigenschaften",
                                                     "Eigenschaften", "&Einstellungen >>", "Einstellungen >>"})
                                           : EnglishPrint);
    }

    // The program's own catalogue is found by the desktop's language, the pseudo-translation standing
    // in for a German one: taken under de_DE, not under en_US, where the texts stay English.
    void programCatalogueByLanguage()
    {
        QTemporaryDir folder;
        QVERIFY(QFile::copy(QStringLiteral(TRAVAMINT_PSEUDO_QM), folder.filePath(QStringLiteral("travamint_de.qm"))));
        QCOMPARE(travamint::platform::loadProgramTranslations(QLocale::system(), folder.path()), german());
        // The catalogue's marked title, or the English one.
        QCOMPARE(travamint::platform::programTitle().startsWith(u'\u27e6'), german());
        if (!german())
            QCOMPARE(travamint::platform::programTitle(), QStringLiteral("TravamintDemo"));
    }

    // Last, as it adds the Arabic catalogue. Qt takes a right-to-left layout from a catalogue that says
    // so; the windows are placed in twips from the left and must not come out mirrored.
    void layoutStaysLeftToRight()
    {
        QVERIFY(travamint::platform::loadQtTranslations(QLocale(QLocale::Arabic, QLocale::Egypt)));
        QCoreApplication::processEvents(); // the language change that would turn the layout round
        QVERIFY(!messageBoxButtons().contains(QStringLiteral("Cancel")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QMessageBox box;
        QCOMPARE(box.layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
