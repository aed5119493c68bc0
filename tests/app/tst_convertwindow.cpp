// SPDX-License-Identifier: GPL-3.0-or-later
// The Convert window beside the real main window, driven by the keyboard alone, under the locale the
// test runs in: the figures are typed and read in its form and digits.
#include "app/frmconvertDemo.h"
#include "localesupport.h"
#include "platform/announce.h"
#include "platform/messagebox.h"
#include "temporaryhome.h"
#include "testsupport.h"
#include "windowparts.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

using namespace travamint;
using travamint::app::frmconvertDemo;

namespace {

// Key by key, each with its character, as a keyboard of the locale's script sends them.
void typeKeyByKey(QWidget *w, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Types over the whole text of the focused box.
void typeOver(const QString &text)
{
    QWidget *box = QApplication::focusWidget();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    typeKeyByKey(box, text);
}

} // namespace

class tst_ConvertWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        failOnQtWarnings();
        platform::recordMessages(true);
    }

    void init()
    {
        // The fee set here is kept for the next start: in a home of its own.
        m_home = std::make_unique<TemporaryHome>(false);
        m_window = std::make_unique<frmconvertDemo>();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_home.reset();
        QCOMPARE(platform::takeRecordedMessages(), QStringList());
    }

    void convertsAsTypedBothWaysByKeyboard()
    {
        QDialog *convert = convertUaeToAlbania();
        QVERIFY(convert);
        auto *from = namedChild<QLineEdit>(convert, "amountFrom");
        auto *to = namedChild<QLineEdit>(convert, "amountTo");

        QCOMPARE(QApplication::focusWidget(), from);
        QCOMPARE(namedChild<QLabel>(convert, "lblAmountFrom")->text(), "&From United Arab Emirates (AED):");
        QCOMPARE(to->accessibleName(), "Amount in Albania (ALL)");
        QCOMPARE(namedChild<QLabel>(convert, "lblConvertRate")->text(),
                 "At the main window's rates, 1 AED = " + fromUsForm("38.94") + " ALL.");

        // A price seen in a shop, in dirhams: what it buys in leks, as it is typed.
        typeKeyByKey(from, fromUsForm("37.5"));
        QCOMPARE(to->text(), fromUsForm("1,460.10"));
        typeKeyByKey(from, fromUsForm("0"));
        QCOMPARE(to->text(), fromUsForm("1,460.10"));
        QCOMPARE(heard(convert), fromUsForm("37.50") + " AED buys " + fromUsForm("1,460.10") + " ALL");

        // And the other way round: a price in leks, what it costs in dirhams.
        QTest::keyClick(from, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), to);
        typeOver(fromUsForm("1000"));
        QCOMPARE(to->text(), fromUsForm("1000"));
        QCOMPARE(from->text(), fromUsForm("25.68"));
        QCOMPARE(heard(convert), fromUsForm("1000") + " ALL costs " + fromUsForm("25.68") + " AED");

        // Back in the main window, the next country down: the window follows, the price typed stays.
        QVERIFY(activateMainWindow());
        QCOMPARE(QApplication::focusWidget(), m_window->findChild<QListWidget *>("List2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(namedChild<QLabel>(convert, "lblAmountTo")->text(), "&To Algeria (DZD):");
        QCOMPARE(to->accessibleName(), "Amount in Algeria (DZD)");
        QCOMPARE(to->text(), fromUsForm("1000"));
        QCOMPARE(from->text(), fromUsForm("47.42"));

        // A rate typed into the main window's box counts at once.
        auto *rate = namedChild<QLineEdit>(m_window.get(), "MaskEntry2");
        rate->setFocus();
        typeOver(fromUsForm("100"));
        QCOMPARE(from->text(), fromUsForm("36.73"));

        // Esc closes it; Alt+V brings back the same window, the amounts as they were.
        QCOMPARE(openConvert(), convert);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!convert->isVisible());
        QCOMPARE(openConvert(), convert);
        QCOMPARE(m_window->findChildren<QDialog *>("frmConvert").size(), 1);
        QCOMPARE(to->text(), fromUsForm("1000"));
    }

    void saysWhyItShowsNoFigure()
    {
        QDialog *convert = openConvert();
        QVERIFY(convert);
        auto *from = namedChild<QLineEdit>(convert, "amountFrom");
        auto *to = namedChild<QLineEdit>(convert, "amountTo");
        auto *line = namedChild<QLabel>(convert, "lblConvertRate");
        QCOMPARE(line->text(), "Pick the country to convert from in the main window.");
        QCOMPARE(namedChild<QLabel>(convert, "lblAmountFrom")->text(), "&From: no country picked yet");
        typeKeyByKey(from, fromUsForm("5"));
        QCOMPARE(to->text(), QString());
        QCOMPARE(heard(convert), "Pick the country to convert from in the main window.");

        pickByTyping("List1", "United Arab Emirates");
        QCOMPARE(line->text(), "Pick the country to convert to in the main window.");
        pickByTyping("List2", "Albania");
        QCOMPARE(to->text(), fromUsForm("194.68"));

        // A text that is no amount: no figure, and why beside the box and with it.
        QVERIFY(openConvert());
        from->setFocus();
        typeOver("5x");
        QCOMPARE(to->text(), QString());
        const QString reason = "Type the amount as a number, such as " + fromUsForm("37.50") + ".";
        QCOMPARE(namedChild<QLabel>(convert, "reasonFrom")->text(), reason);
        QCOMPARE(from->accessibleDescription(), reason);
        QCOMPARE(heard(convert), reason);
        typeOver(fromUsForm("5"));
        QCOMPARE(namedChild<QLabel>(convert, "reasonFrom")->text(), QString());

        // A rate box the main window cannot use: Convert says so and shows no figure.
        namedChild<QLineEdit>(m_window.get(), "MaskEntry")->clear();
        QCOMPARE(line->text(), "The origin rate box in the main window is empty.");
        QCOMPARE(to->text(), QString());
    }

    void feeIsTheWindowsOne()
    {
        QDialog *convert = convertUaeToAlbania();
        QVERIFY(convert);
        auto *to = namedChild<QLineEdit>(convert, "amountTo");
        typeKeyByKey(QApplication::focusWidget(), fromUsForm("1"));
        QCOMPARE(to->text(), fromUsForm("38.94"));

        // Alt+E reaches the fee; each edit that reads as a fee counts at once, here and on the card.
        auto *fee = namedChild<QLineEdit>(convert, "feeBox");
        QCOMPARE(fee->text(), fromUsForm("0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), fee);
        typeOver(fromUsForm("2.5"));
        QCOMPARE(m_window->fee().value(), Fee{250});
        QCOMPARE(m_window->chartData().fee, Fee{250});
        QCOMPARE(to->text(), fromUsForm("37.99"));
        QCOMPARE(namedChild<QLabel>(convert, "lblConvertRate")->text(), "At the main window's rates and a " +
                                                                            fromUsForm("2.5") + " % fee, 1 AED buys " +
                                                                            fromUsForm("37.99") + " ALL.");

        // Refused: the reason beside it, the fee as it was, and the box shows it again once left.
        typeKeyByKey(fee, fromUsForm("0"));
        QCOMPARE(fee->text(), fromUsForm("2.50"));
        QCOMPARE(m_window->fee().value(), Fee{250});
        typeKeyByKey(fee, fromUsForm("1"));
        QCOMPARE(namedChild<QLabel>(convert, "feeReason")->text(),
                 "A fee has at most two decimals, such as " + fromUsForm("2.75") + ".");
        QCOMPARE(fee->accessibleDescription(), namedChild<QLabel>(convert, "feeReason")->text());
        QCOMPARE(m_window->fee().value(), Fee{250});
        QCOMPARE(to->text(), fromUsForm("37.99"));
        QTest::keyClick(fee, Qt::Key_Tab);
        QCOMPARE(fee->text(), fromUsForm("2.5"));
        QCOMPARE(namedChild<QLabel>(convert, "feeReason")->text(), QString());

        // A fee set elsewhere shows here at once.
        m_window->fee().set(Fee{1});
        QCOMPARE(fee->text(), fromUsForm("0.01"));
        QCOMPARE(to->text(), fromUsForm("38.93"));
    }

private:
    // The main window given the keyboard back, as the desktop's window switcher does.
    bool activateMainWindow()
    {
        m_window->activateWindow();
        return QTest::qWaitFor([this] { return m_window->isActiveWindow(); });
    }

    void pickByTyping(const char *list, const QString &country)
    {
        QVERIFY(activateMainWindow());
        auto *view = namedChild<QListWidget>(m_window.get(), list);
        view->setFocus();
        QTest::keyClicks(view, country);
        QCOMPARE(view->currentItem() ? view->currentItem()->text() : QString(), country);
        // The list's type-ahead starts afresh after a pause.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
    }

    // The UAE to Albania picked from the keyboard, and Convert opened for them.
    QDialog *convertUaeToAlbania()
    {
        pickByTyping("List1", "United Arab Emirates");
        pickByTyping("List2", "Albania");
        return QTest::currentTestFailed() ? nullptr : openConvert();
    }

    // Alt+V in the main window, and the Convert window once it is the active one.
    QDialog *openConvert()
    {
        if (!activateMainWindow())
            return nullptr;
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::AltModifier);
        auto *convert = m_window->findChild<QDialog *>("frmConvert");
        // The window takes the keyboard once the platform says it is active, a moment after it shows.
        if (!convert || !QTest::qWaitFor([convert] { return convert->isActiveWindow(); }))
            return nullptr;
        return convert;
    }

    // What a screen reader was last told in the window.
    static QString heard(QWidget *window)
    {
        auto *announcer = window->findChild<platform::Announcer *>();
        return announcer && announcer->isVisible() ? announcer->accessibleName() : QString();
    }

    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<frmconvertDemo> m_window;
};

QTEST_MAIN(tst_ConvertWindow)
#include "tst_convertwindow.moc"
