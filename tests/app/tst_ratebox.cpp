// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ratebox.h"
#include "catalogue/catalogue.h"
#include "inkspan.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "table/numbers.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>

using namespace travamint;
using travamint::app::RateBox;

namespace {

const QString LongPaste = QStringLiteral("123456789012345678901234567890");

QString metalRate(const char *metal)
{
    return localeRateText(catalogue::ratePerDollar(*catalogue::lookup(QString::fromLatin1(metal))));
}

} // namespace

class tst_RateBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsItsFirstDigit_data();
    void showsItsFirstDigit();
    void longTextWhileTyped();
    void comingBackResumesWhereLeft_data();
    void comingBackResumesWhereLeft();
    void fontSetLaterIsTheBase();

private:
    bool showsFromStart(bool whole, QString *why) const
    {
        return showsTextFromItsStart(m_box->grab().toImage(), insideLineEdit(m_box), m_box->text(), m_box->font(),
                                     platform::OriginGreen, platform::Grey, whole, why);
    }

    std::unique_ptr<QWidget> m_window;
    RateBox *m_box = nullptr;
    QLineEdit *m_other = nullptr;
};

void tst_RateBox::initTestCase()
{
    failOnQtWarnings();
}

void tst_RateBox::init()
{
    // As the main window sets its origin box up: size, font, colours and limit.
    m_window = std::make_unique<QWidget>();
    m_window->resize(platform::twips(3000), platform::twips(1500));
    m_box = new RateBox(m_window.get());
    m_box->setGeometry(platform::twipsRect(765, 390, 990, 345));
    QFont font = platform::layoutFont(QStringLiteral("Arial"), 9, true);
    font.setHintingPreference(QFont::PreferFullHinting);
    m_box->setFont(font);
    m_box->setMaxLength(64);
    platform::setColour(m_box, QPalette::Base, platform::Grey);
    platform::setColour(m_box, QPalette::Text, platform::OriginGreen);
    m_other = new QLineEdit(m_window.get());
    m_other->setGeometry(platform::twipsRect(765, 900, 990, 345));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box->setFocus();
    QTRY_VERIFY(m_box->hasFocus());
}

void tst_RateBox::cleanup()
{
    m_window.reset();
}

void tst_RateBox::showsItsFirstDigit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how"); // typed, pasted, or set while the box is left
    QTest::addColumn<bool>("smaller");

    QTest::newRow("short rate, typed") << QStringLiteral("140") << "typed" << false;
    QTest::newRow("catalogue rate that fits, set") << localeRateText(u"3.6725") << "set" << false;
    for (const char *metal : {"Gold", "Silver", "Platinum", "Palladium"}) {
        const QString rate = metalRate(metal);
        // Silver's rate is short; the others need a smaller size.
        const bool smaller =
            QLatin1String(metal) == QLatin1String("Gold") || QLatin1String(metal) == QLatin1String("Palladium");
        QTest::addRow("%s, typed", metal) << rate << "typed" << smaller;
        QTest::addRow("%s, set", metal) << rate << "set" << smaller;
    }
    QTest::newRow("gold's rate, pasted") << metalRate("Gold") << "pasted" << true;
    QTest::newRow("long paste, left by Tab") << LongPaste << "pasted" << true;
    QTest::newRow("long text, set while left") << LongPaste << "set" << true;
}

