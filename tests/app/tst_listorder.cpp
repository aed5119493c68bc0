// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmconvertDemo.h"
#include "catalogue/catalogue.h"
#include "platform/printers.h"
#include "testsupport.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <memory>

// The country lists in the window under a locale whose collation would reorder them (Estonian puts
// Z after S, Czech CH after H, Lithuanian Y beside I), and type-ahead in them. Built once for each
// locale; the locale comes from LANG.
using travamint::app::frmconvertDemo;

class tst_ListOrder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesStandInPlainCharacterOrder();
    void typeAheadFindsByFirstLetters_data();
    void typeAheadFindsByFirstLetters();

private:
    std::unique_ptr<frmconvertDemo> m_window;
};

void tst_ListOrder::initTestCase()
{
    failOnQtWarnings();
    // The locale asked for is the one in effect, or the test proves nothing about it.
    QCOMPARE(QLocale::system().name(), qEnvironmentVariable("LANG").section(u'.', 0, 0));
}

void tst_ListOrder::init()
{
    travamint::platform::setPrinterProbe([] { return std::optional<bool>(false); });
    m_window = std::make_unique<frmconvertDemo>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_ListOrder::cleanup()
{
    m_window.reset();
    travamint::platform::setPrinterProbe({});
}

void tst_ListOrder::namesStandInPlainCharacterOrder()
{
    // What the C locale shows: the names compared code unit by code unit.
    QStringList expected = travamint::catalogue::countryNames();
    std::sort(expected.begin(), expected.end());
    QCOMPARE(expected.size(), 263);
    QCOMPARE(expected.first(), QStringLiteral("Afghanistan"));
    QCOMPARE(expected.last(), QStringLiteral("Zimbabwe"));

    for (const char *name : {"List1", "List2"}) {
        auto *list = m_window->findChild<QListWidget *>(QLatin1String(name));
        QVERIFY(list);
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown << list->item(row)->text();
        QCOMPARE(shown, expected);
    }
}

void tst_ListOrder::typeAheadFindsByFirstLetters_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");

    QTest::newRow("lower case") << "List1"
                                << "zim"
                                << "Zimbabwe";
    QTest::newRow("upper case") << "List2"
                                << "ZAM"
                                << "Zambia";
    // Czech collates CH as a letter after H; a search goes by the letters typed.
    QTest::newRow("the first of several") << "List1"
                                          << "ch"
                                          << "Chad";
    QTest::newRow("more letters narrow it") << "List2"
                                            << "CHI"
                                            << "Chile";
    // Turkish pairs i with dotted İ; the names have the plain I.
    QTest::newRow("i for I") << "List1"
                             << "isr"
                             << "Israel";
    QTest::newRow("past a hyphen") << "List2"
                                   << "bhutan-i"
                                   << "Bhutan-INR";
    QTest::newRow("past a blank") << "List1"
                                  << "st k"
                                  << "St Kitts & Nevis";
}

void tst_ListOrder::typeAheadFindsByFirstLetters()
{
    QFETCH(QString, listName);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    auto *list = m_window->findChild<QListWidget *>(listName);
    QVERIFY(list);
    list->setFocus();

    QTest::keyClicks(list, typed);
    QCOMPARE(list->currentItem() ? list->currentItem()->text() : QString(), found);
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->selectedItems().first()->text(), found);
}

QTEST_MAIN(tst_ListOrder)
#include "tst_listorder.moc"