void tst_RateBox::showsItsFirstDigit()
{
    QFETCH(QString, text);
    QFETCH(QString, how);
    QFETCH(bool, smaller);

    if (how == u"typed") {
        QTest::keyClicks(m_box, text);
    } else if (how == u"pasted") {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::keyClick(m_box, Qt::Key_Tab);
    QVERIFY(m_other->hasFocus());
    if (how == u"set")
        m_box->setText(text);
    QCOMPARE(m_box->text(), text);

    const double size = m_box->font().pointSizeF();
    QCOMPARE(m_box->baseFont().pointSizeF(), 9.0);
    if (smaller) {
        QVERIFY2(size < 9 && size >= travamint::platform::FigureFloorPoints, qPrintable(QString::number(size)));
    } else {
        QCOMPARE(size, 9.0);
    }
    // Whole where it fits at the floor, else from its start.
    const bool whole = text != LongPaste;
    QCOMPARE(m_box->textFits(), whole);
    QString why;
    QVERIFY2(showsFromStart(whole, &why), qPrintable(why));
}

void tst_RateBox::longTextWhileTyped()
{
    // Typed into, the box keeps the cursor in sight, as any line edit does: the end shows, the start not.
    QTest::keyClicks(m_box, LongPaste);
    QCOMPARE(m_box->font().pointSizeF(), travamint::platform::FigureFloorPoints);
    QCOMPARE(m_box->cursorPosition(), LongPaste.size());
    QString why;
    QVERIFY(!showsFromStart(false, &why));
    // Shortened again, it comes back to its own size.
    for (int i = 0; i < LongPaste.size() - 4; ++i)
        QTest::keyClick(m_box, Qt::Key_Backspace);
    QCOMPARE(m_box->text(), QStringLiteral("1234"));
    QCOMPARE(m_box->font().pointSizeF(), 9.0);
    QTest::keyClick(m_box, Qt::Key_Tab);
    QVERIFY2(showsFromStart(true, &why), qPrintable(why));
}

void tst_RateBox::comingBackResumesWhereLeft_data()
{
    QTest::addColumn<bool>("allSelected"); // else the cursor stands in the text
    QTest::addColumn<bool>("byTab");       // else by the window becoming active again
    QTest::newRow("cursor inside, window left") << false << false;
    QTest::newRow("all selected, window left") << true << false;
    QTest::newRow("cursor inside, Tab back") << false << true;
}

void tst_RateBox::comingBackResumesWhereLeft()
{
    QFETCH(bool, allSelected);
    QFETCH(bool, byTab);

    QTest::keyClicks(m_box, LongPaste);
    QTest::keyClick(m_box, Qt::Key_Home);
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(m_box, Qt::Key_Right);
    if (allSelected)
        m_box->selectAll();
    QString why;
    if (!allSelected)
        QVERIFY(!showsFromStart(false, &why)); // the cursor at 25 is beyond the box's width

    if (byTab) {
        QTest::keyClick(m_box, Qt::Key_Tab);
        QVERIFY2(showsFromStart(false, &why), qPrintable(why));
        QTest::keyClick(m_other, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(m_box->hasFocus());
        // As every line edit that Tab enters: all of it selected.
        QCOMPARE(m_box->selectedText(), LongPaste);
        return;
    }
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QVERIFY(!m_box->hasFocus());
    if (allSelected) {
        // A selection stays while the window is inactive, drawn over the text; its start is in sight.
        QCOMPARE(m_box->selectedText(), LongPaste);
        QCOMPARE(m_box->cursorPosition(), 0);
    } else {
        QVERIFY2(showsFromStart(false, &why), qPrintable(why));
    }

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(m_box->hasFocus());
    if (allSelected) {
        QCOMPARE(m_box->selectedText(), LongPaste);
    } else {
        QVERIFY(!m_box->hasSelectedText());
        QCOMPARE(m_box->cursorPosition(), 25);
    }
    // Typing goes on where it was left.
    QTest::keyClick(m_box, Qt::Key_0);
    QCOMPARE(m_box->text(), allSelected ? QStringLiteral("0") : LongPaste.left(25) + u'0' + LongPaste.mid(25));
}

void tst_RateBox::fontSetLaterIsTheBase()
{
    // A font set on a box that holds a long text is its size for texts that fit, not the size it draws in.
    QTest::keyClicks(m_box, metalRate("Gold"));
    QVERIFY(m_box->font().pointSizeF() < 9);
    QFont larger = m_box->baseFont();
    larger.setPointSizeF(12);
    m_box->setFont(larger);
    QCOMPARE(m_box->baseFont().pointSizeF(), 12.0);
    QVERIFY(m_box->font().pointSizeF() < 9);
    m_box->setText(QStringLiteral("1"));
    QCOMPARE(m_box->font().pointSizeF(), 12.0);
}

QTEST_MAIN(tst_RateBox)
#include "tst_ratebox.moc"
